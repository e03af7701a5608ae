/*
 * Checks where the chain lays each tile and what state that leaves its two ends in, against
 * coordinates worked out by hand with y growing downwards. A test asks for a target from a finger
 * position, an opponent's side, a replayed history or a saved match, then places the returned
 * record. Asking lays nothing; the next target depends on the ends as place leaves them, so the
 * order of calls matters. A record's rotation is the direction in which the chain reads from left
 * to right, so a bend down has opposite signs at the two ends.
 */
#include "board/chain/Chain.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

using board::Chain;
using board::ChainEnd;
using board::ChainRecord;

// Half sizes: two tiles end to end have their centres 60 apart.
constexpr double domw = 15;
constexpr double domh = 30;
constexpr double across = domw + domh; // a tile and a double laid across the run
constexpr double tolerance = 1e-9;
constexpr double quarter = std::numbers::pi / 2;

// Rotations are compared as plain numbers, so -pi would fail against pi although both look the
// same on the table.
void expectAt(const ChainRecord& record, QPointF at, double rotation)
{
    EXPECT_NEAR(record.x, at.x(), tolerance);
    EXPECT_NEAR(record.y, at.y(), tolerance);
    EXPECT_NEAR(record.rotation, rotation, tolerance);
}

class ChainTest : public testing::Test {
protected:
    Chain chain{domw, domh};

    // The values are given as they read along the chain, so at the left end b is the one that must
    // join: opponent(1, 0, true) fits a left end showing 0.
    ChainRecord opponent(int a, int b, bool left = false)
    {
        const ChainRecord record = chain.opponentTarget(a, b, left);
        chain.place(record);
        return record;
    }

    // The values are given as the tile is held, in either order. The finger decides the end when
    // both fit, and the direction where the run may turn.
    ChainRecord mine(int n1, int n2, QPointF finger)
    {
        const auto record = chain.playerTarget(n1, n2, finger);
        if (!record) {
            ADD_FAILURE() << "no target for " << n1 << ":" << n2;
            // The test has already failed here; the blank record is not placed, so the chain stays
            // as it was.
            return {};
        }
        chain.place(*record);
        return *record;
    }

    // 0:1 at the origin, then 1:2 ... 5:6 rightwards, the right end at (300, 0): the
    // last one takes the cross anchors more than 12 halves apart, so both ends may turn.
    void longRow()
    {
        // The centres step by 60, so the cross anchors finish at -45 and 345, which is 390 or 13
        // halves apart.
        opponent(0, 1);
        for (int value = 1; value < 6; ++value)
            opponent(value, value + 1);
    }
};

TEST_F(ChainTest, FirstTileOpensBothEndsAtTheOrigin)
{
    // My first tile held as 2 over 5 lies along the run with 5 on the left.
    const ChainRecord first = Chain::firstRecord(2, 5);
    // An unreversed tile reads n2 first, then n1. A non-double is drawn a quarter turn further
    // than its record says, because its picture stands upright.
    chain.place(first);
    EXPECT_EQ(Chain::leftToRight(first), std::pair(5, 2));
    EXPECT_EQ(chain.left().digit, 5);
    EXPECT_EQ(chain.right().digit, 2);
    EXPECT_NEAR(Chain::drawnRotation(first), quarter, tolerance);
    // The cross anchor is 30 + 15 out, room for a double. A turned tile at (15, 45) covers x from
    // 0 to 30, so its outer side is flush with the end of the tile it hangs from.
    EXPECT_EQ(chain.right().cross, QPointF(across, 0));
    EXPECT_EQ(chain.right().turn3, QPointF(domw, across));
    EXPECT_EQ(chain.left().cross, QPointF(-across, 0));
    EXPECT_EQ(chain.left().inLine, QPointF(-2 * domh, 0));
    // Below the run at the left end too, and above it for anchor 4.
    EXPECT_EQ(chain.left().turn3, QPointF(-domw, across));
    EXPECT_EQ(chain.left().turn4, QPointF(-domw, -across));

    Chain opened(domw, domh);
    // The left side asked for here has no effect on an opening tile: the record must still say
    // toLeft is false.
    opened.place(opened.opponentTarget(2, 5, true));
    EXPECT_EQ(opened.left().digit, 2);
    EXPECT_EQ(opened.right().digit, 5);
    EXPECT_FALSE(opened.table().front().toLeft);
}

