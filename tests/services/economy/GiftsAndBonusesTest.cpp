/*
 * Plays server messages about gifts and bonuses into a logged-in client and checks what the player
 * sees and what is answered back. The fixture brings up the services and the game screen, be()
 * puts the player in a place, and helpers send a notice. A test then advances the client's clock
 * so that queued pop-ups can show, and reads the pop-up queue, the small note of the game screen
 * and the notificationReceived calls. Since a repeated notice id is treated as already seen, the
 * tests give each new notice a fresh id.
 */
#include "core/global/SGlobal.h"
#include "core/popups/MessageBox.h"
#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "screens/bonuses/GroupHaveVisitBonus.h"
#include "screens/bonuses/GroupVisitBonus.h"
#include "screens/game/GroupGame.h"
#include "screens/gifts/GiftNote.h"
#include "screens/gifts/GroupGiftPurchased.h"
#include "screens/gifts/GroupGiftReceived.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "services/economy/SBonuses.h"
#include "services/economy/SGifts.h"
#include "services/economy/SProducts.h"
#include "services/match/SGame.h"

#include <QRegularExpression>

namespace {

// Where the player is when a notice arrives; Match is the two-player game, while Single and
// Lottery are the mini-games.
enum class Where { Lobby, Match, Single, Lottery };

class GiftsAndBonuses : public PopUpsTest {
protected:
    // The classes are registered in CC first because the tests read them back from there for
    // queued(). The two services are created before login(), so they exist by the time the first
    // message arrives. Each test starts in the lobby.
    GiftsAndBonuses()
    {
        CC& cc = CC::getInstance();
        cc.GroupGiftReceived = PopUpClass::of<GroupGiftReceived>();
        cc.GroupGiftPurchased = PopUpClass::of<GroupGiftPurchased>();
        cc.GroupVisitBonus = PopUpClass::of<GroupVisitBonus>();
        cc.GroupHaveVisitBonus = PopUpClass::of<GroupHaveVisitBonus>();
        cc.GroupPopUp = PopUpClass::of<GroupPopUp>();
        SBonuses::getInstance();
        SGifts::getInstance();
        GroupGame::getInstance().initialize();
        login();
        be(Where::Lobby);
    }

