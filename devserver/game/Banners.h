#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

namespace devserver {

/// The offers shown under a game's result and the promoted links, as the data file
/// lists them: every login gets both lists ("setPopups", "setPromos") as they stand.
class Banners {
public:
    Banners(Dispatcher& dispatcher, World& world);
    Banners(const Banners&) = delete;
    Banners& operator=(const Banners&) = delete;

private:
    World& world_;
};

} // namespace devserver
