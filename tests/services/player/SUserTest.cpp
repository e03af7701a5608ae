/*
 * Checks how server messages, replies and logins change the player's own record. An "updateMoney"
 * entry without an id sets the main balance, while one with an id is kept per account and also
 * fills the tournament standing if it is the current tournament's. Balance changes are observed
 * through sound counts, and rank changes through the pop-up queue. A login clears the session's
 * fields, and an accepted one then asks for the player's record again.
 */
#include "services/player/SUser.h"
#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"
#include "core/social/ISoc.h"
#include "services/tournament/STournament.h"

#include <QDateTime>

namespace {

class Player : public PopUpsTest {
protected:
    Player()
    {
        SUser::getInstance();
        // From here on id 7 means the current tournament in money and rank entries; any other id,
        // such as 12, is a different account.
        STournament::getInstance().setId(7);
    }

    UserInfoKobb& own() { return SLobby::getInstance().userInfo(); }
    STournament& tournament() { return STournament::getInstance(); }
    void updateMoney(const QJsonObject& entry) { client.message(QStringLiteral("updateMoney"), {entry}); }
    // Sends a one-entry report. "setMyRanks" states a place without opening pop-ups, while
    // "updateMyRanks" compares it with the place known before.
    void ranks(const char* method, qint32 id, int place, int money = 0)
    {
        client.message(
            QString::fromLatin1(method), {QJsonObject{{"id", id}, {"money", money}, {"place", place}}});
    }
    /// How often each money sound has played; the chips sounds need time between them.
    std::pair<qsizetype, qsizetype> moneySounds()
    {
        client.advance(1s);
        // These are running totals, not the sounds since the last call, so expected pairs grow
        // through a test: (1, 0), then (1, 1).
        return {clips().count("plusmoney"), clips().count("minusmoney")};
    }
    QString inAnHour()
    {
        // Counts 3,600,000 ms, one hour, from the client platform's clock rather than the
        // machine's, and writes the moment in UTC.
        return QDateTime::fromMSecsSinceEpoch(client.platform().clock_.wallMs() + 3'600'000, Qt::UTC)
            .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    }
};

using Sounds = std::pair<qsizetype, qsizetype>;

TEST_F(Player, TheMainBalanceSoundsItsChangeInAnyState)
{
    login();
    // A known start makes the direction of each change certain: 400 to 500 is a gain, 500 to 120 a
    // loss, and 120 to 120 is no change and stays silent.
    own().setMoney(400);
    updateMoney({{"money", 500}, {"entry_count", 3}});
    EXPECT_EQ(own().money(), 500);
    EXPECT_EQ(own().games(), 3);
    EXPECT_EQ(moneySounds(), Sounds(1, 0));

    SGlobal::getInstance().setState(SGlobal::GAME);
    updateMoney({{"money", 120}, {"entry_count", 4}});
    EXPECT_EQ(moneySounds(), Sounds(1, 1));
    updateMoney({{"money", 120}, {"entry_count", 4}});
    EXPECT_EQ(moneySounds(), Sounds(1, 1));

    // A message with no entry leaves the balance at 120. The empty map also shows that entries
    // without an id were never stored as other accounts.
    client.message(QStringLiteral("updateMoney"), {});
    EXPECT_EQ(own().money(), 120);
    EXPECT_TRUE(SLobby::getInstance().dMoney().empty());
}

TEST_F(Player, OtherAccountsAreKeptAndTheTournamentsFillsTheOwnStanding)
{
    login();
    own().setMoney(400);
    updateMoney({{"id", 12}, {"money", 900}, {"entry_count", 1}});
    // moneyData returns a pointer that is followed on the next line, so a missing record has to
    // stop the test here.
    ASSERT_NE(SLobby::getInstance().moneyData(12), nullptr);
    EXPECT_EQ(SLobby::getInstance().moneyData(12)->num(), 900);
    EXPECT_EQ(own().tournamentMoney(), 0) << "not the current tournament's";
    EXPECT_EQ(own().money(), 400);
    EXPECT_FALSE(tournament().joined());

    struct Case {
        bool entered;
        int money;
        bool joined;
        Sounds sounds;
    };
    // The rows run in order and each starts from the money of the one before: 0, 300, 0, 200, 50,
    // 0. The first two changes are silent because the tournament is not entered. Then 0 to 200
    // plays the gain, and 200 to 50 and 50 to 0 each play the loss, which ends at (1, 2). Joined
    // follows whether any money is left, entered or not.
    const Case cases[] = {{false, 300, true, {0, 0}}, {false, 0, false, {0, 0}}, {true, 200, true, {1, 0}},
        {true, 50, true, {1, 1}}, {true, 0, false, {1, 2}}};
    for (const Case& c : cases) {
        // The pointer difference is the row's index, which a failure message then names.
        SCOPED_TRACE(&c - cases);
        tournament().setEntered(c.entered);
        updateMoney({{"id", 7}, {"money", c.money}, {"entry_count", 2}});
        EXPECT_EQ(own().tournamentMoney(), c.money);
        EXPECT_EQ(own().tournamentGames(), 2);
        EXPECT_EQ(tournament().joined(), c.joined);
        EXPECT_EQ(SLobby::getInstance().moneyData(7)->num(), c.money);
        EXPECT_EQ(moneySounds(), c.sounds);
    }
    EXPECT_EQ(own().money(), 400);
}

TEST_F(Player, RanksFillTheTournamentStandingAndTheElo)
{
    login();
    // The id decides where an entry goes. For the current tournament, money and place fill the
    // standing; for ELO_TOP_ID the money field carries the rating, so 1450 becomes the ELO.
    client.message(QStringLiteral("setMyRanks"),
        {QJsonObject{{"id", 7}, {"money", 300}, {"place", 5}},
            QJsonObject{{"id", SUser::ELO_TOP_ID}, {"money", 1450}, {"place", 20}}});
    EXPECT_EQ(own().tournamentPlace(), 5);
    EXPECT_EQ(own().tournamentMoney(), 300);
    EXPECT_EQ(own().ELO(), 1450);
    ASSERT_EQ(own().acRanks().count(), 2);

    // Kept to compare identity: after the update the list must still hold this same record with
    // new values, not a replacement.
    auto first = own().acRanks().at(0);
    ranks("updateMyRanks", 7, 6, 280);
    EXPECT_EQ(own().acRanks().count(), 2);
    EXPECT_EQ(own().acRanks().at(0), first) << "updated in place";
    EXPECT_EQ(first->place(), 6);
    EXPECT_EQ(own().tournamentMoney(), 280);
}

TEST_F(Player, TheLeaderPopUpsOpenOnCrossingIntoAndOutOfTheTopThree)
{
    login();
    const CC& cc = CC::getInstance();
    struct Case {
        qint32 id;
        int oldPlace; // 0: first report
        int newPlace;
        bool becomeLeader;
        bool notLeader;
    };
    // Only a move across the border between places 3 and 4 counts: 4 to 3 opens one pop-up and 3
    // to 4 the other. From 2 to 1 and from 10 to 4 stay on one side, a first report has no earlier
    // place to compare, and the ELO rank opens nothing even from 5 to 1.
    const Case cases[] = {{7, 4, 3, true, false}, {7, 3, 4, false, true}, {7, 2, 1, false, false},
        {7, 0, 1, false, false}, {7, 10, 4, false, false}, {SUser::ELO_TOP_ID, 5, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        popUps().removeAll();
        // Without this the place from the previous row would remain, and an oldPlace of 0 would no
        // longer mean a first report.
        own().acRanks().clear();
        if (c.oldPlace > 0)
            ranks("setMyRanks", c.id, c.oldPlace);
        // Stands in for an open tournament pop-up, which must be closed exactly once when a leader
        // pop-up opens and left alone otherwise.
        auto tournamentPopUp = std::make_shared<TournamentStandIn>();
        popUps().push(tournamentPopUp);
        ranks("updateMyRanks", c.id, c.newPlace);
        EXPECT_EQ(popUps().hasClass(cc.GroupBecomeLeader), c.becomeLeader);
        EXPECT_EQ(popUps().hasClass(cc.GroupNotLeader), c.notLeader);
        EXPECT_EQ(tournamentPopUp->closes, c.becomeLeader || c.notLeader ? 1 : 0);
    }

    // Once queued, a second crossing adds nothing.
    popUps().removeAll();
    // The place goes 4 to 3, which queues the pop-up, then is set back to 5, and 5 to 2 crosses
    // the border again. The length of 1 covers all four messages.
    ranks("setMyRanks", 7, 4);
    ranks("updateMyRanks", 7, 3);
    ranks("setMyRanks", 7, 5);
    ranks("updateMyRanks", 7, 2);
    EXPECT_EQ(popUps().length(), 1);
}

TEST_F(Player, EveryLoginClearsTheSessionsFieldsAndReloadsTheOwnRecordOnce)
{
    // Both outcomes have to clear the fields, so they are filled again at the start of each pass.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        own().setDateVIPOver(QDateTime::fromMSecsSinceEpoch(client.clock().wallMs() + 3'600'000, Qt::UTC));
        own().setFreeGifts(2);
        own().setTournamentGames(3);
        own().setTournamentMoney(4);
        own().setTournamentPlace(5);
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        if (refused)
            client.refuse(client.last(QStringLiteral("auth")), 500);
        else
            client.acceptLogin(7);
        EXPECT_FALSE(own().vip());
        EXPECT_EQ(own().timeVIP(), 0);
        // The four values were 2, 3, 4 and 5, none negative, so a sum of 0 means that each one was
        // cleared.
        EXPECT_EQ(
            own().freeGifts() + own().tournamentGames() + own().tournamentMoney() + own().tournamentPlace(),
            0);
    }
    // The count spans both passes: the refused login asked for nothing and the accepted one asked
    // once.
    EXPECT_EQ(sentParams("getUserInfo"), std::vector<QJsonArray>{QJsonArray{7}});
    EXPECT_EQ(client.count("updateSocialInfo"), 0) << "a guest";

    // Another player's profile comes by the same name and is left alone.
    own().setMoney(400);
    // Saved before the next call, because last() would then return the request for player 99. The
    // replies can so be given in the other order.
    const SentCall ownRequest = client.last(QStringLiteral("getUserInfo"));
    link().call(QStringLiteral("getUserInfo"), {99});
    client.reply(
        client.last(QStringLiteral("getUserInfo")), QJsonObject{{"id", 99}, {"name", "Bob"}, {"elo", 900}});
    client.reply(ownRequest, QJsonObject{{"id", 7}, {"name", "Ann"}, {"elo", 1500}, {"money", 99999}});
    EXPECT_EQ(own().name(), QStringLiteral("Ann"));
    EXPECT_EQ(own().ELO(), 1500);
    EXPECT_EQ(own().money(), 400) << "the balance comes from its own messages";

    // The id is the player's own, yet the reply is ignored: only the reload started by a login may
    // fill the record.
    link().call(QStringLiteral("getUserInfo"), {7});
    client.reply(client.last(QStringLiteral("getUserInfo")), QJsonObject{{"id", 7}, {"name", "Eve"}});
    EXPECT_EQ(own().name(), QStringLiteral("Ann")) << "the wait ended with its reply";
}

TEST_F(Player, AFailedReloadLeavesTheRecordAndASocialPlayerIsReportedFirst)
{
    own().setSocId(QStringLiteral("10001"));
    own().setName(QStringLiteral("Ann"));
    // Has to be set before the login, since it is the login that reports the social player, ahead
    // of the request for the record.
    client.app().social().state().setState(SocState::UPDATED_USER_INFO);
    login();
    const auto calls = client.sent();
    // Stops the test before the size is reduced by 2 and used as an index.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.at(calls.size() - 2).method, QStringLiteral("updateSocialInfo"));
    EXPECT_EQ(calls.at(calls.size() - 2).params, QJsonArray({"Ann", own().photo(), 1}));
    EXPECT_EQ(calls.back().method, QStringLiteral("getUserInfo"));

    own().setELO(1200);
    client.refuse(client.last(QStringLiteral("getUserInfo")), 500);
    EXPECT_EQ(own().name(), QStringLiteral("Ann"));
    EXPECT_EQ(own().ELO(), 1200);
}

TEST_F(Player, VipMultiplierAndFreeGiftsFollowTheirMessages)
{
    login();
    struct Case {
        const char* method;
        // A pointer to a getter, so that one loop body checks both flags. The extra parentheses
        // where it is called are required, as a call binds tighter than the .* operator.
        bool (UserInfoKobb::*flag)() const;
    };
    for (const Case& c :
        {Case{"updateVIP", &UserInfoKobb::vip}, Case{"updateMultiplier", &UserInfoKobb::multiplier}}) {
        SCOPED_TRACE(c.method);
        const QString method = QString::fromLatin1(c.method);
        client.message(method, {inAnHour()});
        EXPECT_TRUE((own().*c.flag)());
        client.message(method, {QString()});
        EXPECT_FALSE((own().*c.flag)());
        // Switches the flag on again; otherwise the message without parameters would find it
        // already off and prove nothing.
        client.message(method, {inAnHour()});
        client.message(method, {});
        EXPECT_FALSE((own().*c.flag)());
    }
    client.message(QStringLiteral("haveFreeGifts"), {4});
    EXPECT_EQ(own().freeGifts(), 4);
}

} // namespace
