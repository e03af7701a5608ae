#pragma once

#include "game/Dispatcher.h"
#include "game/Match.h"
#include "game/Scheduler.h"
#include "game/World.h"

#include <QJsonObject>

#include <array>
#include <functional>
#include <map>

namespace devserver {

/// How quickly house players move: a pause drawn between the two bounds before each
/// draw or placement.
struct HousePace {
    std::chrono::milliseconds moveLow = 800ms;
    std::chrono::milliseconds moveHigh = 1500ms;
    /// For tests that need a quick win: a house player gives the game up on its turn.
    bool givesUp = false;
};

/// Where the chips of a hall's games are kept when not in the players' balances: a side
/// event such as the tournament keeps its own halls' chips.
struct Purse {
    /// The chips a player stakes in a hall, or null for the player's own balance.
    std::function<double*(qint64 playerId, int hallId)> chips;
    /// What tells a player of those chips after a game.
    std::function<QJsonObject(qint64 playerId, int hallId)> news;
};

/// One game under way at a table: who sits where, the stake and the board's seed.
struct Game {
    int id = 0;
    int hallId = 0;
    double bet = 0;
    /// What the client deals its board's scatter with; the tiles come from the match.
    qint32 seed = 0;
    /// The table's owner at seat 0, the player who joined at seat 1.
    std::array<qint64, Match::seats> players{};
    Match match;
    /// The end of the running turn.
    Scheduler::Ticket timeOut = 0;
    /// A house player's next move.
    Scheduler::Ticket houseMove = 0;

    int seatOf(qint64 playerId) const { return players[0] == playerId ? 0 : 1; }
};

/// The referee of every game under way: it deals, checks and applies each draw and
/// placement ("pull", "put"), tells the other side ("opponentPull", "opponentPut"),
/// ends games that are won, blocked, timed out or given up ("surrender"), pays out
/// ("gameResult", "updateMoney"), relays the chat of a game ("sendIM"), moves for the
/// house players, and hands a running game to a client that logs in again. It owns
/// the games; tables and halls belong to Rooms, the players to the world.
class Referee {
public:
    Referee(Dispatcher& dispatcher, World& world, Scheduler& scheduler, HousePace pace);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    /// Deals a game for a table's owner and the player who joined it and sends both
    /// "startGame".
    void start(int hallId, double bet, qint64 owner, qint64 joiner);
    const Game* gameOf(qint64 playerId) const;
    /// The running game as the login reply carries it for one of its players.
    QJsonObject saved(const Game& game, qint64 playerId) const;

    /// Told of every game once it has been paid out, just before it is forgotten.
    std::function<void(const Game&)> finished;
    Purse purse;
    /// The chips that the player stakes in a hall.
    double& chipsOf(Player& player, int hallId);

private:
    Game* find(qint64 playerId);
    Reply pull(qint64 playerId, const QJsonArray& params);
    Reply put(qint64 playerId, const QJsonArray& params);
    Reply surrender(qint64 playerId);
    Reply sendIM(qint64 playerId, const QJsonArray& params);

    void tellPull(const Game& game, int seat, int index);
    void tellPut(const Game& game, int seat, const Match::Laid& laid);
    /// What the mover's reply says: its new state, and the other hand once it is over.
    QJsonObject moverNews(const Game& game, int seat) const;
    /// Winds the clocks for the turn now running, or ends the game when it is over.
    void afterMove(Game& game);
    void moveForHouse(int gameId);
    void expire(int gameId);
    void finish(Game& game);
    void tell(qint64 playerId, const QJsonObject& message);

    World& world_;
    Scheduler& scheduler_;
    HousePace pace_;
    std::map<int, Game> games_;
    std::map<qint64, int> byPlayer_;
    int lastGameId_ = 0;
    int lastNotificationId_ = 0;
};

} // namespace devserver
