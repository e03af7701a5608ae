#include "BoardFixture.h"

#include "board/art/BoardArt.h"

namespace board::test {

namespace {

const std::vector<TileValue> hand{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 6}};

using Hints = BoardFixture;

TEST_F(Hints, TimedHintsComeFromTenSecondsEveryFiveOnlyInMyTurnAndNotDuringADrag)
{
    newMatch(hand, "WAIT");
    engine.state2("PUT");
    frames(9900ms);
    EXPECT_EQ(host.hints, 0);
    frames(100ms);
    EXPECT_EQ(host.hints, 1) << "at 10 s";
    frames(5s);
    EXPECT_EQ(host.hints, 2) << "at 15 s";
    frames(5s);
    EXPECT_EQ(host.hints, 3) << "at 20 s";

    engine.state2("WAIT");
    frames(30s);
    EXPECT_EQ(host.hints, 3) << "none in the opponent's turn";

    engine.state2("PUT");
    const QPointF tile = look().hand[0].position;
    engine.touchBegin(tile);
    frames(30s);
    EXPECT_EQ(host.hints, 3) << "none while a tile is dragged";
    engine.touchEnd(tile);

    engine.finish();
    engine.state2("PUT");
    frames(30s);
    EXPECT_EQ(host.hints, 8) << "a turn switch after the match's end starts them again";
}

TEST_F(Hints, LastDealsTimedTurnBringsNoHintIntoTheNextIntro)
{
    for (const bool paused : {false, true}) {
        newMatch(hand, "PUT");
        // A second short of the first timed hint, counted from the turn switch.
        frames(8s);
        const int before = host.hints;
        if (paused)
            engine.pause();
        engine.reset(0, 77);
        engine.tiles(hand);
        engine.state("PUT");
        for (Clock::Ms t{0}; engine.waiting() && t < 6s; t += frameTime)
            frames(frameTime);
        EXPECT_EQ(host.hints, before) << (paused ? "after a pause" : "after a reset");
    }
}

TEST_F(Hints, DrawingTurnPointsAtTheBoneyard)
{
    newMatch(hand, "PULL");
    engine.state2("PULL");
    frames(10s);
    EXPECT_EQ(host.hints, 1);
}

TEST_F(Hints, BestTileBouncesAndABouncingOneIsLeftAlone)
{
    BoardArt art;
    ASSERT_TRUE(art.load(":/board/board.svg", 1));
    struct Case {
        std::vector<TileValue> table;
        std::vector<TileValue> hand;
        int bounces;
    };
    const std::vector<Case> cases{
        {{{3, 5}}, {{3, 1}, {5, 6}, {6, 6}}, 1}, // the largest sum that fits
        {{{3, 5}}, {{3, 4}, {2, 5}}, 0}, // a later tile needs a strictly larger sum
        {{}, {{2, 2}, {1, 6}, {4, 4}}, 2}, // on an empty table, the largest double
        {{}, {{1, 6}, {3, 4}}, 0}, // without a double, the largest sum, the earlier first
    };
    for (const Case& c : cases) {
        SavedMatch saved;
        saved.seed = 9;
        saved.playerState = "WAIT";
        saved.table = c.table;
        saved.hand = c.hand;
        saved.opponentHandSize = 7;
        resume(saved);
        frames(2s);
        engine.state2("PUT");
        frames(10100ms);
        const Snapshot seen = look();
        for (int i = 0; i < static_cast<int>(seen.hand.size()); ++i)
            EXPECT_EQ(seen.hand[i].position.y() < art.metrics().domy2 - 5, i == c.bounces)
                << "tile " << i << " of case " << c.bounces;

        // Touching the boneyard out of turn asks for the same hint; while its tile
        // still bounces, a second one does nothing and is not reported.
        frames(3s);
        const int before = host.hints;
        const QPointF pot = look().boneyard.front().position;
        engine.touchBegin(pot);
        engine.touchEnd(pot);
        engine.touchBegin(pot);
        engine.touchEnd(pot);
        EXPECT_EQ(host.hints, before + 1);
    }
}

} // namespace

} // namespace board::test
