/*
 * Tests how challenges between two players are passed on, refused, withdrawn and turned into
 * matches, with the server's parts running inside the test program. A test logs its sides in,
 * sends requests through call, and then uses take to see what the other side was told. Requests
 * are handled before call returns, so no waiting is needed; only the house player's answer depends
 * on time, which the test moves by hand. The sides, the players' money and the clock are shared by
 * all steps of a test, so the order of its calls matters.
 */
#include "ManualScheduler.h"
#include "TablePlayer.h"

#include "game/Dispatcher.h"
#include "game/Duels.h"
#include "game/Login.h"
#include "game/Referee.h"
#include "game/Rooms.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

constexpr int cheapHall = 1;
constexpr auto housePause = 1s;

class DuelPeer : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

struct Side {
    DuelPeer peer;
    qint64 uid = 0;
    int lastId = 0;
};

/// The duel relay of a server with its login, halls and referee, on a clock the test
/// moves; each side is a peer that keeps what it is sent.
class DuelRelay : public ::testing::Test {
protected:
    // The order of these members matters: each is built from references to ones above it, and they
    // are destroyed in reverse.
    World world{42};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    devserver::Referee referee{dispatcher, world, clock, HousePace{housePause, housePause}};
    Rooms rooms{dispatcher, world, clock, referee, 600s};
    Duels duels{dispatcher, world, clock, referee, rooms, HousePace{housePause, housePause}};
    // A list, because login hands out references to its elements and a later login must not move
    // them.
    std::list<Side> sides;

    void SetUp() override { addLoginMethods(dispatcher, world); }

