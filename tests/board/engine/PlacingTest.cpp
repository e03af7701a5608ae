#include "BoardFixture.h"

#include "board/art/BoardArt.h"
#include "board/chain/Chain.h"

#include <QLineF>

namespace board::test {

namespace {

// The camera's box lies this far inside the board's edges.
constexpr double slack = 25; // units

// No double, so that any tile may open the chain.
const std::vector<TileValue> hand{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 6}};

using Placing = BoardFixture;

TEST_F(Placing, MyDropIsReportedInChainOrderWithItsSlot)
{
    newMatch(hand, "PUT");
    Snapshot seen = look();
    drag(seen.hand[2].position, seen.rightEnd);
    ASSERT_EQ(host.puts.size(), 1u);
    // A placement lists the left value, the right value, whether it went to the left end, and the
    // index in my hand before the drop.
    EXPECT_EQ(host.puts[0], (Placement{3, 2, false, 2})) << "[2, 3] opens with 3 on the left";
    EXPECT_FALSE(look().myTurn) << "my turn ends with the drop, before the reply";
    engine.state2("WAIT");
    engine.put({{4, 3}, 0}, true, "PUT", std::nullopt);
    frames(3s);
    seen = look();
    EXPECT_EQ(seen.chain, (std::vector<TileValue>{{4, 3}, {3, 2}}));
    // With slot 2 gone, index 1 is still [1, 2]. The chain now ends in 2 on the right, so the tile
    // is turned and reported as 2, 1.
    drag(seen.hand[1].position, seen.rightEnd);
    ASSERT_EQ(host.puts.size(), 2u);
    EXPECT_EQ(host.puts[1], (Placement{2, 1, false, 1}));
}

TEST_F(Placing, RefusedPlacementComesBackOnceAndEveryLaterRefusalOnlyGivesTheTurn)
{
    newMatch(hand, "PUT");
    drag(look().hand[0].position, look().rightEnd);
    ASSERT_EQ(look().chain.size(), 1u);
    // The first pass undoes the placement. The second finds nothing to undo and must not add the
    // tile again, so the hand stays at seven.
    for (int refusal = 0; refusal < 2; ++refusal) {
        engine.placeBack();
        frames(1s);
        const Snapshot seen = look();
        EXPECT_TRUE(seen.chain.empty());
        EXPECT_EQ(seen.hand.size(), 7u) << "the tile is back once, after refusal " << refusal;
        EXPECT_EQ(seen.hand.back().values, std::optional<TileValue>({0, 1}));
        EXPECT_TRUE(seen.myTurn);
    }
    // The board is still sound: the tile can be laid again.
    drag(look().hand.back().position, look().rightEnd);
    EXPECT_EQ(host.puts.size(), 2u);
    // The returned tile went to the end of the hand, so it is reported from slot 6 and no longer
    // from slot 0.
    EXPECT_EQ(host.puts[1].handIndex, 6);
}

TEST_F(Placing, DropAfterMyTurnEndedOrACancelledTouchSendsTheTileHome)
{
    for (const bool cancelled : {false, true}) {
        newMatch(hand, "PUT");
        const Snapshot seen = look();
        // The last argument leaves the touch down, so the test can end it in its own way.
        drag(seen.hand[3].position, seen.rightEnd, false);
        if (cancelled)
            engine.touchCancel();
        else {
            engine.state2("WAIT"); // a reply that arrives during the drag
            engine.touchEnd(seen.rightEnd);
        }
        frames(3s);
        const Snapshot after = look();
        EXPECT_TRUE(host.puts.empty());
        EXPECT_TRUE(after.chain.empty());
        EXPECT_EQ(values(after.hand), hand);
        EXPECT_LT(QLineF(after.hand[3].position, seen.hand[3].position).length(), 3) << "back in its slot";
    }
}

TEST_F(Placing, ChainChangedUnderAHeldTileIsOfferedAgainAtTheDrop)
{
    newMatch(hand, "WAIT");
    engine.put({{2, 5}, 0}, false, "PUT", std::nullopt);
    frames(3s);
    const Snapshot seen = look();
    drag(seen.hand[5].position, seen.rightEnd, false);
    // The turn goes over and comes back while [5, 6] is held over the right end.
    engine.state2("WAIT");
    // The right end changes from 5 to 4 under the held [5, 6], and the left end is 2. What fitted
    // when the drag began must therefore be checked again at the release.
    engine.put({{5, 4}, 0}, false, "PUT", std::nullopt);
    engine.touchEnd(seen.rightEnd);
    frames(1s);
    EXPECT_EQ(look().chain, (std::vector<TileValue>{{2, 5}, {5, 4}})) << "[5, 6] fits neither end now";
    EXPECT_TRUE(host.puts.empty());
    EXPECT_EQ(look().hand.size(), 7u);
}

TEST_F(Placing, SecondTouchAndAHostCallDuringADragLeaveTheDragAlive)
{
    newMatch(hand, "PUT");
    const Snapshot seen = look();
    drag(seen.hand[5].position, seen.rightEnd, false);
    // If this second touch took over the drag, the drop would be reported from slot 0 and not from
    // slot 5.
    engine.touchBegin(seen.hand[0].position);
    engine.state2("PUT");
    engine.touchMove(seen.rightEnd);
    engine.touchEnd(seen.rightEnd);
    ASSERT_EQ(host.puts.size(), 1u);
    EXPECT_EQ(host.puts[0].handIndex, 5);
}

TEST_F(Placing, NonDoubleCannotOpenWhileMyDealtHandHoldsADouble)
{
    std::vector<TileValue> withDouble = hand;
    // Replaces [4, 5], which makes [4, 4] the hand's one double.
    withDouble[4] = {4, 4};
    newMatch(withDouble, "PUT");
    const int hints = host.hints;
    drag(look().hand[0].position, look().rightEnd);
    EXPECT_TRUE(host.puts.empty());
    EXPECT_GT(host.hints, hints) << "the chain hint";
    // Gives the rejected tile time to return to its slot before the next drag.
    frames(2s);
    drag(look().hand[4].position, look().rightEnd);
    ASSERT_EQ(host.puts.size(), 1u);
    EXPECT_EQ(host.puts[0], (Placement{4, 4, false, 4}));
}

TEST_F(Placing, HandOfTwentyOneFitsItsPanelAndTheLongestChainTheCamerasBox)
{
    BoardArt art;
    ASSERT_TRUE(art.load(":/board/board.svg", 1));
    const Metrics& m = art.metrics();

    // 21 tiles in my hand, the rest laid; every slot lies inside my panel and the board.
    SavedMatch big;
    big.seed = 3;
    big.playerState = "PUT";
    big.table = {{0, 0}, {0, 1}, {1, 1}};
    // The values repeat after five tiles; only the number counts here: 21 + 3 laid + 4 of the
    // opponent's = 28.
    for (int i = 0; i < 21; ++i)
        big.hand.push_back({2 + i % 5, 2 + (i + 1) % 5});
    big.opponentHandSize = 4;
    resume(big);
    frames(3s);
    const Snapshot seen = look();
    ASSERT_EQ(seen.hand.size(), 21u);
    // A tile is 56 units wide before doms2 scales it to its size in my panel.
    const double halfWidth = 56 * m.doms2 / 2;
    for (const auto& tile : seen.hand) {
        EXPECT_GE(tile.position.x() - halfWidth, 0);
        EXPECT_LE(tile.position.x() + halfWidth, 730);
        EXPECT_GE(tile.position.y(), m.panel2y);
        EXPECT_LE(tile.position.y(), 538);
    }

    // Every tile of the set in one chain, each next to one it matches.
    SavedMatch longest;
    longest.seed = 4;
    longest.playerState = "WAIT";
    // Indexed with the smaller number first, so that [2, 5] and [5, 2] count as one tile.
    std::vector<std::vector<bool>> used(7, std::vector<bool>(7, false));
    std::vector<int> path;
    std::vector<int> stack{0};
    // An Euler circuit of the set, with every double as a loop.
    std::vector<std::vector<int>> left(7);
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            left[i].push_back(j);
    // Each pip number is a point and each tile a line between two. Every number meets six others,
    // an even count, and a double leads back to itself, so the walk can use all lines and close.
    // It starts 0, 6, 6, 5, going on while an unused tile leaves the current number; stuck numbers
    // move to the path, which splices detours in on the way back.
    while (!stack.empty()) {
        const int v = stack.back();
        auto& next = left[v];
        while (!next.empty() && used[std::min(v, next.back())][std::max(v, next.back())])
            next.pop_back();
        if (next.empty()) {
            path.push_back(v);
            stack.pop_back();
            continue;
        }
        const int w = next.back();
        used[std::min(v, w)][std::max(v, w)] = true;
        stack.push_back(w);
    }
    // Two numbers in a row make a tile, so 29 numbers give 28 tiles, and neighbours share the
    // number between them.
    for (std::size_t i = 1; i < path.size(); ++i)
        longest.table.push_back({path[i - 1], path[i]});
    ASSERT_EQ(longest.table.size(), 28u);
    resume(longest);
    frames(10s);
    EXPECT_EQ(look().chain, longest.table);
    // Fitted by the camera, every laid tile lies inside the camera's box, give or take
    // the zoom's last step and the glide's wobble, and so on the board.
    const QRectF box(
        m.floatX1 - m.floatWidth1 / 2, m.floatY1 - m.floatHeight1 / 2, m.floatWidth1, m.floatHeight1);
    const QRectF felt = box.adjusted(-slack, -slack, slack, slack);
    // Makes sure that the widened box still ends within the board on the right, so that passing
    // the corner checks means lying on the board there.
    ASSERT_LE(felt.right(), 730);
    const QTransform toBoard = engine.fieldToBoard();
    for (const ChainRecord& record : engine.chain()->table()) {
        QTransform tile;
        // Applied to a corner, the rotation about the tile's middle comes first and the shift to
        // its place in the chain second. The box is convex, so with all four corners inside, the
        // whole tile is.
        tile.translate(record.x, record.y);
        tile.rotateRadians(Chain::drawnRotation(record));
        const QRectF shape(-28, -58, 56, 116);
        for (QPointF corner : {shape.topLeft(), shape.topRight(), shape.bottomLeft(), shape.bottomRight()})
            EXPECT_TRUE(felt.contains(toBoard.map(tile.map(corner))))
                << "a corner of tile " << record.index << " lies at " << toBoard.map(tile.map(corner)).x()
                << ", " << toBoard.map(tile.map(corner)).y();
    }
}

} // namespace

} // namespace board::test