    // Turns a place into the flags of SGame and the state of SGlobal. Single sets both the single
    // and the lottery flag, Lottery sets only the lottery flag, and Match is the GAME state with
    // both clear. Both flags are written on each call, so nothing is left over from an earlier
    // place.
    static void be(Where where)
    {
        SGame& game = SGame::getInstance();
        game.setSingle(where == Where::Single);
        game.setLottery(where == Where::Single || where == Where::Lottery);
        SGlobal::getInstance().setState(where == Where::Lobby ? SGlobal::LOBBY : SGlobal::GAME);
    }
    // Counts the calls whose whole parameter list is this one id. The comparison adds 1 for a
    // match and 0 otherwise, so a call with further parameters would not be counted.
    int acknowledged(qint32 id) const
    {
        int n = 0;
        for (const QJsonArray& params : sentParams(QStringLiteral("notificationReceived")))
            n += params == QJsonArray{id};
        return n;
    }
    // The giver is a double because a user id may need more than 32 bits. The last parameter joins
    // two addresses with a question mark, the product's picture and the picture for a post.
    void received(qint32 id, double giver = 41, const QString& name = QStringLiteral("Marisol"))
    {
        client.message(QStringLiteral("giftReceived"),
            {id, 0, giver, name, QStringLiteral("http://127.0.0.1/p.png"), 0, 0, QStringLiteral("Rose"),
                QStringLiteral("http://127.0.0.1/rose.png?http://127.0.0.1/post.png")});
    }
    // Unlike received(), this sends a picture address without a second one for a post.
    void presented(qint32 id)
    {
        client.message(QStringLiteral("giftPresented"),
            {id, 0, 0, 0, 0, QStringLiteral("Cake"), QStringLiteral("http://127.0.0.1/cake.png"), 52.0,
                QStringLiteral("Nana"), QString()});
    }
    // The cast yields null when the slot is empty or holds another kind of pop-up, so a null
    // result means that no gift note is showing.
    GiftNote* note() { return qobject_cast<GiftNote*>(GroupGame::getInstance().groupPopUpsSmall()); }
    // hasClass() answers yes or no, so 1 means that the class is present, not that exactly one is
    // there.
    int queued(const PopUpClass& cls) { return popUps().hasClass(cls) ? 1 : 0; }
    // Builds the rewards of n days, rising by scale: days(3) is 100, 200, 300 and days(3, 1) is 1,
    // 2, 3. With n = 0 the list is empty.
    static QJsonArray days(int n, int scale = 100)
    {
        QJsonArray out;
        for (int i = 1; i <= n; ++i)
            out.append(i * scale);
        return out;
    }
    // Sends the full eight parameters. Passing different values for chipDays and lotteryDays makes
    // the two reward lists disagree in length.
    void visitBonus(qint32 id, int day, int chipDays = 7, int lotteryDays = 7)
    {
        client.message(
            QStringLiteral("visitBonus"), {id, 0, day, days(chipDays), days(lotteryDays, 1), 0, 2, 400});
    }
    /// Before the social login a post offers the login instead.
    bool posted() { return popUps().hasClass(PopUpClass::of<GPopUpLoginToFB>()); }
    // A placeholder is an underscore followed by a letter, as in _numFreeGames; one still in the
    // text was never replaced.
    static bool filledIn(const QString& text) { return !text.contains(QRegularExpression("_[a-zA-Z]")); }
};

// Each case delivers the same id twice. In the lobby a pop-up must show and no note; in any of the
// games it is the other way round. Only a note about a received gift can be tapped.
TEST_F(GiftsAndBonuses, EveryGiftNoticeShowsOnceAndIsAcknowledgedOnce)
{
    struct Case {
        const char* what;
        Where where;
        bool received;
        bool popUp;
    };
    const Case cases[] = {
        {"received in the lobby", Where::Lobby, true, true},
        {"sent in the lobby", Where::Lobby, false, true},
        {"received in a match", Where::Match, true, false},
        {"sent in a match", Where::Match, false, false},
        {"received in the single game", Where::Single, true, false},
        {"sent in the lottery", Where::Lottery, false, false},
    };
    qint32 id = 300;
    for (const Case& c : cases) {
        // The queue and the small note slot are emptied separately, or a note from the case before
        // would be taken for this one's.
        popUps().removeAll();
        GroupGame::getInstance().emptyPopUpsSmall();
        be(c.where);
        ++id;
        for (int delivery = 0; delivery < 2; ++delivery)
            c.received ? received(id) : presented(id);
        client.advance(1s);
        const PopUpClass& cls
            = c.received ? CC::getInstance().GroupGiftReceived : CC::getInstance().GroupGiftPurchased;
        EXPECT_EQ(queued(cls), c.popUp ? 1 : 0) << c.what;
        EXPECT_EQ(note() != nullptr, !c.popUp) << c.what;
        if (note()) {
            EXPECT_EQ(note()->tappable(), c.received) << c.what;
        }
        // GiftPopUp matches both gift classes. The pop-up is closed before the acknowledgements
        // are counted, so one sent on arrival and another on closing would add up to 2 and fail.
        if (auto* gift = shown<GiftPopUp>()) {
            EXPECT_EQ(gift->notificationId(), id) << c.what;
            gift->onClickClose();
        }
        EXPECT_EQ(acknowledged(id), 1) << c.what;
    }
}

TEST_F(GiftsAndBonuses, APopUpIsFilledFromItsMessage)
{
    received(7);
    client.advance(1s);
    auto* gift = shown<GroupGiftReceived>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->userInfo()->uid(), 41);
    EXPECT_EQ(gift->productDescription(), QStringLiteral("Rose"));
    EXPECT_EQ(gift->text(), QStringLiteral("You received Rose from Marisol"));
    // The first pop-up must go, or the second would wait behind it and shown() would not find it.
    popUps().removeAll();
    presented(8);
    client.advance(1s);
    auto* sent = shown<GroupGiftPurchased>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->userInfo()->name(), QStringLiteral("Nana"));
    EXPECT_EQ(sent->productDescription(), QStringLiteral("Cake")) << "a plain name stays as it is";
    EXPECT_TRUE(filledIn(sent->text()));
}

