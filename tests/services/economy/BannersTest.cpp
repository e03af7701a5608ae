/*
 * Sends banner lists and promoted links as server messages and checks which offer the banner
 * service chooses for a game event. The service keeps its position and the last event from one
 * list to the next, so the order of next() and send() decides what chosen() returns. Whether one
 * offer is due also depends on the user's VIP flag, the tournament service and the modal queue,
 * which the tests set directly.
 */
#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"
#include "services/economy/SBanners.h"
#include "services/economy/SPromos.h"
#include "services/tournament/STournament.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A logged-in client with the banners and the promoted links made, and banner
/// objects to send it.
class Banners : public PopUpsTest {
protected:
    // Both services are made before the login, so they exist for every message that follows it.
    Banners()
    {
        SBanners::getInstance();
        SPromos::getInstance();
        login();
    }

    SBanners& banners() { return SBanners::getInstance(); }

    /// A banner whose text is the same list in every language.
    static QJsonObject banner(const QString& name, int type, int event)
    {
        // The text is itself a JSON list in a string: the name A becomes ["A"]. The name goes in
        // unescaped, so it must hold no quote or backslash. The info repeats it, which lets
        // chosen() tell the banners apart.
        return {{"text", QStringLiteral("[\"%1\"]").arg(name)}, {"type", type}, {"eventType", event},
            {"info", name}};
    }
    void send(const QJsonArray& list) { client.message(QStringLiteral("setPopups"), list); }
    /// The name of the chosen banner, "-" for none.
    QString chosen() const
    {
        const auto& item = SBanners::getInstance().selectedItem();
        return item ? item->info() : QStringLiteral("-");
    }
    void tournament(qint32 id, bool enabled)
    {
        STournament::getInstance().setId(id);
        STournament::getInstance().setEnabled(enabled);
    }
};

TEST_F(Banners, OffersTakeTurnsOnOnePositionSharedByEveryEvent)
{
    send({banner("A", Banner::HAPPY_HOUR, Banner::EVENT_GAME_OVER),
        banner("B", Banner::HAPPY_HOUR, Banner::EVENT_TOURNAMENT_GAME_OVER),
        banner("C", Banner::HAPPY_HOUR, Banner::EVENT_GAME_OVER)});
    QStringList seen;
    // The search goes on from the last chosen place and skips offers for other events: A at 0, B
    // at 1 for the tournament event, C at 2, then round to A at 0.
    for (qint32 event : {Banner::EVENT_GAME_OVER, Banner::EVENT_TOURNAMENT_GAME_OVER, Banner::EVENT_GAME_OVER,
             Banner::EVENT_GAME_OVER}) {
        EXPECT_FALSE(banners().next(event));
        seen << chosen();
    }
    EXPECT_EQ(seen, (QStringList{"A", "B", "C", "A"}));

    // Offers for events that nothing raises are kept and never chosen.
    send({banner("L", Banner::LOTTERY, Banner::EVENT_LOTTERY_OVER),
        banner("S", Banner::SINGLE_GAME, Banner::EVENT_SINGLE_GAME_OVER)});
    // The new list is searched at once for the last event, game over, and neither offer is for it.
    EXPECT_EQ(chosen(), "-");
    banners().next(Banner::EVENT_TOURNAMENT_GAME_OVER);
    EXPECT_EQ(chosen(), "-");
    EXPECT_EQ(banners().acPopUps().count(), 2);
    EXPECT_EQ(banners().selectedIndex(), 0) << "no choice leaves the position";
}

