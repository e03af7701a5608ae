/*
 * Follows quests from offer to prize inside one process: requests go to the Dispatcher as JSON
 * bytes, and whatever is sent back collects in an Inbox. Replies are available as soon as a call
 * returns, and time passes only when a test advances the clock, so a quest's minute can be checked
 * exactly. A test reads replies through call and everything else through take, which removes what
 * it returns. That makes it possible to say which messages a single step caused.
 */
#include "ManualScheduler.h"

#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/Quests.h"
#include "game/QuietMethods.h"
#include "game/Referee.h"
#include "game/Rooms.h"
#include "game/UserInfo.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

class Inbox : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

struct Client {
    Inbox peer;
    qint64 uid = 0;
    int lastId = 0;
};

/// The quests of a server with its login, halls, referee and profiles, offering a
/// quest to play two games and one to win one within a minute, on a clock the test
/// moves.
class ServerQuests : public ::testing::Test {
protected:
    World world{7};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    devserver::Referee referee{dispatcher, world, clock, HousePace{1s, 1s}};
    Rooms rooms{dispatcher, world, clock, referee, 3s};
    QObject owner;
    // A list keeps its elements in place as it grows, so the references given out by login and the
    // peers known to the server stay valid when more clients join.
    std::list<Client> clients;
    // Declared last and so destroyed first, while the dispatcher, world, clock and referee it was
    // built with still exist.
    std::unique_ptr<Quests> quests;

    static constexpr int playTwo = 1;
    static constexpr int winOne = 2;