TEST_F(ChainTest, SpacingAlongARun)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> laid; // read along the chain, all at the right end
        bool lastAtLeft;
        double expectedX;
    };
    // Each distance adds the neighbours' half lengths along the run, 30 for a tile and 15 for a
    // double. For 1:2, 2:2, 2:4 that is 30 + 15 + 15 + 30 = 90.
    const std::vector<Case> cases{
        {"after a tile", {{1, 2}, {2, 3}}, false, 2 * domh},
        {"a double after a tile", {{1, 2}, {2, 2}}, false, across},
        {"a tile after a double", {{1, 2}, {2, 2}, {2, 4}}, false, 2 * across},
        {"a tile after a first double, right", {{3, 3}, {3, 4}}, false, across},
        {"a tile after a first double, left", {{3, 3}, {4, 3}}, true, -across},
    };
    // The order counts: the last case leaves 3:3 at the back of the table, and the check after the
    // loop needs a double there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chain.clear();
        for (std::size_t i = 0; i < c.laid.size(); ++i) {
            const bool left = c.lastAtLeft && i + 1 == c.laid.size();
            opponent(c.laid[i].first, c.laid[i].second, left);
        }
        const ChainRecord& last = c.lastAtLeft ? chain.table().front() : chain.table().back();
        expectAt(last, {c.expectedX, 0}, 0);
    }
    // A double stands across the run.
    EXPECT_NEAR(Chain::drawnRotation(chain.table().back()), 0, tolerance);
}

TEST_F(ChainTest, MyTileTurnsTheRightWayRound)
{
    opponent(1, 2);
    // The right end shows 2: a tile holding 2 as n1 is reversed to bring it inside.
    const ChainRecord turned = mine(2, 6, {200, 0});
    // Reversing adds a half turn to the usual quarter, which gives three quarters.
    EXPECT_TRUE(turned.reversed);
    EXPECT_EQ(Chain::leftToRight(turned), std::pair(2, 6));
    EXPECT_EQ(chain.right().digit, 6);
    EXPECT_NEAR(Chain::drawnRotation(turned), 3 * quarter, tolerance);
    // The left end shows 1: a tile holding 1 as n1 lies as it is.
    const ChainRecord straight = mine(1, 4, {-200, 0});
    EXPECT_FALSE(straight.reversed);
    EXPECT_EQ(Chain::leftToRight(straight), std::pair(4, 1));
    EXPECT_EQ(chain.left().digit, 4);
    // Indexes count outwards from the opening tile at 0, downwards to the left.
    EXPECT_EQ(straight.index, -1);
}

TEST_F(ChainTest, MyDragPicksTheEnd)
{
    // Both ends show 3, so for 3:4 only the finger can decide. None of these calls places a tile,
    // so they all see the same chain.
    opponent(3, 3);
    EXPECT_FALSE(chain.playerTarget(1, 2, {}).has_value()) << "fits neither end";
    EXPECT_TRUE(chain.playerTarget(3, 4, {-1, 0})->toLeft);
    EXPECT_FALSE(chain.playerTarget(3, 4, {1, 0})->toLeft);
    EXPECT_TRUE(chain.playerTarget(3, 4, {0, 50})->toLeft) << "a tie takes the left end";

    Chain empty(domw, domh);
    // With no tile laid there is no end to aim at; my opening tile comes from firstRecord instead.
    EXPECT_FALSE(empty.playerTarget(3, 3, {}).has_value());
}

