#pragma once

#include "game/Dispatcher.h"

namespace devserver {

/// Calls whose answer the client never reads: remote log lines, the chosen language,
/// notification receipts and the friends who play too. They are answered with true
/// all the same, since only an answer lets the client forget the call it keeps for it.
void addQuietMethods(Dispatcher& dispatcher);

} // namespace devserver
