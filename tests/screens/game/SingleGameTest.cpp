/*
 * Runs the single game without any view, from the stake through the deal and the score to the
 * result. Starting checks the chips, sends startSingleGame and charges the bet; the server's
 * messages then drive the hand and the verdict. The result panel comes up after a delay, so
 * several tests step the clock to just before and just after it. Two more feed scores straight in
 * and check the target to reach and the height of the progress bar.
 */
#include "MiniGameFixture.h"

#include "board/Snapshot.h"

using board::TileValue;

TEST_F(MiniGameTest, TheStakeIsCheckedAgainstTheOwnChipsBeforeAnythingIsSent)
{
    struct Case {
        int bet;
        int chips;
        bool sent;
        bool closed;
    };
    // Having exactly the bet is enough: 500 with 500 is sent, 500 with 499 is not. Too few chips
    // close the game and open the shop, while a bet of 0 sends nothing and leaves the game open.
    for (const Case c : {Case{100, 1000, true, false}, Case{500, 500, true, false}, Case{0, 0, false, false},
             Case{500, 499, false, true}}) {
        SCOPED_TRACE(testing::Message() << "bet " << c.bet << " with " << c.chips);
        // Reopened for each case, since a case that ran short of chips has left for the lobby.
        openSingle();
        setMoney(c.chips);
        client.clearSent();
        CountedShop::made = 0;
        screen().onClickButtonOkSingle(c.bet);
        client.advance(0ms);
        EXPECT_EQ(client.count("startSingleGame"), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(client.last("startSingleGame").params, QJsonArray{c.bet});
        }
        EXPECT_EQ(global().state(), c.closed ? SGlobal::LOBBY : SGlobal::GAME);
        EXPECT_EQ(board().paused(), c.closed);
        EXPECT_EQ(CountedShop::made, c.closed ? 1 : 0);
        if (c.closed) {
            // The shop must open on its first tab.
            EXPECT_EQ(SProducts::getInstance().selectedIndexTab(), 0);
        }
    }
}

TEST_F(MiniGameTest, TheStartChargesTheBetAndDealsTheServersHand)
{
    playSingle();
    // The bet is taken at the start, before any result, from both the balance and the number on
    // screen.
    EXPECT_EQ(money(), startMoney - 100);
    EXPECT_EQ(screen().labelChipsNumber(), startMoney - 100);
    EXPECT_FALSE(game().lottery());
    // The tiles are dealt over time, so the hand is read after the dealing has had three seconds.
    frames(3s);
    EXPECT_EQ(hand(), (std::vector<TileValue>{{1, 2}, {3, 4}, {5, 6}, {0, 0}}));
    // The mini-games run no turn timers, whatever the board asks.
    for (int which : {0, 1}) {
        screen().startTimer(which);
        EXPECT_FALSE(timer(0).visible());
        EXPECT_FALSE(timer(1).visible());
    }
}

TEST_F(MiniGameTest, ARefusedStartClosesTheSingleGameAsItsCloseButtonDoes)
{
    openSingle();
    board().singlePanel()->play();
    // Refuses the very request that play() has just sent. The balance checked at the end shows
    // that no bet stays charged.
    client.refuse(client.last("startSingleGame"), 201);
    client.advance(0ms);
    EXPECT_EQ(global().state(), SGlobal::LOBBY);
    EXPECT_TRUE(board().paused());
    EXPECT_FALSE(board().singlePanel()->shown());
    EXPECT_EQ(money(), startMoney);
}

TEST_F(MiniGameTest, TheEndSoundFollowsTheServersVerdictNotTheBoneyard)
{
    // The verdict also goes into the first value, giving 41 and 40, so the two rounds send
    // different ones. The other values stay equal, and the sound can follow nothing but the
    // verdict.
    for (const auto& [result, sound] : {std::pair{1, "win"}, std::pair{0, "loose"}}) {
        SCOPED_TRACE(sound);
        playSingle();
        frames(3s);
        // Drops the sounds of the start and the deal, so the counts below cover the ending alone.
        clips().clear();
        client.message("singleGameResult", {result + 40, 0, 0, result, 250});
        // The panel is due between one and two seconds after the message, so it is checked on both
        // sides of that.
        frames(1s);
        EXPECT_FALSE(board().singlePanel()->shown());
        frames(1s);
        EXPECT_TRUE(board().singlePanel()->shown());
        EXPECT_EQ(board().singlePanel()->won(), result != 0);
        // 250 from the message plus the stake of 100.
        EXPECT_EQ(board().singlePanel()->resultValue(), "350");
        EXPECT_EQ(clips().count(sound), 1) << clips().join(' ').toStdString();
        EXPECT_EQ(clips().count(result ? "loose" : "win"), 0);
    }
}

TEST_F(MiniGameTest, ALostLinkBeforeTheResultPanelLeavesNoPanelOverTheLobby)
{
    playSingle();
    frames(3s);
    client.message("singleGameResult", {41, 0, 0, 1, 250});
    // Half a second is inside the wait before the panel, so the link drops while the panel is
    // still pending.
    client.advance(500ms);
    client.socket().hangUp();
    client.advance(0ms);
    ASSERT_EQ(global().state(), SGlobal::LOBBY);
    clips().clear();
    // Well past the moment the panel would have come up, had the lost link not cancelled it.
    client.advance(2s);
    EXPECT_FALSE(board().singlePanel()->shown());
    EXPECT_EQ(clips().count("win"), 0);
    // A result that comes while the board is paused does not reach it.
    client.message("singleGameResult", {42, 0, 0, 1, 250});
    client.advance(2s);
    EXPECT_FALSE(board().singlePanel()->shown());
}

TEST_F(MiniGameTest, TheThresholdMovesOneStepAReport)
{
    ASSERT_EQ(single().pointsToWin(), 50);
    struct Step {
        int score;
        int target;
    };
    // A jump past three steps moves the target by one; the next report moves it again.
    for (const Step s :
        {Step{20, 50}, Step{250, 100}, Step{250, 200}, Step{260, 400}, Step{500, 0}, Step{600, 0}}) {
        screen().updatePoints(s.score);
        EXPECT_EQ(single().points(), s.score);
        EXPECT_EQ(single().pointsToWin(), s.target) << "at " << s.score;
    }
}

TEST_F(MiniGameTest, TheProgressBarFillsWithTheScoreNeverShorterThanItsFoot)
{
    GroupSingleGameProgress& bar = *screen().groupSingleGameProgress();
    struct Case {
        int score;
        int height;
    };
    // Scores 0 and 10 both give 16, the shortest fill. Above that the height is not in proportion
    // to the score: 50 gives 36, but 100 gives 92.
    for (const Case c :
        {Case{0, 16}, Case{10, 16}, Case{50, 36}, Case{100, 92}, Case{400, 430}, Case{420, 450}}) {
        single().setPoints(c.score);
        EXPECT_EQ(bar.fillHeight(), c.height) << "at " << c.score;
    }
    const QVariantList steps = bar.steps();
    ASSERT_EQ(steps.size(), 4);
    EXPECT_EQ(steps.front().toMap().value("label").toString(), "x10");
    EXPECT_EQ(steps.front().toMap().value("height").toInt(), 225);
    // The score is still 420 from the last case, beyond the highest target of 400.
    EXPECT_TRUE(steps.back().toMap().value("reached").toBool());
}
