/*
 * Tests the stake panel that opens the single game: the stakes and gains it lists, the stored
 * choice, taps and pointer looks, and the ways out through play, close or a refused bet. Taps go
 * straight to the panel and the clock is moved between them, as only their spacing tells a
 * selection from a bet. Bets and cancels end up in the host, which pauses the engine from inside
 * its own callback when the mode closes.
 */
#include "SingleFixture.h"

namespace board::test {

namespace {

using SingleStakes = SingleFixture;

using Look = QStringList;

TEST_F(SingleStakes, FirstOpeningShowsTheStoredStakeAmongTheHostsStakesAndGains)
{
    engine.setOption("currentStake", "3");
    open();
    ASSERT_TRUE(panel().shown());
    EXPECT_FALSE(panel().result());
    EXPECT_EQ(panel().title(), "Single game");
    EXPECT_EQ(panel().heading(), "Goal: to make a combination");
    EXPECT_EQ(panel().playLabel(), "Play!");
    EXPECT_EQ(panel().stakes(), (QStringList{"100", "500", "1000"}));
    // The last step is 5, so 100 becomes 500. The steps before it don't show in the gains.
    EXPECT_EQ(panel().gains(), (QStringList{"500", "2500", "5000"})) << "each stake times the last step";
    // Stakes are numbered from 1, so the stored 3 means 1000.
    EXPECT_EQ(panel().selected(), 3);
    EXPECT_EQ(panel().looks(), (Look{"dimmed", "dimmed", "plain"}));
}

// Numbers just outside 1 to 3 and text that is no number all fall back to 1, and the correction is
// written to the option as well.
TEST_F(SingleStakes, StoredValueThatIsNoStakeNumberSelectsTheFirst)
{
    for (const QString stored : {"0", "4", "two"}) {
        engine.setOption("currentStake", stored);
        open();
        EXPECT_EQ(panel().selected(), 1) << stored.toStdString();
        EXPECT_EQ(engine.getOption("currentStake", ""), "1");
    }
}

TEST_F(SingleStakes, OnlyAQuickSecondTapOnTheSelectedBoxPlays)
{
    struct Tap {
        int box;
        Clock::Ms after;
    };
    struct Case {
        const char* what;
        std::vector<Tap> taps;
        std::vector<int> bets;
    };
    // The limit is exclusive: 599 ms plays and 600 ms doesn't. Both taps must hit the same box, so
    // moving quickly from box 1 to box 2 only changes the selection.
    const std::vector<Case> cases{
        {"one tap on a dimmed box only selects it", {{2, 1s}}, {}},
        {"a second tap within 600 ms plays its stake", {{2, 1s}, {2, 599ms}}, {500}},
        {"a second tap later only keeps it", {{2, 1s}, {2, 600ms}}, {}},
        {"a quick tap on another box plays nothing", {{1, 1s}, {2, 100ms}}, {}},
        {"the third box plays its own stake", {{3, 1s}, {3, 10ms}}, {1000}},
    };
    for (const Case& c : cases) {
        host.bets.clear();
        engine.setOption("currentStake", "1");
        open();
        for (const Tap& tap : c.taps) {
            clock.advance(tap.after);
            panel().click(tap.box);
        }
        EXPECT_EQ(host.bets, c.bets) << c.what;
        EXPECT_EQ(panel().shown(), c.bets.empty()) << c.what;
        // The choice is stored by the tap itself, whether or not a bet follows.
        EXPECT_EQ(engine.getOption("currentStake", ""), QString::number(c.taps.back().box))
            << c.what << ": stored at once";
        // The next case needs the stake panel again, and only a new opening of the mode brings it.
        engine.pause();
    }
}

TEST_F(SingleStakes, TappedBoxIsLitAndThePointerLightsAndDimsBoxes)
{
    open();
    panel().click(2);
    EXPECT_EQ(panel().selected(), 2);
    // The pointer is over the box it tapped, so the selected box is lit; once the pointer leaves
    // it turns plain, not dimmed. An unselected box under the pointer is dimmedLit instead.
    EXPECT_EQ(panel().looks(), (Look{"dimmed", "lit", "dimmed"}));
    panel().out(2);
    panel().over(3);
    EXPECT_EQ(panel().looks(), (Look{"dimmed", "plain", "dimmedLit"}));
    panel().out(3);
    panel().over(2);
    EXPECT_EQ(panel().looks(), (Look{"dimmed", "lit", "dimmed"}));
}

TEST_F(SingleStakes, PlayUsesTheOpeningsDealAndCloseLeavesThroughTheHost)
{
    open();
    const Snapshot dealt = look();
    panel().play();
    EXPECT_EQ(host.bets, std::vector<int>{100});
    EXPECT_FALSE(panel().shown());
    // Play keeps the tiles dealt behind the panel.
    EXPECT_EQ(look().boneyard.size(), dealt.boneyard.size()) << "no new deal";

    open();
    EXPECT_FALSE(panel().shown()) << "later deals of an opening come without the panel";
    engine.pause();
    open();
    ASSERT_TRUE(panel().shown()) << "a pause opens the mode anew";
    // Closing only tells the host; it is the host's cancel callback that pauses the engine.
    panel().close();
    EXPECT_EQ(host.singleCancels, 1);
    EXPECT_TRUE(engine.paused());
    EXPECT_FALSE(panel().shown());
}

TEST_F(SingleStakes, BetTheHostRefusesLeavesTheBoardPausedAndEmpty)
{
    host.refuseBet = true;
    open();
    // The refusal happens inside play(): the host records the bet, cancels and pauses the engine
    // before the call returns, so the board must cope with being paused halfway through.
    panel().play();
    EXPECT_TRUE(engine.paused());
    Snapshot seen;
    // A paused board has no snapshot to give, which is why this asks the engine directly and not
    // through look().
    EXPECT_FALSE(engine.snapshot(seen));
    host.refuseBet = false;
    open();
    EXPECT_TRUE(panel().shown()) << "the next opening starts with the stake panel";
}

} // namespace

} // namespace board::test
