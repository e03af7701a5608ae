/*
 * Checks the lottery's price, free plays and prizes as the server announces them, and what a
 * refused play leaves behind. play() imitates the game screen by taking the price off the balance
 * and then sending the call, and the test answers that call with a reply or a refusal. The balance
 * starts at 1000 in each test, so a missing refund shows at once.
 */
#include "MatchFixture.h"

#include "core/popups/SNotifications.h"
#include "services/match/SLottery.h"

namespace {

class LotteryTest : public MatchTest {
protected:
    void SetUp() override
    {
        // The base class logs in first; the balance is set last so that the login cannot overwrite
        // it.
        MatchTest::SetUp();
        SLottery::getInstance();
        SLobby::getInstance().userInfo().setMoney(1000);
    }
    SLottery& lottery() { return SLottery::getInstance(); }
    int balance() { return SLobby::getInstance().userInfo().money(); }

    /// Sends a play as the game screen does, the price taken off first.
    SentCall play(const QString& method, int price)
    {
        // Taken off before the call goes out, since a refusal is expected to add the same amount
        // back.
        SLobby::getInstance().userInfo().setMoney(balance() - price);
        link().call(method);
        return client.last(method);
    }
};

TEST_F(LotteryTest, TheAnnouncementNeedsAPriceAndAFieldAfterIt)
{
    // One value is not enough, so the bet stays 0; with a second one, even 0, the 100 is stored.
    client.message("setLottery", {100});
    EXPECT_EQ(lottery().bet(), 0);
    client.message("setLottery", {100, 0});
    EXPECT_EQ(lottery().bet(), 100);
}

TEST_F(LotteryTest, TheFreePlaysFollowTheServer)
{
    client.message("haveFreeLottery", {3});
    EXPECT_EQ(lottery().freeLottery(), 3);
    // Zero must be stored like any other number and not be taken for a missing value.
    client.message("haveFreeLottery", {0});
    EXPECT_EQ(lottery().freeLottery(), 0);
}

TEST_F(LotteryTest, AGoodPlayStoresItsPrizeTilesAndFreePlaysLeft)
{
    client.message("haveFreeLottery", {1});
    const QJsonArray tiles{QJsonArray{1, 1}, QJsonArray{2, 3}};
    for (const char* method : {"playFreeLottery", "playLottery"}) {
        client.reply(play(method, 0), QJsonObject{{"tiles", tiles}, {"money", 125}, {"free", 0}});
        EXPECT_EQ(lottery().money(), 125) << method;
        EXPECT_EQ(lottery().tiles(), tiles);
        EXPECT_EQ(lottery().freeLottery(), 0);
        // Cleared so that the second method has to store the 125 itself.
        lottery().setMoney(0);
    }
}

TEST_F(LotteryTest, ARefusedPlayChangesNothingAndGivesThePriceBack)
{
    client.message("haveFreeLottery", {2});
    struct Case {
        const char* method;
        int price;
    };
    // The paid play must get its price back to reach 1000 again, while the free one must not be
    // given anything.
    for (const Case& c : {Case{"playLottery", SLottery::playPrice}, Case{"playFreeLottery", 0}}) {
        client.refuse(play(c.method, c.price), 201);
        EXPECT_EQ(balance(), 1000) << c.method;
        EXPECT_EQ(lottery().freeLottery(), 2);
        EXPECT_TRUE(lottery().tiles().isEmpty());
    }
}

TEST_F(LotteryTest, AVipBonusIsAcknowledgedOnArrivalAndGivesNoFreePlay)
{
    client.message("haveFreeLottery", {1});
    // The bonus service has shown it before this hears of it.
    SNotifications::getInstance().show(55);
    // Drops the calls sent so far, so the acknowledgement found below belongs to this message.
    client.clearSent();
    client.message("vipBonus", {55, 0, 3, 2});
    EXPECT_EQ(client.last("notificationReceived").params, QJsonArray{55});
    // Still the 1 from the start: neither number after the notice id and the 0 is added to the
    // free plays.
    EXPECT_EQ(lottery().freeLottery(), 1);
}

} // namespace