// One lobby pop-up is showing and the other is waiting when the match gift arrives. Both must go
// while that message is handled, as the clock is not advanced before the check. Their ids still
// count as acknowledged, once each.
TEST_F(GiftsAndBonuses, AGiftInAMatchClosesTheQueuedGiftPopUps)
{
    received(10);
    presented(11);
    client.advance(1s);
    be(Where::Match);
    received(12);
    EXPECT_EQ(queued(CC::getInstance().GroupGiftReceived) + queued(CC::getInstance().GroupGiftPurchased), 0);
    for (qint32 id : {10, 11, 12})
        EXPECT_EQ(acknowledged(id), 1) << id;
}

// The first note comes at 0 s and the second at 10 s. At 16 s the first one's 15 s are over, yet
// the second must still be there. At 26 s its own time, which ended at 25 s, has passed.
TEST_F(GiftsAndBonuses, ANewerNoteReplacesTheOldAndOutlivesItsClosing)
{
    be(Where::Match);
    received(20);
    client.advance(10s);
    GiftNote* first = note();
    presented(21);
    GiftNote* second = note();
    ASSERT_NE(first, second);
    client.advance(6s);
    EXPECT_EQ(note(), second) << "the replaced note's closing no longer comes";
    client.advance(10s);
    EXPECT_EQ(note(), nullptr) << "the newer one closes 15 s after it came";
}

// A tap removes the note in each case, but leads to the gifts tab only in a two-player match and
// only when the giver's id is not 0. A tab of -1 stands for no move to the gifts tab.
TEST_F(GiftsAndBonuses, TappingTheReceivedNoteGivesBackOnlyInAMatch)
{
    struct Case {
        Where where;
        double giver;
        int tab;
    };
    const Case cases[] = {
        {Where::Match, 41, SProducts::giftsTab},
        {Where::Single, 41, -1},
        {Where::Lottery, 41, -1},
        {Where::Match, 0, -1},
    };
    qint32 id = 30;
    for (const Case& c : cases) {
        // Starts from another tab, so that finding the gifts tab selected afterwards can only be
        // the work of the tap.
        SProducts::getInstance().showShop(SProducts::chipsTab);
        popUps().removeAll();
        be(c.where);
        received(++id, c.giver);
        ASSERT_TRUE(note());
        note()->onClick();
        EXPECT_EQ(note(), nullptr);
        EXPECT_EQ(SProducts::getInstance().selectedTab() == SProducts::giftsTab, c.tab == SProducts::giftsTab)
            << int(c.where) << " " << c.giver;
        client.advance(1s);
    }
}

// Both ways of cancelling play clickCancel, while Enter and the post button play click and post.
// Without a picture there is nothing to post, so Enter only closes. A post shows itself as the
// login pop-up, because the fixture has no social login.
TEST_F(GiftsAndBonuses, TheGiftPopUpsControls)
{
    struct Case {
        const char* what;
        std::function<void(GiftPopUp&)> act;
        QString icon;
        const char* clip;
        bool posts;
    };
    const QString icon = QStringLiteral("http://127.0.0.1/rose.png");
    const Case cases[] = {
        {"close button", [](GiftPopUp& p) { p.onClickClose(); }, icon, "clickCancel", false},
        {"Escape", [](GiftPopUp& p) { p.key(GiftPopUp::escapeKey); }, icon, "clickCancel", false},
        {"Enter", [](GiftPopUp& p) { p.key(GiftPopUp::enterKey); }, icon, "click", true},
        {"post button", [](GiftPopUp& p) { p.onClickPost(); }, icon, "click", true},
        {"Enter without a picture", [](GiftPopUp& p) { p.key(GiftPopUp::enterKey); }, QString(), "click",
            false},
    };
    for (const Case& c : cases) {
        popUps().removeAll();
        // Built by hand instead of from a message, so it carries no notice id that closing could
        // acknowledge.
        auto popUp = std::make_shared<GroupGiftReceived>();
        popUp->setUserInfo(std::make_shared<UserInfoKobb>(41, QStringLiteral("Marisol")));
        popUp->setIconURI(c.icon);
        popUp->setProductDescription(QStringLiteral("Rose"));
        popUps().push(popUp);
        client.advance(1s);
        // Sounds made while the pop-up was opening are dropped, leaving only those of the control
        // under test.
        client.platform().audio_.clips.clear();
        c.act(*popUp);
        EXPECT_TRUE(popUp->closed()) << c.what;
        EXPECT_EQ(clips().count(c.clip), 1) << c.what;
        EXPECT_EQ(posted(), c.posts) << c.what;
        EXPECT_TRUE(sentParams(QStringLiteral("notificationReceived")).empty())
            << c.what << ": a pop-up without a notice acknowledges nothing";
    }
}

