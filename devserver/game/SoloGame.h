#pragma once

#include "game/Tiles.h"

#include <optional>
#include <vector>

namespace devserver {

/// The rules of one game against the house, free of messages and money: a hand of
/// four, refilled after each placement from a queue of the other 24 tiles, one chain
/// that any tile may open, and a score of the pips laid. The turn never passes.
class SoloGame {
public:
    static constexpr int handSize = 4;

    /// One placement as the chain shows it: the tile read from left to right, and
    /// whether it went to the left end.
    struct Placement {
        Tile tile;
        bool toLeft = false;
    };

    /// Deals the first four tiles of the set to the hand and queues the rest.
    explicit SoloGame(const TileSet& dealt);

    const std::vector<Tile>& hand() const { return hand_; }
    /// The refills still to come, the next first.
    const std::vector<Tile>& queue() const { return queue_; }
    const std::vector<Placement>& history() const { return history_; }
    int score() const { return score_; }
    /// The values open at the chain's ends; both 0 before the first placement.
    int left() const { return left_; }
    int right() const { return right_; }

    /// Lays a tile of the hand, given as it will lie, at one end; false, with nothing
    /// changed, when the hand lacks it or it does not fit there.
    bool place(const Placement& placement);
    /// True when no tile of the hand fits either end: the game cannot go on.
    bool blocked() const;

private:
    bool fits(const Placement& placement) const;

    std::vector<Tile> hand_;
    std::vector<Tile> queue_;
    std::vector<Placement> history_;
    int left_ = 0;
    int right_ = 0;
    int score_ = 0;
};

} // namespace devserver
