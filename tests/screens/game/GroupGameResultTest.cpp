/*
 * Follows a match result from the server's notice to the pop-up and on to what closing it does.
 * The result's match number decides the path: the running match's result acknowledges the notice,
 * returns to the lobby and enters a hall, while another match's result is only acknowledged. What
 * the player holds in chips then decides between the rooms and a promotion. Each case uses its own
 * notice number and clears old pop-ups first.
 */
#include "GameFixture.h"

#include "core/texts/SLocals.h"

namespace {

class ResultTest : public GameTest {
protected:
    // Null when no pop-up is selected or the selected one is of another class, so callers assert
    // before they use it.
    GroupGameResult* shown()
    {
        return dynamic_cast<GroupGameResult*>(SPopUps::getInstance().selectedItemObject());
    }
    /// Two halls known, the cheapest first, and the player in none.
    void halls()
    {
        SHalls::getInstance().acHalls().replaceAll(
            {std::make_shared<HallData>(2, 100), std::make_shared<HallData>(3, 500)});
        SHalls::getInstance().setState(SHalls::NO);
    }
    void money(int chips) { SLobby::getInstance().userInfo().setMoney(chips); }
    QString text(const char* key) { return SLocals::getInstance().text(key); }
};

} // namespace

TEST_F(ResultTest, TheTitleAndSoundFollowTheOutcomeOrTheBlock)
{
    struct Case {
        int status0, points0, status1, points1;
        const char* title;
        const char* sound;
    };
    // Status and points come in pairs, the opponent's first and the player's second. An opponent
    // status of 1 gives the block title, and the sound is then a win only if the player's status
    // is 1 too. Points do not decide it: 4 against 9 with statuses 1 and 0 still plays the losing
    // sound.
    const Case cases[] = {
        {0, 0, 2, 0, "popUpGameResultTitleWin", "win"},
        {2, 0, 0, 0, "popUpGameResultTitleLost", "loose"},
        {1, 5, 1, 5, "dominoFinBlock", "win"},
        {1, 4, 0, 9, "dominoFinBlock", "loose"},
        {1, 4, 2, 9, "dominoFinBlock", "loose"},
        {-1, 4, 1, 9, "popUpGameResultTitleWin", "win"},
        {0, 0, 0, 0, "popUpGameResultTitleDuce", "duce"},
    };
    int notice = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SPopUps::getInstance().removeAll();
        client.advance(1s);
        // Empties the record so that a clip found below was played for this case.
        clips().clear();
        gameResult(++notice, 77, row(rival, c.status0, 0, c.points0), row(self, c.status1, 0, c.points1));
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->labelTitle(), text(c.title));
        EXPECT_TRUE(clips().contains(c.sound));
        // The pop-up exists and has played its sound before it shows; only the delay makes it
        // visible.
        EXPECT_FALSE(shown()->visible());
        client.advance(GroupGameResult::visibleAfter);
        EXPECT_TRUE(shown()->visible());
    }
}