TEST_F(ChainTest, BothEndsMayTurnOnceTheRowIsLong)
{
    // Each tile adds two halves, so the length goes from 11 to 13 and passes the limit of 12. The
    // left end changes state too, although only the right one grew.
    opponent(0, 1);
    for (int value = 1; value < 5; ++value)
        opponent(value, value + 1);
    EXPECT_EQ(chain.right().state, ChainEnd::shortRun) << "11 halves apart";
    opponent(5, 6);
    EXPECT_EQ(chain.left().state, ChainEnd::mayTurn);
    EXPECT_EQ(chain.right().state, ChainEnd::mayTurn);
}

TEST_F(ChainTest, TurningDownFromALongRow)
{
    longRow();
    const ChainRecord end = chain.table().back();
    const QPointF below(end.x + domw, end.y + across);
    // The left end shows 0 and the right one 6, so 0:6 fits both and the finger has to be near the
    // right. It is slightly off the anchor to show that the tile snaps to it.
    const ChainRecord turned = mine(0, 6, below + QPointF(3, 2));
    expectAt(turned, below, quarter);
    EXPECT_FALSE(turned.reversed);
    EXPECT_EQ(chain.right().state, ChainEnd::vertical);
    EXPECT_EQ(chain.left().state, ChainEnd::shortRun) << "the other end falls back";

    // The other end must now run 20 halves from this one before it may turn: the left
    // cross anchor -285 is 600 from the right one's 315, not more.
    for (int value = 0; value < 4; ++value)
        opponent(value + 1, value, true);
    EXPECT_EQ(chain.left().state, ChainEnd::shortRun);
    // This fifth tile moves the left cross anchor to -345, which is 660 away and over the limit.
    opponent(5, 4, true);
    EXPECT_EQ(chain.left().state, ChainEnd::mayTurn);
}

