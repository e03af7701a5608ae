/*
 * Tests the profile as a queued pop-up, in a client that has no root screen. Opening goes through
 * the global entry point, which picks the registered pop-up class; the tests then answer the last
 * profile request and read the strips and figures. Because the queue shows an entry only after a
 * delay, open() advances the clock before looking for it.
 */
#include "screens/profile/GroupUserInfo.h"
#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"
#include "core/records/UserInfoKobb.h"
#include "screens/profile/ProfileFixture.h"

namespace {

/// A client without a root screen, as a pop-up variant serves one.
class ProfilePopUp : public PopUpsTest {
protected:
    ProfilePopUp()
    {
        CC& cc = CC::getInstance();
        cc.GroupUserInfo = PopUpClass::of<GroupUserInfo>();
        cc.GroupShop = PopUpClass::of<ShopStandIn>();
        login(7);
        // Drops the login traffic, so that later look-ups see only what a test caused.
        client.clearSent();
    }
    /// Pop-ups that left the queue go a turn later: they must go before the client.
    void TearDown() override { client.advance(1s); }

    GroupUserInfo* open(double uid = 12)
    {
        SGlobal::getInstance().showUserInfo(std::make_shared<UserInfoKobb>(uid, QStringLiteral("Ann")));
        client.advance(SPopUps::nextAfterRemoval);
        return shown<GroupUserInfo>();
    }
};

TEST_F(ProfilePopUp, ItAsksOnceShownAndFillsWithoutTheGameStatistics)
{
    GroupUserInfo* about = open();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->visible());
    client.reply(client.last("getUserInfo"),
        ProfileData::reply(12, ProfileData::many(ProfileData::achievement(1), 2),
            ProfileData::many(ProfileData::gift(20), 6)));
    EXPECT_TRUE(about->visible());
    EXPECT_EQ(about->ELO(), 1432);
    // The reply says 5 wins in 10 games. This variant does not take them over, so 0 and 1 are its
    // starting values.
    EXPECT_EQ(about->wins(), 0);
    EXPECT_EQ(about->games(), 1);
    EXPECT_EQ(ProfileData::runs(about->acAchievements()), "A2 -4");
    EXPECT_EQ(ProfileData::runs(about->acGifts()), "-1 G6 -1");
}

TEST_F(ProfilePopUp, StripsArePaddedToSix)
{
    struct Case {
        int gifts;
        QString runs;
    };
    // Six is the full strip here: 5 gifts get one empty cell, while 6 or more get one at each end.
    for (const Case& c : {Case{0, "-6"}, Case{5, "G5 -1"}, Case{6, "-1 G6 -1"}, Case{9, "-1 G9 -1"}}) {
        GroupUserInfo* about = open();
        client.reply(client.last("getUserInfo"),
            ProfileData::reply(12, {}, ProfileData::many(ProfileData::gift(20), c.gifts)));
        EXPECT_EQ(ProfileData::runs(about->acGifts()), c.runs) << c.gifts;
        // Each case must leave the queue, or the next open() would find the earlier pop-up still
        // on screen.
        about->onClickClose();
    }
}

TEST_F(ProfilePopUp, EscapeLeavesTheQueueWithTheCancelClick)
{
    GroupUserInfo* about = open();
    about->key(GroupUserInfo::escapeKey);
    EXPECT_EQ(clips().count("clickCancel"), 1);
    EXPECT_EQ(popUps().length(), 0);
    // Its reply, coming late, finds nobody waiting.
    client.reply(client.last("getUserInfo"), ProfileData::reply(12));
    EXPECT_FALSE(about->visible());
    client.advance(1s);
}

TEST_F(ProfilePopUp, AGiftCellClosesOnlyWhenChosen)
{
    GroupUserInfo* about = open();
    client.reply(client.last("getUserInfo"), ProfileData::reply(12));
    about->selectGift(-1);
    EXPECT_EQ(popUps().length(), 1) << "a cleared selection leaves it open";
    about->selectGift(2);
    client.advance(SPopUps::nextAfterRemoval);
    EXPECT_NE(shown<ShopStandIn>(), nullptr);
}

TEST_F(ProfilePopUp, AnArrowMovesAPageInWholeCellsWithinTheStrip)
{
    struct Case {
        double position;
        int cells;
        int direction;
        int target;
    };
    // A cell is 74 wide and a page is 5 cells, 370. The position is first rounded down to a whole
    // cell: 100 lies in cell 1, so right gives 6 * 74 = 444, and -30 counts as cell -1, giving 4 *
    // 74 = 296. Targets stay between 0 and (cells - 5) * 74, which is 1998 for 32 cells and 74 for
    // 6.
    for (const Case& c : {Case{0, 32, 1, 370}, Case{370, 32, -1, 0}, Case{100, 32, -1, 0},
             Case{100, 32, 1, 444}, Case{0, 6, 1, 74}, Case{2000, 32, 1, 1998}, Case{-30, 32, 1, 296}}) {
        EXPECT_EQ(GroupUserInfo::pageTarget(c.position, c.cells, c.direction), c.target)
            << c.position << " " << c.cells << " " << c.direction;
    }
}

} // namespace
