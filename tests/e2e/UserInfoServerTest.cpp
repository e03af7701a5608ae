/*
 * Checks the profile that "getUserInfo" returns, sending each request as JSON text through the
 * dispatcher. The fixture joins login, rooms, referee and profiles around one world, and two
 * logged-in peers play against each other. Replies are found by request id among all that a peer
 * was sent.
 */
#include "ManualScheduler.h"

#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/Referee.h"
#include "game/Rooms.h"
#include "game/UserInfo.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

class KeptPeer : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    // Keeps every message in the order of arrival; call searches the list and removes nothing.
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

/// A server's login, tables, referee and profiles on a clock the test moves; each
/// client is a peer that keeps what it is sent.
class UserInfoServer : public ::testing::Test {
protected:
    // The order matters: each member is built from those above it.
    World world{42};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    Referee referee{dispatcher, world, clock, HousePace{1s, 1s}};
    Rooms rooms{dispatcher, world, clock, referee, 3s};
    // Declared after the world, dispatcher and referee, and so destroyed before them.
    QObject owner;
    KeptPeer a;
    KeptPeer b;
    int lastId = 0;

    void SetUp() override
    {
        // The methods come before the logins, which are themselves calls through the dispatcher.
        addLoginMethods(dispatcher, world);
        addUserInfoMethods(dispatcher, world, referee, &owner);
        login(a, "a");
        login(b, "b");
    }

    QJsonObject call(KeptPeer& peer, const QString& method, const QJsonArray& params = {})
    {
        // Counted across both peers, so an id never repeats. It starts at 1, because a message
        // without an id reads as 0 and must not match.
        const int id = ++lastId;
        dispatcher.handle(
            peer, QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        // Searched right after handle returns, so the reply has to be delivered during that call.
        for (const QJsonObject& message : peer.got) {
            if (message["id"].toInt() == id)
                return message;
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }
    void login(KeptPeer& peer, const QString& device)
    {
        // Only the device differs between the peers, which makes them two players.
        call(peer, "auth", {"AND", "0.0.71", "2016.02.16", "", "MD" + device});
    }
    QJsonObject profileOf(KeptPeer& asker, const KeptPeer& of)
    {
        // A refusal has no "result" and gives an empty object, so the checks on its fields fail.
        return call(asker, "getUserInfo", {double(of.playerId())})["result"].toObject();
    }
};

TEST_F(UserInfoServer, AProfileCountsTheGamesThePlayerFinished)
{
    const QJsonObject before = profileOf(a, b);
    EXPECT_EQ(before["id"].toDouble(), double(b.playerId()));
    EXPECT_EQ(before["money"].toDouble(), Player::startingChips);
    EXPECT_EQ(before["elo"].toInt(), Player::startingElo);
    EXPECT_EQ(before["vip"], false);
    EXPECT_EQ(before["games"].toInt(), 0);
    EXPECT_EQ(before["wins"].toInt(), 0);
    EXPECT_FALSE(before["registrationTime"].toString().isEmpty()) << "known since the login";
    EXPECT_EQ(before["lastPlayTime"].toString(), "") << "no game yet";
    EXPECT_TRUE(before["achievements"].isArray());
    EXPECT_TRUE(before["gifts"].isArray());

    // Two games, each given up by a: b wins both, a loses both.
    for (int game = 0; game < 2; ++game) {
        EXPECT_EQ(call(a, "enterHall", {1})["result"], true);
        call(a, "createTable");
        EXPECT_EQ(call(b, "enterHall", {1})["result"], true);
        call(b, "joinTable", {double(a.playerId())});
        // Giving up ends the game at once, with no need to move the clock.
        EXPECT_EQ(call(a, "surrender")["result"], true);
    }

    const QJsonObject winner = profileOf(a, b);
    EXPECT_EQ(winner["games"].toInt(), 2);
    EXPECT_EQ(winner["wins"].toInt(), 2);
    // Both wins came one after the other, so the row is as long as the count of wins.
    EXPECT_EQ(winner["winsInRow"].toInt(), 2);
    EXPECT_FALSE(winner["lastPlayTime"].toString().isEmpty());
    // Playing must not touch the time of registration.
    EXPECT_EQ(winner["registrationTime"], before["registrationTime"]);
    const QJsonObject loser = profileOf(b, a);
    EXPECT_EQ(loser["games"].toInt(), 2);
    EXPECT_EQ(loser["wins"].toInt(), 0);
    EXPECT_EQ(loser["winsInRow"].toInt(), 0);
    // Compared with the world's own figure, so the test does not depend on the size of the stake.
    EXPECT_EQ(loser["money"].toDouble(), world.players.find(a.playerId())->money);
}

TEST_F(UserInfoServer, AnUnknownPlayerOrAnAskerNotLoggedInIsRefused)
{
    EXPECT_EQ(call(a, "getUserInfo", QJsonArray{987654}).value("error")["code"].toInt(), 404);
    // Never logs in but asks for a player who exists, so the refusal can only be due to the asker.
    KeptPeer stranger;
    EXPECT_TRUE(call(stranger, "getUserInfo", {double(a.playerId())}).contains("error"));
}

} // namespace
