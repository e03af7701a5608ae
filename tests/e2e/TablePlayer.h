#pragma once

#include "game/Tiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <deque>
#include <optional>
#include <set>
#include <vector>

/// One player's side of a game as a client keeps it, built only from what the server
/// says: the hand, the chain's two ends, the player state and the values it was told
/// it will draw. It plays by the rules as the client knows them and reports, as test
/// failures, every state that the rules do not allow.
class TablePlayer {
public:
    struct Request {
        QString method;
        QJsonArray params;
    };

    /// From "startGame"'s first param.
    void start(const QJsonObject& game);
    /// From the game of a login reply.
    void resume(const QJsonObject& game);
    /// "opponentPut" or "opponentPull".
    void opponentMoved(const QJsonObject& message);
    /// The draw or placement to send when it is this player's turn.
    std::optional<Request> move();
    /// The good reply to the last move.
    void answered(const QJsonObject& result);

    QString state;
    std::vector<devserver::Tile> hand;
    std::optional<int> left;
    std::optional<int> right;
    std::deque<devserver::Tile> toDraw;
    std::set<int> drawn;
    int opponentTiles = 0;
    std::vector<devserver::Tile> revealed;
    int gameId = 0;

private:
    bool canPlace() const;
    void check(const char* when) const;
    void lay(const devserver::Tile& laid, bool toLeft);

    std::optional<Request> sent_;
};

devserver::Tile tileOf(const QJsonValue& value);
std::vector<devserver::Tile> tilesOf(const QJsonValue& value);
