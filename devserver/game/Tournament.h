#pragma once

#include "game/Dispatcher.h"
#include "game/Referee.h"
#include "game/Rooms.h"
#include "game/Scheduler.h"
#include "game/Tops.h"
#include "game/World.h"

#include <QDateTime>
#include <QJsonObject>

#include <chrono>
#include <map>

namespace devserver {

/// The one tournament of a run: it begins at the server's start and ends after the
/// length given. A player pays a fee from the balance ("joinTournament"), which rises
/// with each earlier entry for all but VIPs, gets the tournament's own chips, enters
/// its halls with them ("enterTournament") and leaves them ("leaveTournament"). Fees
/// feed the jackpot. At the end every player online hears "tournament finished", the
/// best entrants "tournamentWin" with their prize, the others "tournamentFinished".
/// Halls and games belong to Rooms and the referee; the tournament keeps the chips
/// that its halls' games stake. Its leaderboard, under the tournament's id, ranks the
/// entrants by those chips, after each entry and each game in its halls, and stays
/// once the tournament is over.
class Tournament {
public:
    static constexpr int id = 1;
    static constexpr double startMoney = 500;
    static constexpr double rejoinFeeRise = 0.5;
    /// The chips each entry brings.
    static constexpr double entryChips = 1000;
    static constexpr double seedJackpot = 10000;
    /// Result notices count apart from the games' so that the client never takes one
    /// for a notice it has already seen.
    static constexpr int firstNotice = 1'000'000;

    Tournament(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Rooms& rooms, Referee& referee,
        std::chrono::seconds length);
    ~Tournament();
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    struct Account {
        double chips = 0;
        int entries = 0;
        bool entered = false;
        /// The chips that the leaderboard shows.
        double onBoard = 0;
    };
    const Account* account(qint64 playerId) const;
    /// The leaderboards that keep the tournament's board; none until given, as they
    /// are made after the tournament, whose news comes first after a login.
    void showOn(Tops& tops) { tops_ = &tops; }
    double jackpot() const { return jackpot_; }
    bool over() const { return over_; }
    /// The fee of the player's next entry.
    double fee(const Player& player) const;

private:
    QJsonObject description() const;
    QJsonObject moneyMessage(qint64 playerId) const;
    Reply join(Player& player, const QJsonArray& params);
    Reply enter(Player& player, const QJsonArray& params);
    Reply leave(Player& player);
    void finish();
    /// Brings the player's score on the tournament's leaderboard to the chips held.
    void postScore(qint64 playerId);
    void tellEveryone(const QJsonObject& message);
    /// The prize of a place, fixed chips and a share of the jackpot; 0 past the prizes.
    double prize(int place) const;

    World& world_;
    Rooms& rooms_;
    Referee& referee_;
    Tops* tops_ = nullptr;
    Scheduler& scheduler_;
    QDateTime begin_;
    QDateTime end_;
    Scheduler::Ticket ending_ = 0;
    double jackpot_ = seedJackpot;
    bool over_ = false;
    std::map<qint64, Account> accounts_;
};

} // namespace devserver