TEST_F(ChainTest, MyFingerChoosesAtATurn)
{
    // Two cases are ties. Offset (37.5, 22.5) is equally far from (60, 0) and (15, 45), and the
    // turn wins over going straight. Offset (-100, 0) is equally far from both turns, and the
    // upper one wins.
    struct Case {
        const char* what;
        QPointF offset; // from the end tile's centre (300, 0)
        QPointF expected;
        double rotation;
        int state;
    };
    // In line (360, 0), turning 3 (315, 45), turning 4 (315, -45).
    const std::vector<Case> cases{
        {"near the straight point", {60, 5}, {2 * domh, 0}, 0, ChainEnd::mayTurn},
        {"above", {20, -40}, {domw, -across}, -quarter, ChainEnd::vertical},
        {"as near the straight point as below", {37.5, 22.5}, {domw, across}, quarter, ChainEnd::vertical},
        {"as near below as above", {-100, 0}, {domw, -across}, -quarter, ChainEnd::vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chain.clear();
        longRow();
        const ChainRecord end = chain.table().back();
        const QPointF centre(end.x, end.y);
        // 6:0 fits both ends of the row. Even the finger at (200, 0) is nearer the right one, so
        // each case tests the direction and not the end.
        const ChainRecord laid = mine(6, 0, centre + c.offset);
        expectAt(laid, centre + c.expected, c.rotation);
        EXPECT_EQ(chain.right().state, c.state);
    }
}

TEST_F(ChainTest, AVerticalRunTurnsBackTowardsTheOriginAndStaysStraight)
{
    longRow();
    const QPointF far(5000, 5000);
    // Now both ends show 0, so the next tile, 0:2, fits either; the far finger is nearer the right
    // end.
    mine(6, 0, {315, 45}); // down
    // Still in line, wherever the finger is.
    const ChainRecord second = mine(0, 2, far);
    expectAt(second, {315, 45 + 2 * domh}, quarter);
    // The first tile of the bend leaves the end vertical; it takes this second one before the run
    // may turn back.
    EXPECT_EQ(chain.right().state, ChainEnd::mayTurnBack);
    // Towards the origin, although the finger is far to the right.
    const ChainRecord back = mine(2, 4, far);
    // The tile lies at (270, 120). Its lower edge, 120 + 15, is level with the foot of the
    // vertical tile, 105 + 30.
    expectAt(back, {315 - across, 105 + domw}, std::numbers::pi);
    EXPECT_EQ(chain.right().state, ChainEnd::headingBack);
    // The last tile, 1:0, also fits the left end, which shows 0. A finger low on the table keeps
    // it on the returning run.
    for (int value = 4; value > 0; --value) {
        const ChainRecord next = mine(value, value - 1, {back.x, 500});
        EXPECT_NEAR(next.y, back.y, tolerance);
        EXPECT_NEAR(next.rotation, std::numbers::pi, tolerance);
    }
    EXPECT_EQ(chain.right().state, ChainEnd::headingBack);
}

TEST_F(ChainTest, ADoubleAtATurnGoesStraightAcross)
{
    longRow();
    // With the finger here a plain tile would turn down. The double goes to 345 instead, and the
    // end may still turn later.
    const ChainRecord atTurn = mine(6, 6, {315, 45});
    expectAt(atTurn, {300 + across, 0}, 0);
    EXPECT_EQ(chain.right().state, ChainEnd::mayTurn);
    // And the tile after it keeps to the run too.
    const ChainRecord after = mine(6, 1, {360, 45});
    expectAt(after, {300 + 2 * across, 0}, 0);
    EXPECT_EQ(chain.right().state, ChainEnd::mayTurn);

    chain.clear();
    longRow();
    mine(6, 0, {315, 45});
    mine(0, 2, {315, 105});
    ASSERT_EQ(chain.right().state, ChainEnd::mayTurnBack);
    // The same rule holds in the vertical run: 2:2 lands at 105 + 45 = 150 and the turn back is
    // put off.
    const ChainRecord down = mine(2, 2, {0, 0});
    expectAt(down, {315, 105 + across}, quarter);
    EXPECT_EQ(chain.right().state, ChainEnd::mayTurnBack);
}

TEST_F(ChainTest, OpponentTurnsTowardsTheOtherEnd)
{
    longRow();
    // A flat row: the nudge below the left end turns the right end downwards.
    const ChainRecord right = opponent(6, 5);
    expectAt(right, {300 + domw, across}, quarter);
    // Once the right end is below, a long enough left end follows it down.
    for (int value = 0; value < 5; ++value)
        opponent(value + 1, value, true);
    ASSERT_EQ(chain.left().state, ChainEnd::mayTurn);
    const ChainRecord end = chain.table().front();
    const ChainRecord left = opponent(6, 5, true);
    expectAt(left, {end.x - domw, across}, -quarter);
    EXPECT_EQ(chain.left().state, ChainEnd::vertical);

    // Back towards the origin on both sides.
    opponent(5, 4);
    // Each vertical run needs its second tile before the next one can turn back.
    opponent(3, 6, true);
    const ChainRecord rightBack = opponent(4, 3);
    const ChainRecord leftBack = opponent(2, 3, true);
    // The comparison is with the neighbour nearer the middle of the chain. Turning back means a
    // smaller x on the right side and a larger one on the left.
    EXPECT_LT(rightBack.x, chain.table()[chain.table().size() - 2].x);
    EXPECT_GT(leftBack.x, chain.table()[1].x);
    EXPECT_EQ(chain.left().state, ChainEnd::headingBack);
    EXPECT_EQ(chain.right().state, ChainEnd::headingBack);
    for (const ChainRecord& record : chain.table())
        EXPECT_FALSE(record.reversed);
}

TEST_F(ChainTest, OpponentTurnsUpAfterAnEndThatWentUp)
{
    longRow();
    mine(6, 0, {315, -45}); // the right end goes up
    for (int value = 0; value < 5; ++value)
        opponent(value + 1, value, true);
    ASSERT_EQ(chain.left().state, ChainEnd::mayTurn);
    // The right end lies above the row, so the left one follows it up. Read from the left, the
    // chain comes down into the row, hence plus a quarter.
    const ChainRecord left = opponent(6, 5, true);
    EXPECT_NEAR(left.y, -across, tolerance);
    EXPECT_NEAR(left.rotation, quarter, tolerance);
}

TEST_F(ChainTest, ResumedChainGrowsToTheRight)
{
    struct Step {
        std::pair<int, int> stored;
        std::pair<int, int> read; // along the chain
        double x;
    };
    // 3:5, then a double across it, then 5:1 stored the other way round.
    const std::vector<Step> steps{
        {{3, 5}, {3, 5}, 0}, {{5, 5}, {5, 5}, across}, {{1, 5}, {5, 1}, 2 * across}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        int n1 = steps[i].stored.first;
        int n2 = steps[i].stored.second;
        const auto next = i + 1 < steps.size() ? std::optional(steps[i + 1].stored) : std::nullopt;
        const ChainRecord record = chain.resumedTarget(n1, n2, next);
        // The record is compared with the locals after the call, not with the stored pair, since
        // the call may leave them in the other order.
        EXPECT_EQ(std::pair(record.n1, record.n2), std::pair(n1, n2));
        EXPECT_EQ(Chain::leftToRight(record), steps[i].read);
        EXPECT_NEAR(record.x, steps[i].x, tolerance);
        chain.place(record);
    }
    EXPECT_EQ(chain.right().digit, 1);
    EXPECT_EQ(chain.left().digit, 3);
}

TEST_F(ChainTest, ResumedFirstTileFacesTheSecond)
{
    // The first tile keeps its order only if its second value is on the next tile: 5:3 before 3:1
    // stays, 3:5 becomes 5:3 so that 3 meets 3. With no next tile it stays as stored.
    struct Case {
        std::pair<int, int> first;
        std::optional<std::pair<int, int>> second;
        std::pair<int, int> read;
    };
    const std::vector<Case> cases{
        {{5, 3}, {{3, 1}}, {5, 3}}, {{3, 5}, {{3, 1}}, {5, 3}}, {{3, 5}, {{1, 3}}, {5, 3}},
        {{3, 5}, std::nullopt, {3, 5}},
        {{3, 5}, {{1, 2}}, {5, 3}}, // connects with neither value: turned anyway
    };
    for (const Case& c : cases) {
        int n1 = c.first.first;
        int n2 = c.first.second;
        // Nothing is placed, so the chain is still empty and each case is an opening tile.
        EXPECT_EQ(Chain::leftToRight(chain.resumedTarget(n1, n2, c.second)), c.read);
    }
}

TEST_F(ChainTest, ResumedChainTurnsDownThenBackAndLaysWhatDoesNotConnect)
{
    // Six tiles make the row up to x = 300, then 6:0 bends down, 0:2 continues and 2:4 turns back.
    const std::vector<std::pair<int, int>> stored{
        {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}, {0, 2}, {2, 4}};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        int n1 = stored[i].first;
        int n2 = stored[i].second;
        chain.place(chain.resumedTarget(n1, n2, i == 0 ? std::optional(stored[1]) : std::nullopt));
    }
    const auto& table = chain.table();
    expectAt(table[6], {315, across}, quarter);
    expectAt(table[7], {315, 105}, quarter);
    expectAt(table[8], {315 - across, 120}, std::numbers::pi);
    EXPECT_EQ(chain.left().digit, 0);

    // The right end shows 4, which 1:3 does not hold. It still gets a target and keeps its stored
    // order.
    int n1 = 1;
    int n2 = 3;
    const ChainRecord stray = chain.resumedTarget(n1, n2);
    EXPECT_EQ(Chain::leftToRight(stray), std::pair(1, 3));
}

