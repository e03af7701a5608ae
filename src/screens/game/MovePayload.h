#pragma once

#include "board/match/Records.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

/// The server's match data read strictly into the board's records. The board takes a
/// value outside 0 to 6 or a record that cannot be as a programming error, so whatever
/// does not read whole comes back as nothing and never reaches it.
namespace move {

/// A tile [a, b] of two whole numbers 0 to 6.
std::optional<board::TileValue> tile(const QJsonValue& value);
/// A list of such tiles.
std::optional<std::vector<board::TileValue>> tiles(const QJsonValue& value);

/// A saved running match: its chain, hands and the boneyard already drawn.
std::optional<board::SavedMatch> savedMatch(const QJsonValue& data);

/// An opponent's placement as the board lays it.
struct OpponentMove {
    board::OpponentTile tile;
    bool leftSide = false;
    QString playerState;
    std::optional<std::vector<board::TileValue>> pulledTiles;
    std::optional<std::vector<board::TileValue>> opponentHand;
};
std::optional<OpponentMove> opponentMove(const QJsonValue& move);

} // namespace move
