#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

#include <QJsonArray>
#include <QStringList>

#include <map>
#include <vector>

namespace devserver {

class Referee;
struct Game;

/// The leaderboards: the richest players and the strongest ones, which follow every
/// game once it is paid out, and boards of the server's own events (a tournament's),
/// fed through addScore. Every login gets each board ("setTop"); later changes go to
/// everyone online as the rows that changed ("updateTop") and to each player whose
/// place moved ("updateMyRanks"). A player who logged in socially gets the friends
/// among the players ("setFriends") once the client has named them, anew after each
/// of their games; a guest has none.
class Tops {
public:
    static constexpr qint32 richestId = 0;
    static constexpr qint32 eloId = -7;
    /// Rows of a board as the client keeps them.
    static constexpr int length = 30;

    Tops(Dispatcher& dispatcher, World& world, Referee& referee);
    Tops(const Tops&) = delete;
    Tops& operator=(const Tops&) = delete;

    /// Adds points to the player's score on a fed board, made at its first score.
    void addScore(qint32 boardId, qint64 playerId, double points);
    /// Forgets a fed board; every client online drops it.
    void removeBoard(qint32 boardId);
    /// The board's rows as they were last sent.
    QJsonArray rows(qint32 boardId) const;

private:
    struct Standing {
        qint64 playerId;
        double score;
    };
    /// Every player with a score above 0 on the board, best first.
    std::vector<Standing> ranking(qint32 boardId) const;
    QJsonArray rowsOf(const std::vector<Standing>& ranking) const;
    std::vector<qint32> boardIds() const;
    /// The own places on every board where the player has a score.
    QJsonArray ranksOf(qint64 playerId) const;
    QJsonArray friendsOf(qint64 playerId) const;

    void afterLogin(Context& context);
    void afterGame(const Game& game);
    /// Sends what changed on the board since it was last sent.
    void refresh(qint32 boardId);
    void tellFriends(qint64 playerId);

    Dispatcher& dispatcher_;
    World& world_;
    /// The fed boards' scores by player.
    std::map<qint32, std::map<qint64, double>> fed_;
    std::map<qint32, QJsonArray> sent_;
    /// The places each player was last told, by board.
    std::map<qint64, std::map<qint32, int>> places_;
    /// The social ids of each player's friends, as the client named them.
    std::map<qint64, QStringList> friends_;
};

} // namespace devserver