TEST_F(ChainTest, ReplayNeverTurns)
{
    const std::vector<std::pair<int, int>> history{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}};
    for (std::size_t i = 0; i < history.size(); ++i) // the first one's side is ignored
        chain.place(chain.replayTarget(history[i].first, history[i].second, i == 0));
    // The end may turn, yet replay puts 6:0 at 360 and the next tile at 420, both in line.
    ASSERT_EQ(chain.right().state, ChainEnd::mayTurn);
    expectAt(chain.table().back(), {6 * 2 * domh, 0}, 0);
    const ChainRecord next = chain.replayTarget(0, 3, false);
    // 0 has to face the run and an unreversed record reads n2 first, so 0 is stored as n2.
    EXPECT_EQ(std::pair(next.n1, next.n2), std::pair(3, 0));
    expectAt(next, {chain.table().back().x + 2 * domh, 0}, 0);
    EXPECT_EQ(chain.replayTarget(1, 0, true).x, chain.left().inLine.x());
}

TEST_F(ChainTest, UndoRestoresBothEndsAsTheyWere)
{
    // The row stops one tile short of the turning length, so the next placement changes the left
    // end's state as well and undo has both ends to restore.
    opponent(0, 1);
    for (int value = 1; value < 5; ++value)
        opponent(value, value + 1);
    const ChainEnd left = chain.left();
    const ChainEnd right = chain.right();
    const auto table = chain.table();
    const Chain::Undo undo = chain.place(*chain.playerTarget(5, 6, {400, 0}));
    ASSERT_EQ(chain.right().state, ChainEnd::mayTurn);

    EXPECT_TRUE(chain.undo(undo));
    EXPECT_EQ(chain.table(), table);
    // Digits, anchors and layout states: the refused tile left no trace.
    EXPECT_EQ(chain.left(), left);
    EXPECT_EQ(chain.right(), right);

    // Used once, the record no longer lies at its end.
    EXPECT_FALSE(chain.undo(undo));
    EXPECT_EQ(chain.table(), table);
}

