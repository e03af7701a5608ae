#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace board {

class BoardArt;
class Dom;
class Node;
class World;

/// A tile's two pip counts, 0 to 6, as the host hands them over.
using TileValue = std::pair<int, int>;

/// True when both counts lie from 0 to 6.
bool validValue(const TileValue& value);

/// The board's tiles and the lists they are in: my hand in slot order, the opponent's
/// hand, the boneyard in dealing order, the laid tiles in the order laid, and the
/// lottery tower. It owns every tile sprite of the deal and the set of placeholder
/// values that a deal hands out; it knows nothing of turns, chains or tweens.
class TileLists {
public:
    static constexpr int setSize = 28;

    TileLists(const BoardArt& art, Node& root);
    ~TileLists();
    TileLists(const TileLists&) = delete;
    TileLists& operator=(const TileLists&) = delete;

    std::vector<Dom*> myHand;
    std::vector<Dom*> opHand;
    std::vector<Dom*> potHand;
    std::vector<Dom*> fieldHand;
    std::vector<Dom*> towerHand;

    /// A new tile on the board, holding the next placeholder of the set; face down
    /// when hidden. The set is never made to hand out more than it holds: callers check
    /// `stonesLeft` first.
    Dom* make(int id, bool hidden);
    int stonesLeft() const { return static_cast<int>(stones_.size()); }
    const std::vector<TileValue>& stones() const { return stones_; }

    /// Every tile's body leaves the world and its sprites go; the lists empty and the
    /// set of placeholders is made and shuffled anew.
    void clear(World& world);

    /// Removes tile from list; false when it is not there.
    static bool take(std::vector<Dom*>& list, const Dom* tile);
    static int indexOf(const std::vector<Dom*>& list, const Dom* tile);

private:
    void shuffle();

    const BoardArt& art_;
    Node& root_;
    std::vector<std::unique_ptr<Dom>> owned_;
    std::vector<TileValue> stones_;
};

} // namespace board
