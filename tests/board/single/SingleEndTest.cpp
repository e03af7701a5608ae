/*
 * Follows a single game from its reported end to the result panel: the wait before it opens, the
 * sum it shows, and what a second end, a pause or a double tap does to it. Each test plays its way
 * to a resting hand with start(), ends the game through finishSingle and moves the clock by hand,
 * so the delay can be checked to within 50 ms.
 */
#include "SingleFixture.h"

namespace board::test {

namespace {

using SingleEnd = SingleFixture;

const std::vector<TileValue> hand{{6, 6}, {6, 1}, {1, 2}, {2, 3}};

TEST_F(SingleEnd, ResultPanelOpensAfterTheDelayWithTheStakePlusTheMoney)
{
    struct Case {
        int result;
        QString hostTitle;
        QString title;
        QString label;
    };
    // A title from the host is shown as it is; an empty one falls back to the board's own text, as
    // the winning case shows.
    const std::vector<Case> cases{
        {0, "Perdu", "Perdu", "Score bonus"},
        {1, "", "You win", "Your gain"},
    };
    for (const Case& c : cases) {
        host.overs.clear();
        host.texts["popUpSingleGameResultTitleLost"] = c.hostTitle;
        host.texts["popUpSingleGameResultTitleWin"] = c.hostTitle;
        engine.setOption("currentStake", "2");
        start(hand, {});
        // The boneyard's count is complete by now.
        frames(3s);
        engine.finishSingle(c.result, 50);
        // The panel is still closed at 1450 ms and open at 1500 ms, which pins the delay between
        // the two.
        frames(1450ms);
        EXPECT_FALSE(panel().shown());
        EXPECT_TRUE(host.overs.empty());
        frames(50ms);
        ASSERT_TRUE(panel().shown());
        EXPECT_TRUE(panel().result());
        EXPECT_EQ(panel().won(), c.result != 0);
        EXPECT_EQ(panel().title(), c.title);
        EXPECT_EQ(panel().resultLabel(), c.label);
        // Stake number 2 of 100, 500 and 1000 is 500; with the money of 50 that makes 550.
        EXPECT_EQ(panel().resultValue(), "550");
        EXPECT_EQ(panel().playLabel(), "Play again!");
        EXPECT_EQ(host.overs, std::vector<int>{21}) << "the landed boneyard";
        // Opens the mode anew for the next case; without it the stake panel, which start() plays
        // from, would stay away.
        engine.pause();
    }
}

TEST_F(SingleEnd, SecondEndWithinTheDelayOpensOnePanelWithItsValues)
{
    start(hand, {});
    engine.finishSingle(0, 10);
    frames(1s);
    engine.finishSingle(1, 20);
    // Now 1.6 s after the first end but only 0.6 s after the second: the wait counts from the
    // first, while the values are the second's, 100 + 20.
    frames(600ms);
    EXPECT_TRUE(panel().won());
    EXPECT_EQ(panel().resultValue(), "120");
    frames(3s);
    EXPECT_EQ(host.overs.size(), 1u);
}

TEST_F(SingleEnd, PauseDuringTheDelayOpensNoPanel)
{
    start(hand, {});
    engine.finishSingle(1, 20);
    frames(500ms);
    engine.pause();
    frames(3s);
    EXPECT_FALSE(panel().shown());
    EXPECT_TRUE(host.overs.empty());
}

TEST_F(SingleEnd, ResultPanelBlocksTheHandAndAQuickDoubleTapDealsAnew)
{
    start(hand, {});
    lay(0);
    engine.finishSingle(1, 20);
    frames(2s);
    ASSERT_TRUE(panel().shown());
    const std::size_t puts = host.puts.size();
    lay(0);
    EXPECT_EQ(host.puts.size(), puts) << "the panel takes the taps";

    // The first tap selects the third box, the second comes 200 ms later, within the double-tap
    // time, and bets its 1000. The 100 before it is start()'s own bet.
    panel().click(3);
    clock.advance(200ms);
    panel().click(3);
    EXPECT_EQ(host.bets, (std::vector<int>{100, 1000}));
    EXPECT_FALSE(panel().shown()) << "the next deal comes without the stake panel";
    const Snapshot seen = look();
    EXPECT_TRUE(seen.chain.empty());
    EXPECT_EQ(seen.boneyard.size(), 24u);
    EXPECT_EQ(seen.hand.size(), 4u);
    EXPECT_FALSE(seen.myTurn) << "until the new hand arrives";
}

} // namespace

} // namespace board::test
