/*
 * Plays the lottery through its panel on the game screen and follows the chips: a paid play is
 * charged before the server answers, a refusal gives the price back, and a reply hands the tiles
 * to the board. While a play runs, the chip label is held apart from the real balance until the
 * lottery is over or refused. Each test opens the lottery before it plays, because that sets the
 * board and the free plays.
 */
#include "MiniGameFixture.h"

#include "board/lottery/Lottery.h"

namespace {

const QJsonArray drawn{QJsonArray{1, 1}, QJsonArray{0, 2}, QJsonArray{3, 3}, QJsonArray{4, 5},
    QJsonArray{6, 6}, QJsonArray{1, 2}, QJsonArray{0, 5}};

} // namespace

TEST_F(MiniGameTest, APlayIsPaidAtOnceOrFreeAndHoldsTheChipCount)
{
    struct Case {
        int free;
        const char* call;
        int charged;
    };
    // No free play means the paid call and a charge of 100; one free play means the other call and
    // no charge.
    for (const Case c : {Case{0, "playLottery", 100}, Case{1, "playFreeLottery", 0}}) {
        SCOPED_TRACE(c.call);
        // The last play's one-shot mute has worn off.
        client.advance(2s);
        setMoney(startMoney);
        openLottery(c.free);
        client.clearSent();
        clips().clear();
        board().lotteryPanel()->play();
        // No reply has been given at this point, so the charge and the sound checked below come
        // from the play itself.
        client.advance(0ms);
        EXPECT_EQ(client.count(c.call), 1);
        EXPECT_EQ(client.last(c.call).params, QJsonArray{});
        EXPECT_EQ(money(), startMoney - c.charged);
        EXPECT_EQ(screen().labelChipsNumber(), startMoney - c.charged);
        EXPECT_TRUE(clips().contains("startGame"));
        // The prize that the balance brings meanwhile waits for the tower.
        setMoney(5000);
        EXPECT_EQ(screen().labelChipsNumber(), startMoney - c.charged);
        // Ends the hold: the label goes from 900 in the paid case, or 1000 in the free one,
        // straight to 5000.
        screen().onLotteryOver(0);
        EXPECT_EQ(screen().labelChipsNumber(), 5000);
    }
}

TEST_F(MiniGameTest, TooFewChipsForAPlayCloseTheLotteryAndOpenTheShop)
{
    openLottery();
    // One chip short of the price, and set after the opening: the balance is checked when the play
    // is made.
    setMoney(99);
    client.clearSent();
    board().lotteryPanel()->play();
    client.advance(0ms);
    EXPECT_EQ(client.count("playLottery"), 0);
    EXPECT_EQ(global().state(), SGlobal::LOBBY);
    EXPECT_EQ(screen().frameRate(), GroupGame::idleFrameRate);
    EXPECT_TRUE(board().paused());
    EXPECT_EQ(CountedShop::made, 1);
    EXPECT_EQ(money(), 99);
}

TEST_F(MiniGameTest, TheReplyHandsTheTilesAndTheFreePlaysToTheBoard)
{
    openLottery();
    board().lotteryPanel()->play();
    // The reply's one free play makes the next play cost nothing, which currentPrice() shows
    // below.
    client.reply(client.last("playLottery"), QJsonObject{{"tiles", drawn}, {"money", 400}, {"free", 1}});
    client.advance(0ms);
    ASSERT_NE(board().lotteryState(), nullptr);
    EXPECT_FALSE(board().lotteryState()->waitingData());
    EXPECT_EQ(board().lotteryState()->currentPrice(), 0);
    EXPECT_EQ(SLottery::getInstance().money(), 400);
}

TEST_F(MiniGameTest, ARefusedPlayClosesTheLotteryAndGivesThePriceBack)
{
    for (const char* call : {"playLottery", "playFreeLottery"}) {
        SCOPED_TRACE(call);
        setMoney(startMoney);
        openLottery(QString(call) == "playFreeLottery");
        board().lotteryPanel()->play();
        // In the paid case the balance has gone from 1000 to 900 and must come back; in the free
        // case nothing was taken, so nothing may be added.
        client.refuse(client.last(call), 500);
        client.advance(0ms);
        EXPECT_EQ(global().state(), SGlobal::LOBBY);
        EXPECT_TRUE(board().paused());
        EXPECT_EQ(money(), startMoney);
        // The count is no longer held: it follows the balance again.
        setMoney(startMoney + 1);
        EXPECT_EQ(screen().labelChipsNumber(), startMoney + 1);
    }
}

TEST_F(MiniGameTest, TheResultSoundsFollowTheDoublesFound)
{
    struct Case {
        int doubles;
        const char* verdict;
        const char* chips;
    };
    for (const Case c : {Case{0, "loose", "minusmoney"}, Case{3, "win", "plusmoney"}}) {
        SCOPED_TRACE(c.doubles);
        // The last sounds of the chips have run out.
        client.advance(5s);
        clips().clear();
        screen().onLotteryOver(c.doubles);
        // Compares the whole list, so the verdict must come before the chips and no other clip may
        // play.
        EXPECT_EQ(clips(), (QStringList{c.verdict, c.chips}));
    }
}
