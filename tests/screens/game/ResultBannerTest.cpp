#include "MiniGameFixture.h"

#include "core/popups/PopUpsFixture.h"
#include "screens/shop/GBannerVIP.h"
#include "services/economy/SBanners.h"
#include "services/tournament/STournament.h"

#include <QJsonDocument>

namespace {

/// The result of the current match over the lobby's halls, with the server's offers
/// and a tournament under way that the player has not entered.
class ResultBanner : public MiniGameTest {
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        CC::getInstance().GroupTournament = PopUpClass::of<TournamentStandIn>();
        // The returned reference is dropped: the call is here so that the service exists before
        // the first setPopups message arrives.
        SBanners::getInstance();
        STournament::getInstance().setId(4);
        STournament::getInstance().setEnabled(true);
        SHalls::getInstance().acHalls().replaceAll(
            {std::make_shared<HallData>(2, 100), std::make_shared<HallData>(3, 500)});
        setMoney(5000);
    }

    static QJsonObject banner(const QString& line, int type, int event = Banner::EVENT_GAME_OVER)
    {
        // An offer's text travels as a JSON array inside a string. Going through QJsonDocument
        // keeps the quoting right: Lottery! becomes ["Lottery!"].
        const QString text
            = QString::fromUtf8(QJsonDocument(QJsonArray{line}).toJson(QJsonDocument::Compact));
        return {{"text", text}, {"type", type}, {"eventType", event}, {"info", ""}};
    }
    void offers(const QJsonArray& list) { client.message(QStringLiteral("setPopups"), list); }

    /// A result of the current match on screen.
    GroupGameResult* result(int notice)
    {
        // The queue is emptied and given a second to settle, so that the item selected at the end
        // is the new result and not one left from an earlier round.
        SPopUps::getInstance().removeAll();
        client.advance(1s);
        startMatch("PUT", 31);
        SGlobal::getInstance().setState(SGlobal::GAME);
        gameResult(notice, 31, row(rival, 0, -100), row(self, 1, 100));
        // Null when something other than a result is selected, so callers check it before use.
        return dynamic_cast<GroupGameResult*>(SPopUps::getInstance().selectedItemObject());
    }
};

TEST_F(ResultBanner, TheStripStaysHiddenUntilAnOfferIsChosenForTheResultsEvent)
{
    GroupGameResult* shown = result(50);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->banner()->visible());

    // A new list while the result is open reaches its strip at once.
    offers({banner("Lottery!", Banner::LOTTERY), banner("Cup!", Banner::HAPPY_HOUR, 3)});
    EXPECT_TRUE(shown->banner()->visible());
    EXPECT_EQ(shown->banner()->label(), "Lottery!");
    // The list now holds an offer for event 3 alone, so nothing is chosen for a plain game over,
    // yet the strip keeps the text it already had.
    offers({banner("Cup!", Banner::HAPPY_HOUR, 3)});
    EXPECT_EQ(SBanners::getInstance().selectedItem(), nullptr);
    EXPECT_EQ(shown->banner()->label(), "Lottery!") << "losing the choice leaves the strip";

    // Inside the tournament the result asks for the tournament's offers.
    STournament::getInstance().setEntered(true);
    // No new message is sent: the Cup! offer for event 3 is picked from the list already held,
    // because the event asked for has changed.
    shown = result(51);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->banner()->label(), "Cup!");
    EXPECT_EQ(SBanners::getInstance().lastEventType(), Banner::EVENT_TOURNAMENT_GAME_OVER);

    shown->banner()->setOver(true);
    EXPECT_EQ(shown->banner()->labelColor(), GroupBanner::labelOver);
    shown->banner()->setOver(false);
    EXPECT_EQ(shown->banner()->labelColor(), GroupBanner::labelIdle);
}

