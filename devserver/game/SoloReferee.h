#pragma once

#include "game/Dispatcher.h"
#include "game/Referee.h"
#include "game/SoloGame.h"
#include "game/World.h"

#include <array>
#include <map>

namespace devserver {

/// One step of a game against the house: the score that reaches it and what it
/// multiplies the stake by.
struct SoloStep {
    int points = 0;
    double multiplier = 0;
};

/// A game against the house under way: its stake, the board's seed, the rules' state,
/// the last step reached and whether the player is being asked to go on.
struct SoloRun {
    int id = 0;
    double stake = 0;
    qint32 seed = 0;
    SoloGame game;
    /// -1 before the first step.
    int reached = -1;
    bool offered = false;
};

/// The referee of the games against the house: it tells the stakes and steps after a
/// login ("setSingleGame"), deals ("startSingleGame"), checks and scores each placement
/// ("put" of a player who has no two-player game), offers to go on at each step
/// reached ("letsContinueSingleGame", "continueSingleGame", "finishSingleGame"), pays
/// out ("singleGameResult", "updateMoney") and hands a running game to a client that
/// logs in again. Two-player games stay the referee's: their "put" goes on to it.
class SoloReferee {
public:
    static constexpr std::array<double, 3> stakes{100, 500, 1000};
    static constexpr std::array<SoloStep, 4> steps{
        SoloStep{20, 1.5}, SoloStep{40, 2}, SoloStep{70, 5}, SoloStep{100, 10}};

    /// Registered after the referee, whose placements it passes on.
    SoloReferee(Dispatcher& dispatcher, World& world, const Referee& referee);

    const SoloRun* runOf(qint64 playerId) const;
    /// The running game as the login reply carries it.
    QJsonObject saved(const SoloRun& run) const;

private:
    Reply start(Player& player, const QJsonArray& params);
    Reply put(Player& player, const QJsonArray& params);
    Reply goOn(Player& player);
    Reply stop(Player& player);
    /// Moves on to the step the score has reached, and offers to go on or ends.
    void afterPlacement(Player& player, SoloRun& run);
    void offer(qint64 playerId, const SoloRun& run) const;
    void finish(Player& player, bool won);

    World& world_;
    const Referee& referee_;
    std::map<qint64, SoloRun> runs_;
    int lastRunId_ = 0;
    int lastNotificationId_;
};

} // namespace devserver
