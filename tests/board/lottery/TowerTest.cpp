/*
 * Checks the tower layouts and how a built tower behaves: it stands if left alone, keeps its
 * pieces on the stage, and lets its hung ball fall when pulled. engine.reset() builds the tower
 * after the one stored under "currentTower", so a test picks a layout by storing the one before
 * it. The pieces move as frames() runs the board on the manual clock.
 */
#include "LotteryFixture.h"

#include <cmath>

namespace board::test {

namespace {

using Tower = LotteryFixture;

// An untouched piece settles onto its neighbours by the solver's skins, a few units
// down a tall stack; one that topples travels far more.
constexpr double settle = 6; // units

TEST(TowerLayouts, EachHoldsOneBallAmongItsTiles)
{
    // One count for each layout, in the order of towers(), without the ball.
    const int tileCounts[] = {27, 28, 28, 28, 28};
    for (std::size_t i = 0; i < towers().size(); ++i) {
        int balls = 0;
        for (const TowerPiece& piece : towers()[i])
            balls += piece.kind != TowerPiece::tile;
        EXPECT_EQ(balls, 1) << "tower " << i;
        EXPECT_EQ(static_cast<int>(towers()[i].size()) - balls, tileCounts[i]) << "tower " << i;
    }
}

TEST_F(Tower, DealsTheTowersInTurnAndKeepsTheTurnAcrossRuns)
{
    std::vector<int> built;
    for (int i = 0; i < 6; ++i) {
        engine.reset(lotteryGame, 0);
        built.push_back(storedTower());
    }
    EXPECT_EQ(built, (std::vector<int>{1, 2, 3, 4, 0, 1}));

    // A second engine on the same folder goes on from the stored 1, so the turn outlives the
    // engine that wrote it.
    Engine again{clock, nullptr, dir.path()};
    again.setUp(1);
    again.reset(lotteryGame, 0);
    EXPECT_EQ(again.getOption("currentTower", "x"), "2");

    // Text that is no number counts as 0, so the tower after it is 1 and not 2.
    engine.setOption("currentTower", "junk");
    engine.reset(lotteryGame, 0);
    EXPECT_EQ(storedTower(), 1);
}

TEST_F(Tower, EveryTowerStandsUntouchedForTenSeconds)
{
    for (int layout = 0; layout < Lottery::towerCount; ++layout) {
        // reset() moves on by one, so the index before is stored; adding towerCount keeps it from
        // going negative: for layout 0 it is (0 + 5 - 1) % 5 = 4.
        engine.setOption(
            "currentTower", QString::number((layout + Lottery::towerCount - 1) % Lottery::towerCount));
        engine.reset(lotteryGame, 0);
        std::vector<QPointF> start;
        // The snapshot's tower has no ball, so it is left out here too and index i names one tile
        // in both lists.
        for (const TowerPiece& piece : towers()[static_cast<std::size_t>(layout)])
            if (piece.kind == TowerPiece::tile)
                start.emplace_back(piece.x, piece.y);
        frames(std::chrono::seconds(10));
        const Snapshot seen = look();
        ASSERT_EQ(seen.tower.size(), start.size());
        for (std::size_t i = 0; i < start.size(); ++i) {
            const QPointF moved = seen.tower[i].position - start[i];
            EXPECT_LT(std::hypot(moved.x(), moved.y()), settle) << "tower " << layout << " tile " << i;
        }
        const QPointF ball = lottery().counter()->position();
        EXPECT_GT(ball.y(), 0) << "tower " << layout;
        EXPECT_LT(ball.y(), World::stageHeight) << "tower " << layout;
        EXPECT_FALSE(engine.animating()) << "tower " << layout << " is still moving";
    }
}

TEST_F(Tower, NoFlungPieceLeavesTheBorder)
{
    open();
    // Every piece is thrown hard towards a wall, the floor or the sky in turn.
    const QPointF throws[] = {{-400, -300}, {400, -300}, {0, -600}, {600, 100}, {-600, 100}};
    for (int round = 0; round < Lottery::towerCount; ++round) {
        const Snapshot before = look();
        for (std::size_t i = 0; i < before.tower.size(); ++i) {
            // Looked up anew for each throw, since earlier throws may have moved this tile; before
            // only gives the count.
            const QPointF from = look().tower[i].position;
            const QPointF to = from + throws[(i + static_cast<std::size_t>(round)) % std::size(throws)];
            engine.touchBegin(from);
            // The touch moves in thirds with a frame after each, which gives a held piece time to
            // gain speed before it is let go.
            for (int step = 1; step <= 3; ++step) {
                engine.touchMove(from + (to - from) * (step / 3.0));
                frames(frameTime);
            }
            engine.touchEnd(to);
        }
        frames(std::chrono::seconds(3));
        for (const Snapshot::Tile& tile : look().tower) {
            EXPECT_GT(tile.position.x(), 0) << "round " << round << " tile " << tile.id;
            EXPECT_LT(tile.position.x(), World::stageWidth) << "round " << round << " tile " << tile.id;
            EXPECT_LT(tile.position.y(), World::stageHeight) << "round " << round << " tile " << tile.id;
        }
        const QPointF ball = lottery().counter()->position();
        EXPECT_GT(ball.x(), 0);
        EXPECT_LT(ball.x(), World::stageWidth);
        EXPECT_LT(ball.y(), World::stageHeight);
        engine.reset(lotteryGame, 0);
    }
}

TEST_F(Tower, AHungBallHangsUntilStruckAndThenFalls)
{
    open(); // a new store builds tower 1, whose ball hangs
    ASSERT_EQ(storedTower(), 1);
    frames(std::chrono::seconds(2));
    const QPointF hung = lottery().counter()->position();
    EXPECT_NEAR(hung.y(), 410, settle);

    // A hard pull downwards breaks the pin.
    engine.touchBegin(hung);
    // Four moves of 40 units, a frame apart, take the finger 160 below the hanging place.
    for (int step = 1; step <= 4; ++step) {
        engine.touchMove(hung + QPointF(0, 40 * step));
        frames(frameTime);
    }
    engine.touchEnd(hung + QPointF(0, 160));
    frames(std::chrono::seconds(3));
    const QPointF fallen = lottery().counter()->position();
    EXPECT_GT(fallen.y(), World::stageHeight - 50) << "the ball still hangs";

    // A ball let go of reveals nothing, even with the values in.
    engine.lottery({{1, 1}, {2, 3}, {4, 4}, {0, 5}, {6, 6}, {1, 2}, {3, 3}});
    // Play was pressed and the values are in, so letting go of a face-down tile here would count a
    // transition.
    tap(fallen);
    EXPECT_EQ(host.transitions, 0);
}

} // namespace

} // namespace board::test