TEST_F(ResultBanner, ATapClosesTheResultFirstAndWhatTheOfferOpensStays)
{
    // One kind of offer and what its tap must leave behind: whether the rooms open, the final
    // global state, how many shops were made and whether the tournament is queued.
    struct Case {
        const char* what;
        int type;
        bool rooms;
        int state;
        int shops;
        bool tournament;
    };
    // The two mini-games keep the player in the game state, while the others end in the lobby. The
    // rooms stay closed where the offer opens a screen of its own, except for VIP, which gets both
    // rooms and shop. Kind 9 ends as happy hour does.
    const Case cases[] = {
        {"lottery", Banner::LOTTERY, false, SGlobal::GAME, 0, false},
        {"single game", Banner::SINGLE_GAME, false, SGlobal::GAME, 0, false},
        {"tournament", Banner::TOURNAMENT, false, SGlobal::LOBBY, 0, true},
        {"VIP", Banner::VIP, true, SGlobal::LOBBY, 1, false},
        {"happy hour", Banner::HAPPY_HOUR, true, SGlobal::LOBBY, 0, false},
        {"unknown kind", 9, true, SGlobal::LOBBY, 0, false},
    };
    int notice = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offers({banner(c.what, c.type)});
        GroupGameResult* shown = result(++notice);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->banner()->label(), c.what);
        // The counters are static, so they are set to zero after the result is up and count just
        // what the tap causes.
        CountedRooms::made = CountedShop::made = 0;
        client.clearSent();
        clips().clear();
        shown->onClickBanner();
        // The second tap lands while the result is closing and must add nothing: one
        // notificationReceived is sent, and the VIP case makes one shop.
        shown->onClickBanner();
        client.advance(1s);
        EXPECT_TRUE(clips().contains("click"));
        EXPECT_EQ(client.count("notificationReceived"), 1);
        EXPECT_EQ(client.last("enterHall").params, (QJsonArray{2})) << "the result closed first";
        EXPECT_EQ(CountedRooms::made, c.rooms ? 1 : 0);
        EXPECT_EQ(SGlobal::getInstance().state(), c.state);
        EXPECT_EQ(CountedShop::made, c.shops);
        EXPECT_EQ(SPopUps::getInstance().hasClass(CC::getInstance().GroupTournament), c.tournament);
        if (c.shops) {
            EXPECT_EQ(SProducts::getInstance().selectedTab(), SProducts::vipTab);
        }
    }
}

TEST_F(ResultBanner, TheVipOfferComesOncePerLoginToAPlayerWhoIsNone)
{
    // The real pop-up is registered here, since this test presses its keys.
    CC::getInstance().GBannerVIP = PopUpClass::of<GBannerVIP>();
    // Closes a fresh result with its OK button and returns the VIP offer that follows, or null if
    // something else is selected. It uses EXPECT and an if because ASSERT returns without a value,
    // which a lambda returning a pointer does not allow.
    const auto closeResult = [this](int notice) {
        GroupGameResult* shown = result(notice);
        EXPECT_NE(shown, nullptr);
        if (shown)
            shown->onClickOk();
        client.advance(1s);
        return dynamic_cast<GBannerVIP*>(SPopUps::getInstance().selectedItemObject());
    };
    CountedRooms::made = 0;
    GBannerVIP* offer = closeResult(70);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(CountedRooms::made, 0) << "the offer takes the rooms' place";
    offer->key(MessageBox::enterKey);
    // A second Enter on an offer already accepted must not open a second shop.
    offer->key(MessageBox::enterKey);
    client.advance(1s);
    EXPECT_EQ(CountedShop::made, 1);
    EXPECT_EQ(SProducts::getInstance().selectedTab(), SProducts::vipTab);
    EXPECT_FALSE(SPopUps::getInstance().hasClass(CC::getInstance().GBannerVIP));

    EXPECT_EQ(closeResult(71), nullptr) << "not twice in one login";
    EXPECT_EQ(CountedRooms::made, 1);

    // A new login makes the offer due again. The VIP round comes first and shows nothing, and
    // round 73 still gets the offer, so a round without one does not use it up.
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.acceptLogin(self);
    client.advance(0ms);
    SLobby::getInstance().userInfo().setVip(true);
    EXPECT_EQ(closeResult(72), nullptr) << "never to a VIP";
    SLobby::getInstance().userInfo().setVip(false);
    offer = closeResult(73);
    ASSERT_NE(offer, nullptr) << "again after the new login";
    clips().clear();
    offer->key(MessageBox::escapeKey);
    client.advance(1s);
    EXPECT_TRUE(clips().contains("clickCancel"));
    // Still the one shop from the accepted offer, so Escape opened none.
    EXPECT_EQ(CountedShop::made, 1);
    EXPECT_FALSE(SPopUps::getInstance().hasClass(CC::getInstance().GBannerVIP));
}

} // namespace
