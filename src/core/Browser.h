#pragma once

#include "platform/Device.h"

#include <QString>

/// Hands an address that came from outside to the browser, only when it is an http,
/// https or market address; returns whether it did.
bool openExternal(Device& device, const QString& address);