    QJsonObject call(Side& side, const QString& method, const QJsonArray& params = {})
    {
        // Ids start at 1, since a message without an id reads as 0 below and must not pass for a
        // reply.
        const int id = ++side.lastId;
        dispatcher.handle(side.peer,
            QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        for (auto it = side.peer.got.begin(); it != side.peer.got.end(); ++it) {
            if ((*it)["id"].toInt() == id) {
                // Copied before erase, which invalidates the iterator. Other messages stay in got
                // for take.
                const QJsonObject reply = *it;
                side.peer.got.erase(it);
                return reply;
            }
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }

    Side& login(const QString& device, double money = 10000)
    {
        Side& side = sides.emplace_back();
        const QJsonObject reply = call(side, "auth", {"AND", "0.0.71", "2016.02.16", "", "MD" + device});
        side.uid = qint64(reply["result"]["userId"].toDouble());
        // Set directly in the player's record after the login, so a test can choose any balance.
        world.players.find(side.uid)->money = money;
        // Drops what the login itself brought, so that later counts cover only the test's own
        // steps.
        side.peer.got.clear();
        return side;
    }

    /// The params of each message of that name the side was sent, taken out.
    static std::vector<QJsonArray> take(Side& side, const QString& method)
    {
        std::vector<QJsonArray> found;
        // The predicate also collects the params of what it removes, so a second take of the same
        // name returns only messages that came since.
        std::erase_if(side.peer.got, [&](const QJsonObject& m) {
            if (m["method"].toString() != method)
                return false;
            found.push_back(m["params"].toArray());
            return true;
        });
        return found;
    }

    // A reply without an error gives 0.
    static int errorOf(const QJsonObject& reply) { return reply["error"]["code"].toInt(); }
    static double uidOf(const QJsonArray& named) { return named.at(0).toDouble(); }
};

TEST_F(DuelRelay, PassesOnAChallengeItsRefusalAndItsWithdrawal)
{
    Side& a = login("a");
    Side& b = login("b");
    EXPECT_EQ(call(a, "requestGame", {double(b.uid), 500})["result"], true);
    const auto requested = take(b, "gameRequested");
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(uidOf(requested[0]), double(a.uid));
    EXPECT_EQ(requested[0].at(3).toDouble(), 500);

    call(b, "refuseGameRequest", {double(a.uid)});
    const auto refused = take(a, "gameRequestRefused");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(uidOf(refused[0]), double(b.uid));
    EXPECT_EQ(refused[0].at(3).toDouble(), 500);
    EXPECT_EQ(duels.pending(a.uid, b.uid), 0);

    // A new challenge to the same player goes through after the refusal; this one is withdrawn
    // before it is answered.
    call(a, "requestGame", {double(b.uid), 1000});
    call(a, "cancelGameRequest");
    EXPECT_EQ(take(b, "gameRequestCanceled").size(), 1u);
    EXPECT_EQ(errorOf(call(b, "acceptGameRequest", {double(a.uid)})), Duels::challengeGone);
}

TEST_F(DuelRelay, AChallengerHasOneChallengeOutAtATime)
{
    Side& a = login("a");
    Side& b = login("b");
    Side& c = login("c");
    call(a, "requestGame", {double(b.uid), 500});
    call(a, "requestGame", {double(c.uid), 700});
    EXPECT_EQ(take(b, "gameRequestCanceled").size(), 1u) << "the first challenge is withdrawn";
    EXPECT_EQ(errorOf(call(b, "acceptGameRequest", {double(a.uid)})), Duels::challengeGone);
    // The challenger comes first, and the result is the stake: 700 for the second challenge, where
    // 0 would mean none is open.
    EXPECT_EQ(duels.pending(a.uid, c.uid), 700);
}

TEST_F(DuelRelay, AnAcceptedChallengeStartsAnOrdinaryMatchForBoth)
{
    Side& a = login("a");
    Side& b = login("b");
    // Puts the challenger in a hall and at a table, so that the check at the end has something to
    // see given up.
    call(a, "enterHall", {cheapHall});
    call(a, "createTable");
    call(a, "requestGame", {double(b.uid), 300});
    a.peer.got.clear();
    b.peer.got.clear();

    EXPECT_EQ(call(b, "acceptGameRequest", {double(a.uid)})["result"], true);
    const auto startA = take(a, "startGame");
    const auto startB = take(b, "startGame");
    ASSERT_EQ(startA.size(), 1u);
    ASSERT_EQ(startB.size(), 1u);
    const QJsonObject gameA = startA[0].at(0).toObject();
    const QJsonObject gameB = startB[0].at(0).toObject();
    EXPECT_EQ(gameA["bet"].toDouble(), 300);
    EXPECT_EQ(gameA["id"], gameB["id"]);
    // The same id and seed on both sides show one match, not two started side by side.
    EXPECT_EQ(gameA["data"]["seed"], gameB["data"]["seed"]);
    const auto handA = tilesOf(gameA["data"]["hand"]);
    for (const Tile& tile : tilesOf(gameB["data"]["hand"]))
        EXPECT_TRUE(std::none_of(handA.begin(), handA.end(), [&](const Tile& t) { return t.sameAs(tile); }))
            << "one deal shared between the hands";
    EXPECT_NE(referee.gameOf(a.uid), nullptr);
    EXPECT_EQ(rooms.hallOf(a.uid), 0) << "the challenger's table and hall are given up";
    EXPECT_EQ(duels.pending(a.uid, b.uid), 0);
}

TEST_F(DuelRelay, RefusesAChallengeThatCannotBePlayed)
{
    struct Case {
        const char* name;
        double challengerMoney;
        double accepterMoney;
        bool withdrawn;
        int code;
    };
    const Case cases[] = {
        {"withdrawn", 10000, 10000, true, Duels::challengeGone},
        {"challenger too poor by now", 100, 10000, false, Duels::challengerGone},
        {"accepter too poor", 10000, 100, false, Duels::notEnoughChips},
    };
    // Gives each case its own pair of players, a1 and b1, then a2 and b2, so no money or challenge
    // carries over.
    int device = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side& a = login("a" + QString::number(++device));
        Side& b = login("b" + QString::number(device));
        call(a, "requestGame", {double(b.uid), 500});
        if (c.withdrawn)
            call(a, "cancelGameRequest");
        // Changed only after the challenge is out: with 10000 chips the request for 500 passes,
        // and the shortage is met on acceptance.
        world.players.find(a.uid)->money = c.challengerMoney;
        world.players.find(b.uid)->money = c.accepterMoney;
        EXPECT_EQ(errorOf(call(b, "acceptGameRequest", {double(a.uid)})), c.code);
        EXPECT_EQ(referee.gameOf(b.uid), nullptr);
    }
    Side& poor = login("poor", 100);
    Side& other = login("other");
    EXPECT_EQ(errorOf(call(poor, "requestGame", {double(other.uid), 500})), Duels::notEnoughChips);
    // The stake of 100 is within this player's means, so the refusal comes from challenging
    // oneself and not from the money.
    EXPECT_EQ(errorOf(call(poor, "requestGame", {double(poor.uid), 100})), Duels::refused) << "oneself";
    EXPECT_TRUE(take(other, "gameRequested").empty());
}

TEST_F(DuelRelay, AHousePlayerTakesUpAChallengeItCanAffordAfterItsPause)
{
    // Rich enough to offer 2,000,000, so that the refusal below comes from the house player's
    // purse.
    Side& a = login("a", 5'000'000);
    call(a, "enterHall", {cheapHall});
    const auto tables = take(a, "setTables");
    ASSERT_FALSE(tables.empty());
    // The owner of the first table in the latest list; the next check makes sure it is a house
    // player.
    const qint64 house = qint64(tables.back().at(0)["id"].toDouble());
    ASSERT_TRUE(world.players.find(house)->house);

    call(a, "requestGame", {double(house), 2'000'000});
    clock.advance(housePause);
    EXPECT_EQ(take(a, "gameRequestRefused").size(), 1u) << "more than the house player holds";
    EXPECT_TRUE(take(a, "startGame").empty());

    call(a, "requestGame", {double(house), 1000});
    // Stops at 999 ms, where nothing may have started; the last millisecond then completes the
    // pause.
    clock.advance(housePause - 1ms);
    EXPECT_TRUE(take(a, "startGame").empty()) << "not before its pause";
    clock.advance(1ms);
    const auto started = take(a, "startGame");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].at(0)["bet"].toDouble(), 1000);
    EXPECT_NE(referee.gameOf(house), nullptr);
}

} // namespace
