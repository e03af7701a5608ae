/*
 * Makes the tiles of a deal, keeps their lists and deals out a shuffled set of placeholder values.
 * The owning vector alone keeps the sprites alive; the public lists hold bare pointers into it, so
 * clear empties them before it destroys the sprites.
 */
#include "board/tiles/TileLists.h"

#include "board/physics/World.h"
#include "board/sprites/Dom.h"

#include "board/sprites/Pips.h"

#include <QRandomGenerator>

#include <algorithm>

namespace board {

namespace {

// The placeholders are mixed by this many swaps of two positions drawn independently.
constexpr int shuffleSwaps = 100;

} // namespace

bool validValue(const TileValue& value) { return pips::inRange(value.first) && pips::inRange(value.second); }

TileLists::TileLists(const BoardArt& art, Node& root)
    : art_(art)
    , root_(root)
{
    shuffle();
}

TileLists::~TileLists()
{
    for (auto& tile : owned_)
        tile->dispose();
}

Dom* TileLists::make(int id, bool hidden)
{
    TileValue pips{0, 0};
    // With the set used up, the tile becomes a double blank.
    if (!stones_.empty()) {
        pips = stones_.back();
        stones_.pop_back();
    }
    owned_.push_back(std::make_unique<Dom>(art_, root_, pips.first, pips.second, id, hidden));
    return owned_.back().get();
}

void TileLists::clear(World& world)
{
    for (auto* list : {&towerHand, &myHand, &opHand, &potHand, &fieldHand}) {
        for (Dom* tile : *list) {
            // The pointer is nulled after the removal, so a tile met again in another list does
            // not have its body removed twice.
            if (tile->userData.body)
                world.remove(tile->userData.body);
            tile->userData.body = nullptr;
        }
        list->clear();
    }
    for (auto& tile : owned_)
        tile->dispose();
    owned_.clear();
    shuffle();
}

void TileLists::shuffle()
{
    stones_.clear();
    // Starting j at i gives each unordered pair once: 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28, the setSize
    // that bounds the draws below.
    for (int i = 0; i <= pips::maxValue; ++i)
        for (int j = i; j <= pips::maxValue; ++j)
            stones_.emplace_back(i, j);
    auto* random = QRandomGenerator::global();
    for (int s = 0; s < shuffleSwaps; ++s) {
        const auto a = random->bounded(setSize);
        const auto b = random->bounded(setSize);
        std::swap(stones_[a], stones_[b]);
    }
}

bool TileLists::take(std::vector<Dom*>& list, const Dom* tile)
{
    const auto it = std::find(list.begin(), list.end(), tile);
    if (it == list.end())
        return false;
    // Erasing keeps the others in order, which matters for slots and dealing.
    list.erase(it);
    return true;
}

int TileLists::indexOf(const std::vector<Dom*>& list, const Dom* tile)
{
    const auto it = std::find(list.begin(), list.end(), tile);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace board
