#pragma once

#include "board/tiles/TileLists.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace board {

/// The opponent's tile in a placement: its value read along the chain from the left
/// end, and where it sat in the opponent's hand when the server says so.
struct OpponentTile {
    TileValue value;
    std::optional<int> index;
};

/// A running match as the server saved it, to rebuild it on the board.
struct SavedMatch {
    /// 0 lets the board pick one.
    std::int32_t seed = 0;
    QString playerState;
    /// The chain from its left end to its right end.
    std::vector<TileValue> table;
    std::vector<TileValue> hand;
    int opponentHandSize = 0;
    /// The values of my next draws, when I am drawing.
    std::optional<std::vector<TileValue>> pulledTiles;
    /// Boneyard indexes already drawn, which the remaining boneyard skips.
    std::vector<int> pulledIndexes;
};

} // namespace board