    void SetUp() override
    {
        // The offer is in place before Quests is built and before anyone logs in. Only the second
        // quest has a time limit, 60'000 ms.
        world.economy.quests = QJsonArray{
            QJsonObject{{"id", playTwo}, {"goal", "play"}, {"winCount", 2}, {"moneyPrize", 700}},
            QJsonObject{{"id", winOne}, {"goal", "win"}, {"winCount", 1}, {"moneyPrize", 1000},
                {"vipPrize", 3'600'000}, {"endTime", 60'000}, {"info", "http://127.0.0.1/rules.html"}},
        };
        addLoginMethods(dispatcher, world);
        addQuietMethods(dispatcher);
        addUserInfoMethods(dispatcher, world, referee, &owner);
        quests = std::make_unique<Quests>(dispatcher, world, clock, referee);
    }

    // Sends one request and takes its reply out of the inbox, leaving the news that came with it
    // for take. Ids count up from 1 for each client, and a message without an id reads as 0, so
    // news is never mistaken for a reply. If no reply is there when handle returns, the test
    // fails.
    QJsonObject call(Client& client, const QString& method, const QJsonArray& params = {})
    {
        const int id = ++client.lastId;
        dispatcher.handle(client.peer,
            QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        for (auto it = client.peer.got.begin(); it != client.peer.got.end(); ++it) {
            if ((*it)["id"].toInt() == id) {
                const QJsonObject reply = *it;
                client.peer.got.erase(it);
                return reply;
            }
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }

    Client& login(const QString& device)
    {
        Client& client = clients.emplace_back();
        client.uid = qint64(call(client, "auth", {"AND", "0.0.71", "2016.02.16", "", "MD" + device})["result"]
                                .toObject()["userId"]
                                .toDouble());
        return client;
    }

    // Removes every message of that name and gives their params in the order received. A second
    // call therefore sees only what arrived in between.
    static std::vector<QJsonArray> take(Client& client, const QString& method)
    {
        std::vector<QJsonArray> found;
        std::erase_if(client.peer.got, [&](const QJsonObject& m) {
            if (m["method"].toString() != method)
                return false;
            found.push_back(m["params"].toArray());
            return true;
        });
        return found;
    }

    /// A game between the two in which the loser gives up.
    void play(Client& winner, Client& loser)
    {
        // A table is named by its owner's user id, which is what the loser joins. No time passes
        // between the steps, so no house player can take the seat first.
        call(winner, "enterHall", {1});
        call(winner, "createTable");
        call(loser, "enterHall", {1});
        call(loser, "joinTable", {double(winner.uid)});
        EXPECT_EQ(call(loser, "surrender")["result"], true);
    }
};

TEST_F(ServerQuests, ALoginOffersEveryQuestNotStarted)
{
    Client& a = login("a");
    const auto set = take(a, "setQuests");
    ASSERT_EQ(set.size(), 1U);
    ASSERT_EQ(set[0].size(), 2);
    EXPECT_EQ(set[0][0]["status"].toInt(), Quests::NOT_STARTED);
    EXPECT_EQ(set[0][0]["count"].toInt(), 0);
    EXPECT_FALSE(set[0][0].toObject().contains("goal")) << "how a quest counts is the server's";
    EXPECT_EQ(set[0][1]["endTime"].toDouble(), 60'000);
}

// One game serves both quests: its winner reaches the goal of one win, while its loser gets to one
// of two games played. The order of the checks follows the quest's life, with a prize asked for
// too early, then when due, then once more when the quest is gone.
TEST_F(ServerQuests, MatchesMoveStartedQuestsOnAndTheirPrizesArePaidOnce)
{
    Client& a = login("a");
    Client& b = login("b");
    EXPECT_EQ(call(a, "startQuest", {winOne})["result"], true);
    EXPECT_EQ(call(b, "startQuest", {playTwo})["result"], true);
    const auto started = take(a, "startedQuests");
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0][0]["status"].toInt(), Quests::STARTED);
    EXPECT_EQ(
        call(a, "collectQuestPrize", {winOne})["error"].toObject()["code"].toInt(), Quests::notCollectable);

    clock.advance(10s);
    play(a, b);
    // An end time of 0 tells the client that the quest no longer runs against the clock. The other
    // quest never had a limit, so its message has no end time at all.
    EXPECT_EQ(take(a, "progressedQuests"),
        (std::vector<QJsonArray>{{QJsonObject{{"id", winOne}, {"count", 1}, {"endTime", 0}}}}))
        << "no status: the client moves the quest on to its prize, off the clock";
    EXPECT_EQ(
        take(b, "progressedQuests"), (std::vector<QJsonArray>{{QJsonObject{{"id", playTwo}, {"count", 1}}}}))
        << "a lost game counts for playing";
    const auto won = take(a, "newAchievement");
    ASSERT_EQ(won.size(), 1U);
    EXPECT_GT(won[0][0].toInt(), Quests::firstNotice);
    EXPECT_TRUE(take(b, "newAchievement").empty());

    // 70 s have now passed since the quest was started with a limit of 60 s, but its goal was
    // reached after 10 s.
    clock.advance(60s);
    EXPECT_TRUE(take(a, "endedQuests").empty()) << "a reached goal does not run out";
    // Read after the game, so that its winnings are already included and the difference below is
    // the prize alone.
    const double before = world.players.find(a.uid)->money;
    a.peer.got.clear();
    const QJsonObject paid = call(a, "collectQuestPrize", {winOne});
    EXPECT_TRUE(paid.contains("result"));
    EXPECT_TRUE(paid["result"].isNull()) << "the quest is done with";
    EXPECT_EQ(world.players.find(a.uid)->money, before + 1000);
    EXPECT_TRUE(world.players.find(a.uid)->isVip());
    const auto money = take(a, "updateMoney");
    ASSERT_EQ(money.size(), 1U);
    EXPECT_EQ(money[0][0]["money"].toDouble(), before + 1000);
    EXPECT_EQ(take(a, "newAchievement").size(), 1U) << "the first quest";
    EXPECT_EQ(
        call(a, "collectQuestPrize", {winOne})["error"].toObject()["code"].toInt(), Quests::unknownQuest);
    // The second request must fail without paying again.
    EXPECT_EQ(world.players.find(a.uid)->money, before + 1000);

    const QJsonArray listed
        = call(a, "getUserInfo", {double(a.uid)})["result"].toObject()["achievements"].toArray();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0]["description"].toString().contains("First win"));

    a.peer.got.clear();
    // The device "MDa" is the one login("a") used, so this is the same player, and only the quest
    // not yet collected may be offered.
    call(a, "auth", {"AND", "0.0.71", "2016.02.16", "", "MDa"});
    const auto again = take(a, "setQuests");
    ASSERT_EQ(again.size(), 1U);
    ASSERT_EQ(again[0].size(), 1) << "a collected quest is not offered again";
    EXPECT_EQ(again[0][0]["id"].toInt(), playTwo);
}

// After 20 of its 60 s the quest is offered with 40'000 ms left. Another 40 s reach the limit
// exactly, and the scheduler runs calls that fall due at the very end of a span, so the quest ends
// in that step and its progress is dropped.
TEST_F(ServerQuests, AStartedQuestRunsOutOfTime)
{
    Client& a = login("a");
    call(a, "startQuest", {winOne});
    clock.advance(20s);
    a.peer.got.clear();
    call(a, "auth", {"AND", "0.0.71", "2016.02.16", "", "MDa"});
    EXPECT_EQ(take(a, "setQuests")[0][1].toObject()["endTime"].toDouble(), 40'000) << "what is left";
    clock.advance(40s);
    EXPECT_EQ(take(a, "endedQuests"), (std::vector<QJsonArray>{{winOne}}));
    EXPECT_EQ(quests->progress(a.uid, winOne), nullptr);
}

} // namespace
