#pragma once

#include <QPointF>

#include <optional>
#include <utility>
#include <vector>

namespace board {

/// What a player can see of the board at one moment, in board units: for the driver
/// of the window and for tests that play with touches.
struct Snapshot {
    struct Tile {
        /// Empty while the tile lies face down.
        std::optional<std::pair<int, int>> values;
        QPointF position;
        /// The board's own name for the tile, which it keeps when the tile changes hands.
        int id = 0;
    };
    /// My hand in slot order, the boneyard, and the lottery tower in layout order.
    std::vector<Tile> hand;
    std::vector<Tile> boneyard;
    std::vector<Tile> tower;
    /// The opponent's hand in slot order, face down until revealed.
    std::vector<Tile> opponent;
    /// The chain's values read from its left end to its right end.
    std::vector<std::pair<int, int>> chain;
    /// Where to drop a tile at each end; the table's centre while the chain is empty.
    QPointF leftEnd;
    QPointF rightEnd;
    /// The number on the boneyard's badge; 0 while it shows none.
    int boneyardCount = 0;
    bool myTurn = false;
    bool pulling = false;
    /// The intro is over and hand and boneyard are at rest.
    bool still = false;
};

} // namespace board