TEST_F(ResultTest, ClosingTheCurrentMatchsResultLeadsBackToTheRooms)
{
    struct Case {
        int chips;
        bool rooms;
    };
    int notice = 20;
    // The two sides of the limit with a cheapest hall of 100: 800 chips open the rooms at once,
    // 799 bring the promotion first.
    for (const Case& c : {Case{800, true}, Case{799, false}}) {
        SCOPED_TRACE(c.chips);
        SPopUps::getInstance().removeAll();
        halls();
        startMatch("PUT", 31);
        SGlobal::getInstance().setState(SGlobal::GAME);
        STables::getInstance().setState(STables::CREATED);
        money(c.chips);
        // SetUp runs once for both rounds, so the count is reset here for each.
        CountedRooms::made = 0;
        client.clearSent();
        gameResult(++notice, 31, row(rival, 0, -100), row(self, 1, 100));
        ASSERT_NE(shown(), nullptr);
        shown()->onClickOk();
        client.advance(1s);
        // The acknowledgement names the notice, 21 in the first round and 22 in the second, not
        // the match.
        EXPECT_EQ(client.last("notificationReceived").params, (QJsonArray{notice}));
        EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
        EXPECT_EQ(STables::getInstance().state(), STables::NO);
        // Hall 2 is the cheapest of the two known, and it is entered in both rounds, whichever
        // pop-up follows.
        EXPECT_EQ(client.last("enterHall").params, (QJsonArray{2}));
        EXPECT_EQ(CountedRooms::made, c.rooms ? 1 : 0);
        auto* promotion = dynamic_cast<MessageBox*>(SPopUps::getInstance().selectedItemObject());
        if (c.rooms)
            continue;
        ASSERT_NE(promotion, nullptr);
        EXPECT_EQ(promotion->text(), text("promo1Text"));
        EXPECT_EQ(promotion->fontSize(), GroupGameResult::promotionFontSize);
        // Turning the promotion down still leads to the rooms: the count goes from 0 to 1 only
        // now.
        promotion->cancel();
        client.advance(1s);
        EXPECT_EQ(CountedRooms::made, 1);
    }
}

TEST_F(ResultTest, AnotherMatchsResultOnlyAcknowledges)
{
    halls();
    startMatch("PUT", 31);
    SGlobal::getInstance().setState(SGlobal::GAME);
    client.clearSent();
    // The result names match 12 while match 31 is running, so closing it must not take the player
    // out of the game.
    gameResult(40, 12, row(rival, 0, 0), row(self, 1, 0));
    ASSERT_NE(shown(), nullptr);
    shown()->key(MessageBox::escapeKey);
    client.advance(1s);
    EXPECT_EQ(client.count("notificationReceived"), 1);
    EXPECT_EQ(client.count("enterHall"), 0);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::GAME);
    EXPECT_EQ(CountedRooms::made, 0);
}

TEST_F(ResultTest, AnAvatarTapClosesWithoutTheRoomsAndOnlyOnce)
{
    halls();
    startMatch("PUT", 31);
    money(5000);
    client.clearSent();
    gameResult(41, 31, row(rival, 0, 0), row(self, 1, 0));
    GroupGameResult* result = shown();
    ASSERT_NE(result, nullptr);
    // Three ways of closing in a row with no time between them. The first one settles the outcome,
    // and the later ones must not send a second notice or open the rooms.
    result->onClickAvatar0();
    result->onClickClose();
    result->close();
    client.advance(1s);
    EXPECT_EQ(client.count("notificationReceived"), 1);
    // The tap skips only the rooms pop-up; the hall is still entered and the state still goes to
    // the lobby.
    EXPECT_EQ(client.count("enterHall"), 1);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
    EXPECT_EQ(CountedRooms::made, 0);
}

TEST_F(ResultTest, TheWinPostNamesTheOpponentTheChipsAndThePoints)
{
    // The last two values of a row are chips and points, so the player's 150 and 21 must appear in
    // the post and the opponent's -150 and 3 must not.
    gameResult(42, 31, row(rival, 0, -150, 3), row(self, 1, 150, 21));
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->canPost());
    const QString chips = SLocals::getInstance().suffix("chip", 150);
    EXPECT_EQ(shown()->postMessage(), "Я выиграл игру с противником Rival и получил за это 150 " + chips);
    const QString points = SLocals::getInstance().suffix("point", 21);
    EXPECT_EQ(shown()->postDescription(), "You got 21 " + points + "! Play Tesselo and get the best score!");
    SPopUps::getInstance().removeAll();
    client.advance(1s);
    // Also a win by status, but with no chips gained: winning alone does not allow a post.
    gameResult(43, 31, row(rival, 0, 0), row(self, 1, 0));
    EXPECT_FALSE(shown()->canPost());
}
