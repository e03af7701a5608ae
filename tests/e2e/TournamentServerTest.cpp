#include "ManualScheduler.h"

#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/Referee.h"
#include "game/Rooms.h"
#include "game/Tournament.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

constexpr int tournamentHall = 101;
constexpr int cheapHall = 1;
constexpr auto length = 60s;

class FakePeer : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

struct Client {
    FakePeer peer;
    qint64 uid = 0;
    int lastId = 0;
};

/// The halls, referee and tournament of a server with its login, on a clock the test
/// moves; clients are peers that keep everything they are sent.
class TournamentServer : public ::testing::Test {
protected:
    World world{7};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    Referee referee{dispatcher, world, clock, HousePace{1s, 1s}};
    Rooms rooms{dispatcher, world, clock, referee, 3s};
    Tournament tournament{dispatcher, world, clock, rooms, referee, length};
    std::list<Client> clients;

    void SetUp() override { addLoginMethods(dispatcher, world); }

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
        const QJsonObject reply = call(client, "auth", {"AND", "0.0.71", "2016.02.16", "", "MD" + device});
        client.uid = qint64(reply["result"]["userId"].toDouble());
        return client;
    }

    Player& player(const Client& client) { return *world.players.find(client.uid); }

    static std::vector<QJsonObject> take(Client& client, const QString& method)
    {
        std::vector<QJsonObject> found;
        std::erase_if(client.peer.got, [&](const QJsonObject& m) {
            if (m["method"].toString() != method)
                return false;
            found.push_back(m);
            return true;
        });
        return found;
    }
    static QJsonArray lastParams(Client& client, const QString& method)
    {
        const auto found = take(client, method);
        return found.empty() ? QJsonArray{} : found.back()["params"].toArray();
    }
    static int errorOf(const QJsonObject& reply) { return reply["error"]["code"].toInt(); }

    /// Joins and enters; the client's messages so far are dropped.
    Client& entrant(const QString& device)
    {
        Client& c = login(device);
        EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
        EXPECT_EQ(call(c, "enterTournament", {Tournament::id})["result"], true);
        c.peer.got.clear();
        return c;
    }
};

TEST_F(TournamentServer, ALoginHearsOfTheTournamentAndItsJackpot)
{
    Client& c = login("a");
    const QJsonObject t = lastParams(c, "setTournaments").at(0).toObject();
    EXPECT_EQ(t["id"].toInt(), Tournament::id);
    EXPECT_EQ(t["prizes"].toArray().size(), 3);
    const QDateTime begin = QDateTime::fromString(t["beginTime"].toString(), "yyyy/MM/dd HH:mm:ss");
    const QDateTime end = QDateTime::fromString(t["endTime"].toString(), "yyyy/MM/dd HH:mm:ss");
    EXPECT_EQ(begin.secsTo(end), 60);
    EXPECT_EQ(lastParams(c, "updateJackpot").at(0).toDouble(), Tournament::seedJackpot);
    // No entry yet: no account to tell of.
    for (const QJsonObject& money : take(c, "updateMoney"))
        EXPECT_FALSE(money["params"][0].toObject().contains("id"));

    // An entrant hears of its account at the next login.
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    Client& again = login("a");
    const QJsonArray account = lastParams(again, "updateMoney");
    EXPECT_EQ(account.at(0)["id"].toInt(), Tournament::id);
    EXPECT_EQ(account.at(0)["money"].toDouble(), Tournament::entryChips);
}

TEST_F(TournamentServer, JoiningPaysARisingFeeIntoTheJackpotForTheTournamentsChips)
{
    Client& c = login("a");
    Client& other = login("b");
    c.peer.got.clear();
    other.peer.got.clear();
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    EXPECT_EQ(player(c).money, Player::startingChips - 500);
    EXPECT_EQ(tournament.jackpot(), Tournament::seedJackpot + 500);
    EXPECT_EQ(lastParams(other, "updateJackpot").at(0).toDouble(), Tournament::seedJackpot + 500);
    const auto money = take(c, "updateMoney");
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[1]["params"][0]["id"].toInt(), Tournament::id);
    EXPECT_EQ(money[1]["params"][0]["money"].toDouble(), Tournament::entryChips);

    // Joined with chips left: nothing more to pay.
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    EXPECT_EQ(player(c).money, Player::startingChips - 500);
    EXPECT_EQ(tournament.fee(player(c)), 750);

    player(other).money = 100;
    EXPECT_EQ(errorOf(call(other, "joinTournament", {Tournament::id})), 201);
    EXPECT_EQ(errorOf(call(other, "joinTournament", {Tournament::id + 1})), 403);
    EXPECT_EQ(errorOf(call(other, "enterTournament", {Tournament::id})), 201);
}

