/*
 * Plays server messages and login answers into the lobby singleton and checks what it shows,
 * stores or forgets. Pop-ups pass through a shared queue: a pushed one reaches the screen when the
 * client's clock next advances, even by 0 ms, while a notice may replace the current one at once.
 * The tests therefore advance the clock before looking at the screen, or count the queue where
 * being queued is enough.
 */
#include "core/records/SLobby.h"
#include "core/popups/PopUpsFixture.h"
#include "services/rooms/SHalls.h"
#include "services/rooms/STables.h"

namespace {

class Lobby : public PopUpsTest {
protected:
    SLobby& lobby() { return SLobby::getInstance(); }
    void loginWith(const QJsonObject& extra)
    {
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        QJsonObject result{{"userId", 7}, {"authToken", "token-1"}};
        // Inserting overwrites, so an extra userId or authToken would replace the default one.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            result.insert(it.key(), it.value());
        client.reply(client.last(QStringLiteral("auth")), result);
    }
};

TEST_F(Lobby, CountsThePlayersOnline)
{
    login();
    EXPECT_EQ(lobby().playersOnline(), 0);
    client.message(QStringLiteral("setOnlineUsers"), {1234});
    EXPECT_EQ(lobby().playersOnline(), 1234);
}

TEST_F(Lobby, ANoticeTakesThePlaceOfThePopUpOnScreen)
{
    login();
    auto onScreen = std::make_shared<StandIn>();
    popUps().push(onScreen);
    popUps().push(std::make_shared<StandIn>());
    // Only the first of the two pop-ups reaches the screen; the second stays queued behind it, so
    // the notice below has to pass it.
    client.advance(0ms);

    client.message(QStringLiteral("notification"), {QStringLiteral("Server restarts at noon")});
    auto* box = shown<GroupPopUp>();
    ASSERT_NE(box, nullptr) << "at once, in the same turn";
    EXPECT_EQ(onScreen->closes, 1);
    EXPECT_EQ(box->text(), QStringLiteral("Server restarts at noon"));
    EXPECT_EQ(box->title(), QStringLiteral("Alert"));
    EXPECT_EQ(box->labelOk(), QStringLiteral("Ok"));
    EXPECT_EQ(box->labelCancel(), QString());
    EXPECT_EQ(box->imageLeft(), QStringLiteral("McIconError"));
    box->ok();
    EXPECT_TRUE(sentParams("notificationReceived").empty()) << "a notice is never acknowledged";

    // With nothing on screen it shows like any pushed pop-up.
    popUps().removeAll();
    client.message(QStringLiteral("notification"), {QStringLiteral("Hello")});
    // Nothing is replaced here, so the notice waits for the next turn of the clock.
    EXPECT_EQ(popUps().selectedItem(), nullptr);
    client.advance(0ms);
    EXPECT_NE(shown<GroupPopUp>(), nullptr);

    popUps().removeAll();
    // This particular text opens no pop-up at all, neither shown nor queued.
    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_EQ(popUps().length(), 0);
}

TEST_F(Lobby, ALoginAtATableReopensTheRoomsOnce)
{
    struct Case {
        QJsonValue hallId;
        QJsonValue tableId;
        int rooms;
    };
    // Both ids must be nonzero: hall 3 with table 12 opens the rooms, while a 0 on either side or
    // a null hall opens nothing. The whole queue is counted, so the pop-up of the first case must
    // be gone again by the check of the second.
    const Case cases[] = {{3, 12, 1}, {3, 0, 0}, {0, 12, 0}, {QJsonValue(), 12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        loginWith({{"hallId", c.hallId}, {"tableId", c.tableId}});
        EXPECT_EQ(popUps().length(), c.rooms);
    }

    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    // Pushed between the request and its answer, so the rooms are already queued when the answer
    // names a table.
    popUps().push(std::make_shared<RoomsStandIn>());
    client.reply(client.last(QStringLiteral("auth")),
        QJsonObject{{"userId", 7}, {"authToken", "token-1"}, {"hallId", 3}, {"tableId", 12}});
    EXPECT_EQ(popUps().length(), 1) << "none is added while one is queued";
}

TEST_F(Lobby, ResetHallsForgetsHallsAndTables)
{
    SHalls& halls = SHalls::getInstance();
    STables& tables = STables::getInstance();
    // Each value set here differs from the one expected after the reset, so a field that the reset
    // leaves alone fails the test.
    halls.acHalls().append(std::make_shared<HallData>(1, 100));
    halls.setSelectedHall(halls.acHalls().at(0));
    halls.setState(SHalls::ENTERED);
    halls.setHallId(1);
    tables.acTables().append(std::make_shared<UserInfoKobb>(9));
    tables.setState(STables::CREATED);

    lobby().resetHalls();
    EXPECT_TRUE(halls.acHalls().empty());
    EXPECT_EQ(halls.state(), SHalls::NO);
    EXPECT_EQ(halls.selectedHall(), nullptr);
    EXPECT_EQ(halls.hallId(), 0);
    EXPECT_TRUE(tables.acTables().empty());
    EXPECT_EQ(tables.state(), STables::NO);
}

TEST_F(Lobby, TheTournamentPopUpOpensOnlyForATournament)
{
    auto id = std::make_shared<qint32>(0);
    // The callback shares ownership of the number, so it stays valid even if the lobby singleton
    // keeps it beyond this test. It is asked again on each call: 0 opens nothing, and the later 4
    // takes effect without setting the callback anew.
    lobby().setTournament([id] { return *id; }, [] { return false; });
    lobby().showTournament();
    EXPECT_EQ(popUps().length(), 0);
    *id = 4;
    lobby().showTournament();
    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupTournament));
}

} // namespace
