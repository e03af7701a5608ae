#pragma once

#include "game/Players.h"
#include "game/Sessions.h"

#include <QRandomGenerator>

namespace devserver {

/// The state of one run, all in memory: the players, who of them is online, and the
/// seeded source of chance from which play draws, so that a seed repeats a run.
struct World {
    explicit World(quint64 seed)
        : random(seed)
    { }

    Players players;
    Sessions sessions;
    QRandomGenerator64 random;
};

} // namespace devserver