TEST_F(Banners, OfferRulesFollowTheVipTheTournamentAndItsPopUp)
{
    struct Case {
        const char* what;
        int type;
        bool vip;
        qint32 tournamentId;
        bool enabled;
        bool tournamentQueued;
        bool offered;
    };
    // The last two rows set the VIP flag, and the invitation also has the tournament queued, to
    // show that these conditions do not hold back other kinds.
    const Case cases[] = {
        {"VIP to a player who is none", Banner::VIP, false, 0, false, false, true},
        {"VIP to a VIP", Banner::VIP, true, 0, false, false, false},
        {"tournament", Banner::TOURNAMENT, false, 4, true, false, true},
        {"tournament without id", Banner::TOURNAMENT, false, 0, true, false, false},
        {"disabled tournament", Banner::TOURNAMENT, false, 4, false, false, false},
        {"tournament while its pop-up waits", Banner::TOURNAMENT, false, 4, true, true, false},
        {"invitation", Banner::INVITE_FRIENDS, true, 0, false, true, true},
        {"unknown kind", 9, true, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the tournament pop-up of an earlier case, which would suppress the tournament
        // offer.
        popUps().removeAll();
        SLobby::getInstance().userInfo().setVip(c.vip);
        tournament(c.tournamentId, c.enabled);
        if (c.tournamentQueued) {
            popUps().push(CC::getInstance().GroupTournament.make());
            popUps().push(std::make_shared<RoomsStandIn>());
        }
        // Built directly and not sent in a list, so the rules are tested apart from the service's
        // choice and its position.
        const Banner offer(banner("X", c.type, Banner::EVENT_GAME_OVER));
        EXPECT_EQ(offer.isRequired(Banner::EVENT_GAME_OVER), c.offered);
        EXPECT_FALSE(offer.isRequired(Banner::EVENT_TOURNAMENT_GAME_OVER)) << "another event's";
    }
}

TEST_F(Banners, FanPageAndQuestOffersAreDroppedAndAnUnknownKindIsInert)
{
    send({banner("fan", Banner::FAN_PAGE_PROMO, 1), banner("nine", 9, 1),
        banner("quests", Banner::QUESTS, 1)});
    // The two offers are dropped when the list arrives and not passed over at the choice, so the
    // count is already 1.
    ASSERT_EQ(banners().acPopUps().count(), 1);
    banners().next(Banner::EVENT_GAME_OVER);
    ASSERT_EQ(chosen(), "nine");
    EXPECT_EQ(banners().selectedItem()->line(), "nine");
    client.clearSent();
    banners().selectedItem()->doEvent();
    // The second gives a delayed effect time to appear; a kind without an action must send
    // nothing, open nothing and leave the state alone.
    client.advance(1s);
    EXPECT_TRUE(client.sent().empty());
    EXPECT_EQ(popUps().length(), 0);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
}

TEST_F(Banners, ANewListMovesTheChoiceOnForTheLastEventAtOnce)
{
    // Nothing can be chosen yet, but the event is remembered: the list sent next yields A without
    // another call of next().
    banners().next(Banner::EVENT_GAME_OVER);
    EXPECT_EQ(chosen(), "-");
    send({banner("A", Banner::HAPPY_HOUR, 1), banner("B", Banner::HAPPY_HOUR, 1)});
    EXPECT_EQ(chosen(), "A");
    // The position survives the list: the second of the new list comes next.
    send({banner("C", Banner::HAPPY_HOUR, 1), banner("D", Banner::HAPPY_HOUR, 1)});
    EXPECT_EQ(chosen(), "D");
    // The remembered event is still game over, so an offer for the other event leaves no choice.
    send({banner("E", Banner::HAPPY_HOUR, Banner::EVENT_TOURNAMENT_GAME_OVER)});
    EXPECT_EQ(chosen(), "-");
    send({});
    EXPECT_TRUE(banners().acPopUps().empty());
}

TEST_F(Banners, ALineIsTheFirstOfTheTextsList)
{
    struct Case {
        QString text;
        std::optional<QString> line;
    };
    // A number in first place is turned into text. An empty list, JSON that is no list and text
    // that is no JSON give no line at all, which differs from an empty line.
    const Case cases[] = {
        {R"(["Win","more"])", QStringLiteral("Win")},
        {R"([7])", QStringLiteral("7")},
        {R"([])", std::nullopt},
        {R"({"line":"Win"})", std::nullopt},
        {R"("plain")", std::nullopt},
        {QStringLiteral("no json at all"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Banner(QJsonObject{{"text", c.text}, {"type", 4}}).line(), c.line);
    }
}

TEST_F(Banners, PromotedLinksAreReplacedByEachListAndOutliveTheLink)
{
    const auto links = [] {
        QStringList out;
        for (const auto& promo : SPromos::getInstance().ac())
            out << promo->caption() + " " + promo->iconUri() + " " + promo->url();
        return out;
    };
    // The second link has just a caption. Its other fields come out empty, so the two joining
    // spaces are all that follows "Two" in the expected text.
    client.message(QStringLiteral("setPromos"),
        {QJsonObject{
             {"caption", "One"}, {"iconUri", "http://127.0.0.1/1.png"}, {"url", "http://127.0.0.1/1"}},
            QJsonObject{{"caption", "Two"}}});
    EXPECT_EQ(links(), (QStringList{"One http://127.0.0.1/1.png http://127.0.0.1/1", "Two  "}));
    // Params that are an object and not a list count as an empty list: the earlier links go.
    client.send(QJsonObject{{"method", "setPromos"}, {"params", QJsonObject{{"caption", "no list"}}}});
    EXPECT_TRUE(links().empty());
    client.message(QStringLiteral("setPromos"), {QJsonObject{{"caption", "Kept"}}});
    // Closing the connection must not clear the list, even after a second has passed.
    link().close();
    client.advance(1s);
    EXPECT_EQ(links(), (QStringList{"Kept  "}));
}

} // namespace
