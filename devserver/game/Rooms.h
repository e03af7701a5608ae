#pragma once

#include "game/Dispatcher.h"
#include "game/House.h"
#include "game/Referee.h"
#include "game/Scheduler.h"
#include "game/World.h"

#include <QJsonArray>

#include <map>
#include <vector>

namespace devserver {

struct Hall {
    int id = 0;
    /// The stake of a game; in the all-in hall the least balance that may enter.
    int bet = 0;
    bool vipOnly = false;
    /// Each game stakes all the chips that the poorer of its two players holds.
    bool allIn = false;
    /// One of the tournament's halls, which only its entrants see and enter.
    bool tournament = false;
};

/// The halls, who is in which, and the tables waiting there for an opponent: "setHalls"
/// after each login, "enterHall", "createTable", "joinTable", "leaveTable", "setTables"
/// to everyone in a hall when its tables change, and "leaveHall" to a player whom a
/// game has left too poor for the hall. House players keep tables of their own in
/// every hall and sit down at a client's table that has waited a while. A table ends
/// when its game starts; the game belongs to the referee.
class Rooms {
public:
    static constexpr int houseTablesPerHall = 2;
    /// The client reads a hall's timer as it likes; here it is the turn time in seconds.
    static constexpr int hallTimer
        = std::chrono::duration_cast<std::chrono::seconds>(Match::turnTime).count();

    Rooms(Dispatcher& dispatcher, World& world, Scheduler& scheduler, Referee& referee,
        std::chrono::milliseconds houseJoinsAfter);
    ~Rooms();
    Rooms(const Rooms&) = delete;
    Rooms& operator=(const Rooms&) = delete;

    static const std::vector<Hall>& halls();
    /// "setHalls" with the common halls, or with the tournament's.
    static QJsonObject hallsMessage(bool tournament);
    /// Whether a player may enter a tournament hall; nobody may while it is unset.
    std::function<bool(qint64 playerId)> admits;
    /// The hall the player is in, or 0.
    int hallOf(qint64 playerId) const;
    /// Takes the player out of its hall, and its waiting table away.
    void leave(qint64 playerId);

private:
    struct Table {
        qint64 owner = 0;
        int hallId = 0;
        /// A house player's coming, for a client's table.
        Scheduler::Ticket houseJoin = 0;
    };

    Reply enterHall(qint64 playerId, const QJsonArray& params);
    Reply createTable(qint64 playerId);
    Reply joinTable(qint64 playerId, const QJsonArray& params);
    /// Null when the player may sit at a table of the hall, else the refusal.
    std::optional<Reply> refusal(const Player& player, const Hall& hall) const;
    std::vector<Table>::iterator tableOf(qint64 owner);
    void dropTable(qint64 owner);
    void seatHouse(int hallId);
    void houseJoins(qint64 owner);
    /// Starts the game of a table with the player who joined it.
    void play(const Table& table, qint64 joiner);
    void onFinished(const Game& game);
    QJsonArray tablesIn(int hallId) const;
    void tellTables(int hallId);
    static const Hall* hall(int id);

    World& world_;
    Scheduler& scheduler_;
    Referee& referee_;
    HouseBench bench_;
    std::chrono::milliseconds houseJoinsAfter_;
    std::map<qint64, int> hallOf_;
    /// In the order they were made, which is the order a hall lists them in.
    std::vector<Table> tables_;
};

} // namespace devserver