// A cell counts as reached when its index is below the day, and the final cell has its own pair of
// looks. For 7 days on day 3, indexes 0 to 2 are reached, 3 to 5 are plain and 6 is the unreached
// last. A day past the end, such as 9 of 3, marks all cells as reached.
TEST_F(GiftsAndBonuses, TheLadderPicksEachDaysCell)
{
    struct Case {
        int count;
        int day;
        std::vector<const char*> cells;
    };
    const char* plain = "ItemRendererVisitBonusItem";
    const char* reached = "ItemRendererVisitBonusItemSelected";
    const char* last = "ItemRendererVisitBonusItemLast";
    const char* lastReached = "ItemRendererVisitBonusItemLastSelected";
    const Case cases[] = {
        {7, 3, {reached, reached, reached, plain, plain, plain, last}},
        {7, 7, {reached, reached, reached, reached, reached, reached, lastReached}},
        {3, 0, {plain, plain, last}},
        {3, 9, {reached, reached, lastReached}},
        {0, 2, {}},
    };
    for (const Case& c : cases) {
        GroupHaveVisitBonus ladder;
        ladder.setDataProvider(SBonuses::ladder(days(c.count), days(c.count, 1), "test"));
        ladder.setDay(c.day);
        std::vector<QString> cells;
        for (int i = 0; i < ladder.dataProvider().size(); ++i)
            cells.push_back(ladder.itemRenderer(i));
        std::vector<QString> expected(c.cells.begin(), c.cells.end());
        EXPECT_EQ(cells, expected) << c.count << " days, day " << c.day;
    }
}

// A visitBonus has eight parameters; the first two messages here have seven and nine. A notice
// that is refused is not acknowledged either, whether its parameter count or its list lengths are
// wrong.
TEST_F(GiftsAndBonuses, TheVisitBonusIsReadOnlyWhenWhole)
{
    client.message(QStringLiteral("visitBonus"), {40, 0, 3, days(7), days(7, 1), 0, 2});
    client.message(QStringLiteral("visitBonus"), {41, 0, 3, days(7), days(7, 1), 0, 2, 400, 9});
    client.advance(1s);
    EXPECT_EQ(queued(CC::getInstance().GroupVisitBonus), 0);
    EXPECT_EQ(acknowledged(40) + acknowledged(41), 0);

    visitBonus(42, 3, 7, 6);
    client.advance(1s);
    EXPECT_EQ(queued(CC::getInstance().GroupVisitBonus), 0) << "lists of different lengths";
    EXPECT_EQ(acknowledged(42), 0);

    // This message carries no notice id, so only the missing pop-up can be checked. Its lists have
    // 7 and 5 days.
    client.message(QStringLiteral("haveVisitBonus"), {3, days(7), days(5, 1), 0, 2, 400});
    client.advance(1s);
    EXPECT_EQ(queued(CC::getInstance().GroupHaveVisitBonus), 0);
}

// The ladder closes the tournament pop-up that is already on screen, and the second delivery must
// not close it again or queue another ladder.
TEST_F(GiftsAndBonuses, TheVisitBonusTakesTheTournamentsPlaceAndIsAcknowledgedOnClosing)
{
    auto tournament = std::make_shared<TournamentStandIn>();
    popUps().push(tournament);
    client.advance(1s);
    visitBonus(50, 3);
    visitBonus(50, 3);
    client.advance(1s);
    EXPECT_EQ(tournament->closes, 1);
    auto* ladder = shown<GroupVisitBonus>();
    ASSERT_TRUE(ladder);
    EXPECT_EQ(ladder->day(), 3);
    EXPECT_EQ(ladder->friendCount(), 2);
    EXPECT_EQ(ladder->dataProvider().size(), 7);
    for (const QString& text :
        {ladder->title(), ladder->text(), ladder->textFriends(), ladder->textInviteFriends()})
        EXPECT_TRUE(filledIn(text)) << text.toStdString();
    EXPECT_EQ(acknowledged(50), 1) << "the repeat is acknowledged at once";
    ladder->onClickBody();
    EXPECT_TRUE(ladder->closed()) << "before the social login the body only closes";
    // Still 1: the repeat has already answered for this id, so closing sends no second call.
    EXPECT_EQ(acknowledged(50), 1);
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupVisitBonus));
}

