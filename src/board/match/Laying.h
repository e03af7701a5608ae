#pragma once

#include "board/chain/Chain.h"
#include "board/tiles/TileLists.h"

#include <optional>
#include <vector>

namespace board {

class Camera;
class Dom;
class Preview;
struct BoardContext;

/// Lays tiles into the chain and takes my last one back: the chain's update, the report
/// of my own placement, the flight into the field and the closing up of the hand the
/// tile left. It also makes the tiles of a deal and of a resume in their slots, with
/// the bodies of their kind, and lifts and lands a dragged tile. Every geometric
/// decision is the chain's; this owns only the undo record of my last placement.
class Laying {
public:
    Laying(BoardContext& board, Preview& preview, Camera& camera);

    /// Lays tile by record. My own move is remembered for `placeBack` and reported to
    /// the host while it is my turn; an instant one takes its place at once.
    void placeTile(Dom& tile, const ChainRecord& record, bool ownMove, bool instant);
    /// The server refused my last placement: the tile comes back to my hand, and it is
    /// my turn again. A second call for the same placement only gives the turn. True
    /// when a tile came back.
    bool placeBack();
    /// Lays a stored chain at once, from its left end.
    void addTable(const std::vector<TileValue>& table);

    /// My tile of slot i, face up with value or its placeholder; not yet in the world.
    Dom& addMyTile(int i, std::optional<TileValue> value);
    /// The opponent's tile of slot i, face down.
    Dom& addOpponentTile(int i);
    /// The boneyard tile with boneyard index k, dropped as the i-th of the deal.
    Dom& addPotTile(int i, int k);
    void addMyHand(const std::vector<TileValue>& hand);
    void addOpponentHand(int count);
    /// count boneyard tiles, their indexes skipping those already drawn.
    void addPotHand(int count, const std::vector<int>& drawn);

    /// The dragged tile rises above everything and passes through every tile.
    void upTile(Dom& tile);
    /// The tile shrinks back to its hand's size and the slot spring brings it home.
    void sendHome(Dom& tile);
    void landTile(Dom& tile);

    /// Slot i of my hand and of the opponent's, on the board.
    QPointF mySlot(int i) const;
    QPointF opponentSlot(int i) const;

    /// The board was cleared: the tile of my last placement is gone, and with it what
    /// `placeBack` could take back.
    void forget() { lastTile_.reset(); }

private:
    struct LastTile {
        Chain::Undo undo;
        Dom* tile;
    };

    void repack(Dom& tile);
    void fly(Dom& tile, const ChainRecord& record, bool instant);

    BoardContext& board_;
    Preview& preview_;
    Camera& camera_;
    std::optional<LastTile> lastTile_;
};

} // namespace board
