/*
 * Keeps one game's hand, queue, chain ends and score in step: place() checks, lays, scores and
 * refills, so blocked() judges the hand with the refill already in it.
 */
#include "game/SoloGame.h"

#include <algorithm>

namespace devserver {

SoloGame::SoloGame(const TileSet& dealt)
    : hand_(dealt.begin(), dealt.begin() + handSize)
    , queue_(dealt.begin() + handSize, dealt.end())
{ }

bool SoloGame::fits(const Placement& placement) const
{
    if (history_.empty())
        return true;
    // With 3 open on the left, a tile read 6|3 fits there, and place() then makes 6 the left end.
    return placement.toLeft ? placement.tile.b == left_ : placement.tile.a == right_;
}

bool SoloGame::place(const Placement& placement)
{
    const auto held = std::find_if(
        hand_.begin(), hand_.end(), [&](const Tile& tile) { return tile.sameAs(placement.tile); });
    if (held == hand_.end() || !fits(placement))
        return false;
    hand_.erase(held);
    if (history_.empty()) {
        left_ = placement.tile.a;
        right_ = placement.tile.b;
    } else if (placement.toLeft) {
        left_ = placement.tile.a;
    } else {
        right_ = placement.tile.b;
    }
    history_.push_back(placement);
    score_ += placement.tile.pips();
    if (!queue_.empty()) {
        hand_.push_back(queue_.front());
        queue_.erase(queue_.begin());
    }
    return true;
}

bool SoloGame::blocked() const
{
    if (history_.empty())
        return hand_.empty();
    // True for an empty hand as well, so a game whose tiles have all been laid is over.
    return std::none_of(
        hand_.begin(), hand_.end(), [this](const Tile& tile) { return tile.has(left_) || tile.has(right_); });
}

} // namespace devserver
