#pragma once

#include "game/Economy.h"
#include "game/Players.h"
#include "game/Sessions.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <map>

namespace devserver {

/// The state of one run, all in memory: the players, who of them is online, and the
/// seeded sources of chance. The deals of each game draw from a source of their own,
/// apart from the one that paces house players and moves the lobby's figures: those
/// draw as the clock goes, so sharing one source would make the deals depend on
/// timing, and a seed would not repeat them.
struct World {
    explicit World(quint64 seed)
        : random(seed)
        , matchDeals(seed ^ matchStream)
        , soloDeals(seed ^ soloStream)
        , lotteryDeals(seed ^ lotteryStream)
    { }

    Players players;
    Sessions sessions;
    /// Read and resolved when the server starts; empty until then.
    Economy economy;
    /// The achievements each player has earned, as the profile lists them.
    std::map<qint64, QJsonArray> achievements;
    /// Everything but the deals.
    QRandomGenerator64 random;
    QRandomGenerator64 matchDeals;
    QRandomGenerator64 soloDeals;
    QRandomGenerator64 lotteryDeals;

private:
    // Arbitrary odd constants that part the streams drawn from one seed.
    static constexpr quint64 matchStream = 0x9e3779b97f4a7c15ULL;
    static constexpr quint64 soloStream = 0xbf58476d1ce4e5b9ULL;
    static constexpr quint64 lotteryStream = 0x94d049bb133111ebULL;
};

} // namespace devserver
