#pragma once

#include "game/Dispatcher.h"
#include "game/Referee.h"
#include "game/Scheduler.h"
#include "game/World.h"

#include <QJsonArray>
#include <QJsonObject>

#include <chrono>
#include <map>

namespace devserver {

/// The quests of the offer and each player's run through them, and the achievements
/// they lead to. Every player is offered every quest of the offer; a started quest
/// counts the player's games ("goal": "play") or wins ("win") as the referee pays them
/// out, may run out of time ("endTime", in milliseconds from its start), and once its
/// goal is reached waits for the player to collect its chips and VIP time, after which
/// the player is done with it. The first won game and the first collected quest each
/// earn an achievement, announced with a notice and listed in the profile.
class Quests {
public:
    static constexpr int NOT_STARTED = 0;
    static constexpr int STARTED = 1;
    static constexpr int PRIZE_NOT_COLLECTED = 2;
    /// Achievement notices count apart from the games' and the tournament's.
    static constexpr int firstNotice = 7'000'000;
    static constexpr int notCollectable = 409;
    static constexpr int unknownQuest = 404;

    Quests(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Referee& referee);
    ~Quests();
    Quests(const Quests&) = delete;
    Quests& operator=(const Quests&) = delete;

    struct Progress {
        int status = NOT_STARTED;
        int count = 0;
        /// When a quest with a time limit runs out; 0 without one.
        std::chrono::milliseconds endsAt{0};
        Scheduler::Ticket ending = 0;
    };
    /// The player's progress in the quest, null once collected or ended.
    const Progress* progress(qint64 playerId, int questId) const;

private:
    using Runs = std::map<int, Progress>;

    Runs& runsOf(qint64 playerId);
    /// The quests of the offer by id, read at first need: the offer is loaded after
    /// the subjects are made.
    const std::map<int, QJsonObject>& offers();
    QJsonObject questObject(const QJsonObject& offer, const Progress& progress) const;
    Reply start(Player& player, const QJsonArray& params);
    Reply collect(Player& player, const QJsonArray& params);
    void afterGame(const Game& game);
    void expire(qint64 playerId, int questId);
    void award(qint64 playerId, const QString& key);

    World& world_;
    Scheduler& scheduler_;
    std::map<int, QJsonObject> offers_;
    bool offersRead_ = false;
    std::map<qint64, Runs> runs_;
    int lastNotice_ = firstNotice;
};

} // namespace devserver
