/*
 * Checks the leaderboard screen without its view: the look chosen for a row, the tabs, and the
 * ways to the social login. Boards arrive as "setTop" messages, the screen offers them as tabs,
 * and a selected row may queue the login prompt. The chosen tab is kept outside the screen object,
 * so a newly opened screen takes it up again.
 */
#include "screens/tops/GroupTops.h"
#include "screens/tops/TopInviteCard.h"
#include "screens/tops/TopsText.h"

#include "core/popups/SPopUps.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "screens/shell/GroupMain.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "services/tops/TopsFixture.h"

namespace {

class Screen : public TopsTest {
protected:
    Screen() { GroupMain::getInstance(); }

    std::shared_ptr<GroupTops> open()
    {
        GroupMain::getInstance().showTops();
        auto screen = std::dynamic_pointer_cast<GroupTops>(GroupMain::getInstance().gPopUps().items().back());
        // A function that returns a value cannot use ASSERT, so a wrong pop-up is reported here
        // and null is handed back.
        EXPECT_TRUE(screen);
        return screen;
    }
    /// The login prompts queued; nothing else is queued in these tests.
    static int prompts()
    {
        SPopUps& popUps = SPopUps::getInstance();
        // The whole queue's length is returned, so a second prompt would show up as 2.
        return popUps.hasClass(PopUpClass::of<GPopUpLoginToFB>()) ? popUps.length() : 0;
    }
    const QStringList& clips() { return client.platform().audio_.clips; }
};

TEST_F(Screen, EachRowGetsTheLookOfItsBoard)
{
    struct Case {
        int topId;
        bool player;
        int money;
        const char* look;
    };
    // Without a player the row is an invitation whatever its board or amount. An amount of 0 does
    // the same on board 12, but not on the tournament luckers' board.
    const Case cases[] = {
        {-3, true, 5, "ItemRendererTopLucker"},
        {STops::TOURNAMENT_LUCKERS_TOP_ID, true, 0, "ItemRendererTopLucker"},
        {-5, true, 5, "ItemRendererTopGiver"},
        {-6, true, 5, "ItemRendererTopGiver"},
        {STops::ELO_TOP_ID, true, 1500, "ItemRendererTopELO"},
        {0, true, 5, "ItemRendererTop"},
        {STops::FRIENDS_TOP_ID, true, 5, "ItemRendererTop"},
        {12, true, 0, "ItemRendererTopInvite"},
        {STops::ELO_TOP_ID, false, 1500, "ItemRendererTopInvite"},
        {0, false, 5, "ItemRendererTopInvite"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupTops::lookOf(c.topId, c.player, c.money), QString::fromLatin1(c.look)) << c.topId;
    EXPECT_EQ(TopsText::placeText(3), QStringLiteral("3"));
    // Both a missing place and a place of 0 leave the text empty.
    EXPECT_EQ(TopsText::placeText(TopItem::NO_PLACE), QString());
    EXPECT_EQ(TopsText::placeText(0), QString());
    EXPECT_EQ(TopsText::moneyText(1234567), QStringLiteral("1,234,567"));
}

TEST_F(Screen, TabsFollowTheBoardsAndTheChoiceOutlivesTheScreen)
{
    auto screen = open();
    EXPECT_EQ(screen->selectedTab(), 0);
    // One tab is there from the start, so the new board is the second and has index 1.
    send("setTop", 0, rows(2));
    EXPECT_EQ(screen->acTops()->count(), 2);
    screen->selectTab(1);
    EXPECT_EQ(clips().count("click"), 1);
    EXPECT_EQ(screen->selectedTop()->id(), 0);

    screen->onClickClose();
    EXPECT_TRUE(GroupMain::getInstance().gPopUps().empty());
    screen = open();
    EXPECT_EQ(screen->selectedTab(), 1);
    // The board on screen taken away: no tab is chosen, its rows stay readable.
    send("setTop", 0);
    EXPECT_EQ(screen->selectedTab(), -1);
    // Two rows were sent, yet the board holds its full length: the remainder is filled up.
    EXPECT_EQ(screen->selectedTop()->acItems().count(), STops::LENGTH);
    // There is no tab 5, and asking for it leaves the selected board as it was.
    screen->selectTab(5);
    EXPECT_EQ(screen->selectedTop()->id(), 0);
}

TEST_F(Screen, TheFriendsBoardOffersTheSocialLoginOnce)
{
    auto screen = open();
    screen->selectRow(2);
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(clips().count("click"), 1);
    // Row 3 is a new choice and clicks, but a prompt is already queued. The repeat neither clicks
    // nor prompts.
    screen->selectRow(3);
    screen->selectRow(3);
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(clips().count("click"), 2) << "the same row again is no new choice";

    send("setTop", 0, rows(2));
    screen->selectTab(1);
    // The earlier prompt is cleared away, so a count of 0 means that a row on an ordinary board
    // queues none.
    SPopUps::getInstance().removeAll();
    screen->selectRow(0);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(Screen, AnInviteTapLeavesTheLeaderboardsForTheInvitation)
{
    open();
    // The card is made on its own and knows nothing of the open screen, so its tap has to close
    // the leaderboards through the shared root screen.
    TopInviteCard card;
    card.invite();
    EXPECT_TRUE(GroupMain::getInstance().gPopUps().empty());
    EXPECT_EQ(prompts(), 1) << "before the social login the login is offered";
}

} // namespace
