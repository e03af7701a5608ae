#pragma once

#include "board/tiles/TileLists.h"

#include <vector>

namespace board {

/// A single game that was running when the player logged in, as the host read it.
struct SavedSingle {
    /// One placement: the tile as it lies on the chain from left to right, and whether
    /// it went to the left end (not read for the first).
    struct Placed {
        int leftValue = 0;
        int rightValue = 0;
        bool toLeft = false;
    };

    std::vector<TileValue> hand;
    /// The values of the refills still to come, front first.
    std::vector<TileValue> pulledTiles;
    /// In the order they were made.
    std::vector<Placed> history;
};

} // namespace board
