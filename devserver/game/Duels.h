#pragma once

#include "game/Dispatcher.h"
#include "game/Referee.h"
#include "game/Rooms.h"
#include "game/Scheduler.h"
#include "game/World.h"

#include <QJsonArray>

#include <map>

namespace devserver {

/// Challenges between two players for a stake: "requestGame" passed on as
/// "gameRequested", "acceptGameRequest" starting an ordinary match through the
/// referee, "refuseGameRequest" passed back as "gameRequestRefused" and
/// "cancelGameRequest" as "gameRequestCanceled". A player has at most one challenge
/// out; a new one withdraws the last. A house player answers by itself after its
/// pause. It owns the pending challenges; the match belongs to the referee, halls and
/// tables to the rooms.
class Duels {
public:
    /// The challenge, or its challenger, is gone.
    static constexpr int challengeGone = 213;
    static constexpr int challengerGone = 217;
    static constexpr int notEnoughChips = 201;
    static constexpr int refused = 403;

    Duels(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Referee& referee, Rooms& rooms,
        HousePace pace);
    ~Duels();
    Duels(const Duels&) = delete;
    Duels& operator=(const Duels&) = delete;

    /// The stake that the challenger has out to the target, 0 for none.
    double pending(qint64 challenger, qint64 target) const;

private:
    struct Challenge {
        qint64 target = 0;
        double bet = 0;
        /// A house player's answer, for a challenge to one.
        Scheduler::Ticket houseAnswer = 0;
    };

    Reply request(Player& challenger, const QJsonArray& params);
    Reply accept(Player& accepting, const QJsonArray& params);
    Reply refuse(Player& refusing, const QJsonArray& params);
    Reply cancel(Player& challenger);
    void houseAnswers(qint64 challenger);
    /// Starts the match of a challenge that its target took up.
    void play(qint64 challenger, qint64 target, double bet);
    /// Withdraws the player's challenge, telling its target when asked.
    void withdraw(qint64 challenger, bool tell);
    /// [uid, name, picture, stake]: who a duel message names.
    QJsonArray named(const Player& player, double bet) const;
    bool free(qint64 playerId) const;

    World& world_;
    Scheduler& scheduler_;
    Referee& referee_;
    Rooms& rooms_;
    HousePace pace_;
    /// By challenger.
    std::map<qint64, Challenge> out_;
};

} // namespace devserver