// The body and Enter leave this ladder open, and Escape closes it. As the message has no id, two
// deliveries cannot be told apart as repeats, and the second ladder appears once the first is
// closed.
TEST_F(GiftsAndBonuses, TheLadderWithoutPaymentClosesOnlyByItsCloseButtonOrEscape)
{
    for (int delivery = 0; delivery < 2; ++delivery)
        client.message(QStringLiteral("haveVisitBonus"), {7, days(7), days(7, 1), 0, 0, 0});
    client.advance(1s);
    auto* ladder = shown<GroupHaveVisitBonus>();
    ASSERT_TRUE(ladder);
    ladder->onClickBody();
    ladder->key(VisitBonusPopUp::enterKey);
    EXPECT_FALSE(ladder->closed());
    ladder->key(VisitBonusPopUp::escapeKey);
    EXPECT_TRUE(ladder->closed());
    client.advance(1s);
    EXPECT_TRUE(shown<GroupHaveVisitBonus>()) << "every delivery queues its own";
}

// In the single game both ladders are dropped, but the visit bonus is still acknowledged. The
// other message has no id to answer with.
TEST_F(GiftsAndBonuses, MiniGamesKeepTheLaddersAway)
{
    be(Where::Single);
    visitBonus(60, 2);
    client.message(QStringLiteral("haveVisitBonus"), {2, days(7), days(7, 1), 0, 0, 0});
    client.advance(1s);
    EXPECT_EQ(queued(CC::getInstance().GroupVisitBonus) + queued(CC::getInstance().GroupHaveVisitBonus), 0);
    EXPECT_EQ(acknowledged(60), 1);
    be(Where::Match);
    visitBonus(61, 2);
    client.advance(1s);
    EXPECT_TRUE(shown<GroupVisitBonus>()) << "over a two-player match the ladder shows";
}

TEST_F(GiftsAndBonuses, TheVipBonusShowsInTheLobbyAndIsOnlyAcknowledgedElsewhere)
{
    // A known template replaces the text before the message arrives, so both numbers and both
    // words can be checked in the result.
    SLocals::getInstance().texts()->insert(QStringLiteral("popUpVipBonusText"),
        QStringLiteral("_numFreeGames _freeGames and _numFreeGifts _freeGifts"));
    client.message(QStringLiteral("vipBonus"), {70, 0, 3, 1});
    client.advance(1s);
    auto* box = shown<GroupPopUp>();
    ASSERT_TRUE(box);
    const SLocals& texts = SLocals::getInstance();
    // The nouns are taken from suffix(), so the check follows whatever plural forms the texts hold
    // for 3 and 1.
    EXPECT_EQ(box->text(),
        QStringLiteral("3 ") + texts.suffix("game", 3) + QStringLiteral(" and 1 ")
            + texts.suffix("freeGift", 1));
    // The free gifts are credited on arrival, while the acknowledgement waits for the box to be
    // confirmed.
    EXPECT_EQ(SLobby::getInstance().userInfo().freeGifts(), 1);
    EXPECT_EQ(acknowledged(70), 0);
    box->ok();
    EXPECT_EQ(acknowledged(70), 1);

    for (Where where : {Where::Match, Where::Single}) {
        popUps().removeAll();
        be(where);
        const qint32 id = where == Where::Match ? 71 : 72;
        client.message(QStringLiteral("vipBonus"), {id, 0, 2, 4});
        client.advance(1s);
        EXPECT_FALSE(shown<GroupPopUp>());
        // The number sent replaces the old one: after 1 comes 4, where adding would give 5.
        EXPECT_EQ(SLobby::getInstance().userInfo().freeGifts(), 4);
        EXPECT_EQ(acknowledged(id), 1);
    }
}

// These notices are answered without the clock moving, and the repeat of an id adds no second
// answer. At the end nothing may have reached the queue.
TEST_F(GiftsAndBonuses, NoticesWithoutAPictureAreAcknowledgedOnce)
{
    qint32 id = 80;
    for (const char* method : {"registrationBonus", "firstGamePlayed", "firstGamePlayedToday"}) {
        ++id;
        client.message(QString::fromLatin1(method), {id});
        client.message(QString::fromLatin1(method), {id});
        EXPECT_EQ(acknowledged(id), 1) << method;
    }
    client.advance(1s);
    EXPECT_FALSE(popUps().selectedItem());
}

} // namespace
