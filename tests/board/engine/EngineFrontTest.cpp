/*
 * Drives a whole engine through its public calls and checks what surrounds the play: the scattered
 * boneyard, overlay texts, stored options, pausing, the exit button and a finished match. The
 * fixture's clock is advanced by hand, so time passes only when a test runs frames, and its host
 * records the callbacks. newMatch runs the intro to its end, so touches made after it reach a
 * board in play.
 */
#include "BoardFixture.h"

#include "board/art/BoardArt.h"

#include <QTemporaryDir>

namespace board::test {

namespace {

const std::vector<TileValue> hand{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 6}};

using EngineFront = BoardFixture;

std::vector<QPointF> boneyardAfterDeal(Engine& engine, std::int32_t seed)
{
    // No frame runs between the reset and the snapshot, so these are the positions as scattered.
    engine.reset(0, seed);
    Snapshot seen;
    engine.snapshot(seen);
    std::vector<QPointF> out;
    for (const auto& t : seen.boneyard)
        out.push_back(t.position);
    return out;
}

TEST_F(EngineFront, SameSeedScattersTheSameAndSeedZeroPicksOne)
{
    EXPECT_EQ(boneyardAfterDeal(engine, 321), boneyardAfterDeal(engine, 321));
    EXPECT_NE(boneyardAfterDeal(engine, 321), boneyardAfterDeal(engine, 322));
    // A picked seed lies below 1000: a scatter of one of those.
    const auto picked = boneyardAfterDeal(engine, 0);
    bool found = false;
    for (std::int32_t seed = 0; seed < 1000 && !found; ++seed)
        found = boneyardAfterDeal(engine, seed) == picked;
    EXPECT_TRUE(found);
}

TEST_F(EngineFront, OverlayTextsFollowTheLanguageOncePerRun)
{
    EXPECT_EQ(engine.lotTexts(), Engine::lotTextsEn());
    engine.language("");
    EXPECT_EQ(engine.lotTexts(), Engine::lotTextsEn()) << "no language yet: English";

    host.texts = {{"dominoLotTitle", "Lotterie"}, {"dominoLotClose", "Fermer"}};
    engine.language("fr_FR");
    EXPECT_EQ(engine.lotTexts()[0], "Lotterie");
    EXPECT_EQ(engine.lotTexts()[16], "Fermer");
    host.texts["dominoLotTitle"] = "Loterie";
    engine.language("fr_FR");
    EXPECT_EQ(engine.lotTexts()[0], "Lotterie") << "the active id changes nothing";

    // The title is missing now, and that alone makes the whole set English; the German close text
    // is not mixed in.
    host.texts = {{"dominoLotClose", "Schliessen"}};
    engine.language("de_DE");
    EXPECT_EQ(engine.lotTexts(), Engine::lotTextsEn()) << "an empty first text falls back";
    // Switching away matters: asking for the active id does nothing, so the second German call has
    // to be a real change to test the kept reading.
    engine.language("fr_FR");
    host.texts = {{"dominoLotTitle", "Lotterie"}};
    engine.language("de_DE");
    EXPECT_EQ(engine.lotTexts(), Engine::lotTextsEn()) << "read once per run";
    engine.language("fr_FR");
    EXPECT_EQ(engine.lotTexts()[0], "Lotterie") << "kept from its first reading";
    EXPECT_EQ(Engine::lotTextsNodes().size(), Engine::textCount);
}

TEST_F(EngineFront, OptionsKeepTheirDefaultBetweenRuns)
{
    QTemporaryDir dir;
    {
        Engine first(clock, &host, dir.path());
        EXPECT_EQ(first.getOption("currentTower", "0"), "0");
        first.setOption("currentStake", "3");
    }
    // The first engine is gone by now, so both values must come from the directory. The default of
    // 4 loses to the 0 that the first read stored.
    Engine second(clock, &host, dir.path());
    EXPECT_EQ(second.getOption("currentTower", "4"), "0") << "the default was written";
    EXPECT_EQ(second.getOption("currentStake", "1"), "3");
}

TEST_F(EngineFront, PauseEmptiesTheBoardAndCancelsCallBackInEveryMode)
{
    newMatch(hand, "PUT");
    engine.pause();
    // A second pause must be harmless.
    engine.pause();
    EXPECT_TRUE(engine.paused());
    Snapshot seen;
    EXPECT_FALSE(engine.snapshot(seen));
    EXPECT_FALSE(engine.animating());

    // Three modes here and one more round while paused make the four calls expected of each kind.
    for (int mode : {0, 1, 2}) {
        engine.reset(mode, 5);
        engine.lotteryCancel();
        engine.singleCancel();
    }
    engine.pause();
    engine.lotteryCancel();
    engine.singleCancel();
    EXPECT_EQ(host.lotteryCancels, 4);
    EXPECT_EQ(host.singleCancels, 4);

    newMatch(hand, "PUT");
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(look().hand.size(), 7u) << "a deal after a pause starts normally";
}

TEST_F(EngineFront, ExitButtonSurrendersOnlyInAMatchAndChangesNothing)
{
    BoardArt art;
    ASSERT_TRUE(art.load(":/board/board.svg", 1));
    // The button's place is read from the art, so the test follows it if the drawing changes.
    const QPointF exit = art.marker("exit_mc").rect.center();
    newMatch(hand, "PUT");
    engine.touchBegin(exit);
    engine.touchEnd(exit);
    EXPECT_EQ(host.surrenders, 1);
    EXPECT_EQ(look().hand.size(), 7u);
    EXPECT_FALSE(engine.paused());

    // The same touch in mode 1 must leave the count at 1.
    engine.reset(1, 5);
    engine.touchBegin(exit);
    engine.touchEnd(exit);
    EXPECT_EQ(host.surrenders, 1) << "no exit button outside a match";
}

TEST_F(EngineFront, FinishedMatchStaysAndAnIdleBoardWantsNoFrames)
{
    newMatch(hand, "PUT");
    engine.finish();
    // At 25 ms a frame this is 800 frames, ample time for anything still moving to settle.
    frames(20s);
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(look().hand.size(), 7u);
    EXPECT_TRUE(look().still);
    EXPECT_FALSE(engine.animating()) << "nothing moves, so no frame is needed";
    // The positions are taken before the drag, which needs both the tile's place and the right
    // end.
    const Snapshot before = look();
    drag(before.hand[1].position, before.rightEnd);
    EXPECT_EQ(host.puts.size(), 1u) << "still touchable after the end";
}

} // namespace

} // namespace board::test
