#pragma once

#include "game/Match.h"
#include "game/Players.h"

#include <QRandomGenerator>

#include <optional>
#include <vector>

namespace devserver {

/// How a house player plays: the heaviest tile that fits, a double before another
/// tile of the same weight; none when nothing fits.
std::optional<Placement> housePlacement(const Match& match, int seat);
/// The boneyard tile a house player draws: the lowest index not yet drawn.
int houseDraw(const Match& match);

/// Whether a house player takes up a challenge for this stake: only while it plays no
/// other game and its chips cover the stake.
bool houseAcceptsChallenge(const Player& house, double bet, bool inGame);

/// The house players of this run and which of them sit idle. Players are made as the
/// tables need them and never forgotten; the players themselves belong to Players.
class HouseBench {
public:
    static constexpr int eloLow = 1000;
    static constexpr int eloHigh = 1700;
    static constexpr double bank = 1'000'000;
    /// Every this many house players is a VIP.
    static constexpr int vipEvery = 3;

    HouseBench(Players& players, QRandomGenerator64& random);

    /// An idle house player, taken off the bench; a new one when the bench is empty.
    Player& take();
    /// Back on the bench after a game, with its chips refilled once they run low.
    void putBack(qint64 id);

private:
    Players& players_;
    QRandomGenerator64& random_;
    std::vector<qint64> idle_;
    int made_ = 0;
};

} // namespace devserver