TEST_F(ChainTest, UndoOfTheFirstTileEmptiesTheChain)
{
    // Without a neighbour to fall back on, both ends must return to their default values.
    const Chain::Undo undo = chain.place(Chain::firstRecord(4, 4));
    EXPECT_TRUE(chain.undo(undo));
    EXPECT_TRUE(chain.empty());
    EXPECT_EQ(chain.left(), ChainEnd{});
    EXPECT_EQ(chain.right(), ChainEnd{});
}

TEST_F(ChainTest, UndoLeavesALaterTileAlone)
{
    opponent(1, 2);
    const Chain::Undo mineUndo = chain.place(*chain.playerTarget(2, 3, {100, 0}));
    opponent(3, 4);
    // 3:4 now lies beyond 2:3. Taking out the inner tile would break the join, so undo refuses and
    // changes nothing.
    EXPECT_FALSE(chain.undo(mineUndo));
    EXPECT_EQ(chain.table().size(), 3u);
    EXPECT_EQ(chain.right().digit, 4);
}

TEST_F(ChainTest, BadInputLeavesTheChainAsItWas)
{
    opponent(1, 2);
    const auto table = chain.table();
    const ChainEnd right = chain.right();

    // The record is spoiled after a valid target call, which shows that place checks the values
    // itself.
    ChainRecord outside = chain.opponentTarget(2, 3, false);
    outside.n1 = 7;
    EXPECT_THROW(chain.place(outside), std::invalid_argument);
    EXPECT_THROW(chain.opponentTarget(-1, 2, false), std::invalid_argument);
    EXPECT_THROW(chain.playerTarget(2, 7, {}), std::invalid_argument);
    EXPECT_THROW(chain.replayTarget(9, 2, false), std::invalid_argument);
    int n1 = 2;
    int n2 = 7;
    EXPECT_THROW(chain.resumedTarget(n1, n2), std::invalid_argument);
    EXPECT_EQ(n2, 7);
    EXPECT_EQ(chain.table(), table);
    EXPECT_EQ(chain.right(), right);

    Chain empty(domw, domh);
    // An opening tile opens both ends, so a record that sends it to the left is refused.
    ChainRecord leftFirst = Chain::firstRecord(1, 2);
    leftFirst.toLeft = true;
    EXPECT_THROW(empty.place(leftFirst), std::invalid_argument);
    EXPECT_TRUE(empty.empty());

    // The chain accepts the same double again and again, so this reaches the limit by count alone.
    Chain full(domw, domh);
    for (int i = 0; i < Chain::maxTiles; ++i)
        full.place(full.replayTarget(1, 1, false));
    EXPECT_THROW(full.place(full.replayTarget(1, 1, false)), std::invalid_argument);
    EXPECT_EQ(full.table().size(), static_cast<std::size_t>(Chain::maxTiles));
}

} // namespace
