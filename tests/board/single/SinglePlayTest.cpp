/*
 * Plays the single game tile by tile: the deal, the wait for the hand, and then placements that
 * score, are refilled from the queue and can be refused. Each test drags tiles to the chain's
 * right end with lay(), which lets them rest, and compares the snapshot and the host's records
 * with what the server's hand and queue imply. Scores reach the host as running totals, not as the
 * points of one tile.
 */
#include "SingleFixture.h"

#include <QLineF>

namespace board::test {

namespace {

using SinglePlay = SingleFixture;

const std::vector<TileValue> hand{{6, 6}, {6, 1}, {1, 2}, {2, 3}};

// Ids must count up by one from the first. An empty list passes too, so callers check the size
// beforehand.
bool sameIds(const std::vector<Snapshot::Tile>& tiles, int first)
{
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].id != first + static_cast<int>(i))
            return false;
    return true;
}

TEST_F(SinglePlay, DealLaysTwentyFourBoneyardTilesAndFourOfMineOutOfReach)
{
    // A deal of the other mode gives the slot position that the single game's is measured against.
    engine.reset(0, 77);
    const double matchSlot = look().hand[0].position.x();
    open();
    Snapshot seen = look();
    ASSERT_EQ(seen.boneyard.size(), 24u);
    EXPECT_TRUE(sameIds(seen.boneyard, 101));
    ASSERT_EQ(seen.hand.size(), 4u);
    EXPECT_TRUE(sameIds(seen.hand, 1));
    EXPECT_DOUBLE_EQ(seen.hand[0].position.x() - matchSlot, 36) << "my slots sit further right";

    panel().play();
    frames(3s);
    // Before the hand arrives my panel stays out and none of my tiles can be taken.
    const QPointF slot = look().hand[0].position;
    EXPECT_LT(slot.x(), 0);
    // A whole drag from the tile's own place must come to nothing while the hand has no values
    // yet.
    engine.touchBegin(slot);
    engine.touchMove(slot + QPointF(200, -300));
    engine.touchEnd(slot + QPointF(200, -300));
    EXPECT_TRUE(host.puts.empty());
    EXPECT_TRUE(look().chain.empty());

    engine.singleHand(hand);
    frames(3s);
    seen = look();
    EXPECT_EQ(values(seen.hand), hand);
    EXPECT_TRUE(seen.myTurn);
    EXPECT_GT(seen.hand[0].position.x(), 0) << "my panel slid in";
    EXPECT_EQ(host.timers, std::vector<int>{0});
    EXPECT_EQ(host.transitions, 1);
}

TEST_F(SinglePlay, EachPlacementScoresReportsAndIsRefilledFromTheBoneyardsFront)
{
    start(hand, {{0, 0}, {4, 5}});
    lay(0);
    lay(0);
    // 6 + 6 gives 12, and [6, 1] adds 7. After the first placement the hand has closed up, so
    // index 0 is [6, 1] the second time.
    EXPECT_EQ(host.points, (std::vector<int>{12, 19}));
    ASSERT_EQ(host.puts.size(), 2u);
    EXPECT_EQ(host.puts[1].handIndex, 0);
    const Snapshot seen = look();
    EXPECT_TRUE(seen.myTurn) << "the turn never passes";
    // Refills join at the end in queue order and keep their boneyard ids, 101 and then 102.
    EXPECT_EQ(values(seen.hand), (std::vector<TileValue>{{1, 2}, {2, 3}, {0, 0}, {4, 5}}));
    EXPECT_EQ(seen.hand[2].id, 101);
    EXPECT_EQ(seen.hand[3].id, 102);
    EXPECT_EQ(seen.boneyard.size(), 22u);
    EXPECT_LT(QLineF(seen.hand[3].position, look().hand[3].position).length(), 1) << "at rest";
}

TEST_F(SinglePlay, AnyTileOpensAndAnEmptyQueueShrinksTheHand)
{
    start({{1, 2}, {3, 4}, {5, 5}, {0, 6}}, {});
    // The opening needs no double and no highest tile: [3, 4] goes down although [5, 5] is in the
    // hand. With nothing queued, neither hand nor boneyard is touched afterwards.
    lay(1);
    EXPECT_EQ(look().chain, (std::vector<TileValue>{{4, 3}}));
    EXPECT_EQ(look().hand.size(), 3u);
    EXPECT_EQ(look().boneyard.size(), 24u);
    EXPECT_EQ(host.points, std::vector<int>{7});
}

TEST_F(SinglePlay, RefusedPlacementTakesItsPointsBackAndTheNextPlacementIsNotRefilled)
{
    start(hand, {{0, 0}, {4, 5}});
    lay(0);
    ASSERT_EQ(host.points, std::vector<int>{12});
    engine.placeBack();
    frames(2s);
    EXPECT_EQ(host.points, (std::vector<int>{12, 0}));
    // Four less the placed tile, plus its refill [0, 0], plus the returned [6, 6].
    EXPECT_EQ(look().hand.size(), 5u) << "the refill came before the refusal";
    engine.placeBack();
    EXPECT_EQ(host.points.size(), 2u) << "a repeated refusal takes nothing more";

    // The returned [6, 6] is my last tile now; the server's hand has no refill yet.
    lay(4);
    Snapshot seen = look();
    EXPECT_EQ(host.points.back(), 12);
    // This placement draws nothing, which makes up for the refill that was kept at the refusal:
    // the hand is back to four and [4, 5] still waits for the next one.
    EXPECT_EQ(values(seen.hand), (std::vector<TileValue>{{6, 1}, {1, 2}, {2, 3}, {0, 0}}));
    lay(0);
    seen = look();
    EXPECT_EQ(host.points.back(), 19);
    EXPECT_EQ(values(seen.hand), (std::vector<TileValue>{{1, 2}, {2, 3}, {0, 0}, {4, 5}}));
}

} // namespace

} // namespace board::test