TEST_F(TournamentServer, OnlyThoseInsideSeeAndEnterItsHalls)
{
    Client& c = login("a");
    EXPECT_EQ(errorOf(call(c, "enterHall", {tournamentHall})), 403);
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    EXPECT_EQ(errorOf(call(c, "enterHall", {tournamentHall})), 403);
    c.peer.got.clear();
    EXPECT_EQ(call(c, "enterTournament", {Tournament::id})["result"], true);
    const QJsonArray halls = lastParams(c, "setHalls");
    ASSERT_EQ(halls.size(), 1);
    EXPECT_EQ(halls.at(0)["id"].toInt(), tournamentHall);
    EXPECT_EQ(call(c, "enterHall", {tournamentHall})["result"], true);

    EXPECT_EQ(call(c, "leaveTournament")["result"], true);
    EXPECT_EQ(rooms.hallOf(c.uid), 0);
    EXPECT_GT(lastParams(c, "setHalls").size(), 1);
    EXPECT_EQ(errorOf(call(c, "enterHall", {tournamentHall})), 403);
}

TEST_F(TournamentServer, ItsGamesStakeTheTournamentsChipsNotTheBalance)
{
    Client& c = entrant("a");
    EXPECT_EQ(call(c, "enterHall", {tournamentHall})["result"], true);
    call(c, "createTable");
    clock.advance(3s);
    ASSERT_EQ(take(c, "startGame").size(), 1u);
    c.peer.got.clear();
    call(c, "surrender");
    const double balance = player(c).money;
    EXPECT_EQ(tournament.account(c.uid)->chips, Tournament::entryChips - 100);
    EXPECT_EQ(player(c).money, balance);
    const QJsonArray money = lastParams(c, "updateMoney");
    EXPECT_EQ(money.at(0)["id"].toInt(), Tournament::id);
    EXPECT_EQ(money.at(0)["money"].toDouble(), Tournament::entryChips - 100);
}

TEST_F(TournamentServer, AtTheEndTheBestWinTheirPrizesAndTheRestHearTheirPlace)
{
    std::vector<Client*> entrants;
    for (const char* device : {"a", "b", "c", "d"})
        entrants.push_back(&entrant(QString::fromLatin1(device)));
    Client& watcher = login("e");
    // The last entrant has fewest chips.
    const_cast<Tournament::Account*>(tournament.account(entrants[3]->uid))->chips = 10;
    const_cast<Tournament::Account*>(tournament.account(entrants[1]->uid))->chips = 5000;
    const double jackpot = tournament.jackpot();
    clock.advance(length);

    EXPECT_TRUE(tournament.over());
    EXPECT_EQ(lastParams(watcher, "notification").at(0).toString(), "tournament finished");
    const QJsonArray first = lastParams(*entrants[1], "tournamentWin");
    ASSERT_EQ(first.size(), 8);
    EXPECT_GT(first.at(0).toInt(), Tournament::firstNotice);
    EXPECT_EQ(first.at(6).toInt(), 1);
    EXPECT_EQ(first.at(7).toInt(), 4);
    // Fixed 3000 and half of the jackpot, in whole hundreds.
    EXPECT_EQ(
        first.at(4).toDouble() + first.at(5).toDouble(), 3000 + std::floor(jackpot * 5 / 10 / 100) * 100);
    const QJsonArray last = lastParams(*entrants[3], "tournamentFinished");
    ASSERT_EQ(last.size(), 5);
    EXPECT_EQ(last.at(3).toInt(), 4);
    EXPECT_NE(last.at(0), first.at(0));
    EXPECT_TRUE(take(watcher, "tournamentWin").empty());

    EXPECT_EQ(errorOf(call(watcher, "joinTournament", {Tournament::id})), 403);
    EXPECT_EQ(errorOf(call(*entrants[0], "enterHall", {tournamentHall})), 403);
}

} // namespace
