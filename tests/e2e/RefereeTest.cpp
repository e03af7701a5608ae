/*
 * Plays whole sessions against the login, halls, tables and referee in one process, with JSON
 * requests going in through the Dispatcher and messages collecting in a FakePeer. Each client also
 * has a TablePlayer, which keeps the table as a client would see it from the messages alone and
 * proposes the next legal move. A test usually seats two clients, lets them move in turn and then
 * compares messages, balances and both views of the table. Waiting tables, house moves and turn
 * limits depend on the manual clock and happen only when a test advances it.
 */
#include "ManualScheduler.h"
#include "TablePlayer.h"

#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/Referee.h"
#include "game/Rooms.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

// Hall ids as the server numbers them. The tests rely on a bet of 100 in the first and 500 in the
// second.
constexpr int cheapHall = 1;
constexpr int hall500 = 2;
constexpr int vipHall = 4;
constexpr int allInHall = 5;

class FakePeer : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

// One connection together with the player behind it. A player who connects again gets a second
// Client, whose table starts empty.
struct Client {
    FakePeer peer;
    qint64 uid = 0;
    QString token;
    int lastId = 0;
    /// Where the last reply stood among the messages: later ones came after it.
    std::size_t replyAt = 0;
    TablePlayer table;
};

/// The halls, tables and referee of a server, with its login, on a clock the test
/// moves; clients are peers that keep everything they are sent.
class Referee : public ::testing::Test {
protected:
    World world{42};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    // The namespace is needed because plain Referee means the fixture inside this class. The pace
    // makes a house player move 1 s after its turn begins, and the 3 s given to the rooms is how
    // long a table waits before a house player sits down.
    devserver::Referee referee{dispatcher, world, clock, HousePace{1s, 1s}};
    Rooms rooms{dispatcher, world, clock, referee, 3s};
    // A list, so that references to earlier clients, and the peers inside them, stay valid when
    // another one is added.
    std::list<Client> clients;

    void SetUp() override { addLoginMethods(dispatcher, world); }

    QJsonObject call(Client& client, const QString& method, const QJsonArray& params = {})
    {
        const int id = ++client.lastId;
        // Only messages sent during this request are searched, so nothing older can be taken for
        // its reply.
        const std::size_t from = client.peer.got.size();
        dispatcher.handle(client.peer,
            QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        for (std::size_t i = from; i < client.peer.got.size(); ++i) {
            if (client.peer.got[i]["id"].toInt() == id) {
                const QJsonObject reply = client.peer.got[i];
                // Once the reply is erased, this index is where the messages sent after it begin.
                // A value of 0 with an inbox that was empty before means that the reply came
                // first.
                client.replyAt = i;
                client.peer.got.erase(client.peer.got.begin() + qsizetype(i));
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
        client.token = reply["result"]["authToken"].toString();
        return client;
    }

    // The client must have logged in, since the player is looked up by its user id. The reference
    // is to the server's own record, so a test can set a balance through it.
    Player& player(const Client& client) { return *world.players.find(client.uid); }

    /// Takes the client's messages of that name out of what it was sent.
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

    static int errorOf(const QJsonObject& reply) { return reply["error"]["code"].toInt(); }

    /// A creates a table in the hall, B joins it; both hold the start of their game.
    std::pair<Client*, Client*> seatTwo(int hallId = cheapHall, double moneyA = 10000, double moneyB = 10000)
    {
        Client& a = login("a");
        Client& b = login("b");
        player(a).money = moneyA;
        player(b).money = moneyB;
        EXPECT_EQ(call(a, "enterHall", {hallId})["result"], true);
        EXPECT_EQ(call(a, "createTable")["result"].toDouble(), double(a.uid));
        EXPECT_EQ(call(b, "enterHall", {hallId})["result"], true);
        // Clears the news of entering the hall, otherwise the reply to joining could not stand at
        // index 0.
        b.peer.got.clear();
        EXPECT_EQ(call(b, "joinTable", {double(a.uid)})["result"].toDouble(), double(a.uid));
        EXPECT_EQ(b.replyAt, 0U) << "the game starts after the reply";
        for (Client* c : {&a, &b}) {
            const auto started = take(*c, "startGame");
            EXPECT_EQ(started.size(), 1U);
            if (!started.empty())
                c->table.start(started.front()["params"][0].toObject());
            c->peer.got.clear();
        }
        return {&a, &b};
    }

    /// Hands the client the other side's moves, in the order they came.
    static void relay(Client& client)
    {
        // Each move is removed as it is handed over, so calling this again never applies a move
        // twice. Other messages, such as the game's result, stay in the inbox.
        std::erase_if(client.peer.got, [&client](const QJsonObject& m) {
            const bool move = m["method"] == "opponentPut" || m["method"] == "opponentPull";
            if (move)
                client.table.opponentMoved(m);
            return move;
        });
    }

    static bool over(const Client& client)
    {
        // Looks without removing, so that the test can still take the result afterwards.
        return std::any_of(client.peer.got.begin(), client.peer.got.end(),
            [](const QJsonObject& m) { return m["method"] == "gameResult"; });
    }

    /// The side to move makes one move by the rules; the method it sent.
    QString step(Client& a, Client& b)
    {
        relay(a);
        relay(b);
        Client& mover = a.table.move() ? a : b;
        const auto request = mover.table.move();
        EXPECT_TRUE(request) << "nobody can move in a running game";
        if (!request)
            return {};
        const QJsonObject reply = call(mover, request->method, request->params);
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        mover.table.answered(reply["result"].toObject());
        relay(a);
        relay(b);
        return request->method;
    }

    /// Plays until the game is over; the method of the last move.
    QString playOut(Client& a, Client& b)
    {
        QString last;
        // The limit ends a game that would never finish. A failed check ends the loop as well,
        // since the tables may no longer agree with the server after one.
        for (int moves = 0; moves < 100 && !over(a) && !HasFailure(); ++moves)
            last = step(a, b);
        EXPECT_TRUE(over(a) && over(b));
        return last;
    }

    /// The result row of the player, from its "gameResult".
    static QJsonObject rowOf(const QJsonObject& result, const Client& client)
    {
        const QJsonArray p = result["params"].toArray();
        // The two result rows are at positions 3 and 4 in no assumed order. The client must be one
        // of the two players, as a row that is not the first is taken to be the second.
        return p[3]["id"].toDouble() == double(client.uid) ? p[3].toObject() : p[4].toObject();
    }
};

// Covers what a login shows of the halls and then each way of being turned away. The cases share
// player a, who stays in the cheap hall throughout, and each sets the balance it needs: 499 is one
// short of a bet of 500, and 99 one short of 100.
TEST_F(Referee, HallsFollowTheLoginAndAdmitOnlyWhoMayPlayThere)
{
    Client& a = login("a");
    const auto halls = take(a, "setHalls");
    ASSERT_EQ(halls.size(), 1U);
    std::set<int> bets;
    int vip = 0;
    int allIn = 0;
    for (const QJsonValue& hall : halls.front()["params"].toArray()) {
        bets.insert(hall["bet"].toInt());
        vip += hall["forVipOnly"].toBool();
        allIn += hall["allIn"].toBool();
        EXPECT_GT(hall["timer"].toInt(), 0);
    }
    EXPECT_GE(bets.size(), 4U);
    EXPECT_EQ(vip, 1);
    EXPECT_EQ(allIn, 1);

    EXPECT_EQ(call(a, "enterHall", {cheapHall})["result"], true);
    const auto tables = take(a, "setTables");
    ASSERT_EQ(tables.size(), 1U);
    const QJsonArray house = tables.front()["params"].toArray();
    EXPECT_EQ(house.size(), Rooms::houseTablesPerHall) << "house players wait at tables of their own";
    for (const QJsonValue& owner : house)
        EXPECT_FALSE(owner["name"].toString().isEmpty());

    Client& outside = login("outside");
    struct Case {
        const char* what;
        Client& who;
        QString method;
        QJsonArray params;
        // The balance the player is given just before the request, so no case depends on the one
        // before it.
        double money;
        int code;
    };
    const Case cases[] = {
        {"a VIP hall to a player who is none", a, "enterHall", {vipHall}, 10000, 209},
        {"a hall that does not exist", a, "enterHall", {99}, 10000, 403},
        {"a hall above the balance", a, "enterHall", {hall500}, 499, 201},
        {"a table outside any hall", outside, "createTable", {}, 10000, 401},
        {"a table that is gone", a, "joinTable", {double(outside.uid)}, 10000, 401},
        {"a table above the balance", a, "createTable", {}, 99, 201},
        {"a seat above the balance", a, "joinTable", {house[0]["id"]}, 99, 201},
    };
    for (const Case& c : cases) {
        player(c.who).money = c.money;
        EXPECT_EQ(errorOf(call(c.who, c.method, c.params)), c.code) << c.what;
    }
    EXPECT_EQ(rooms.hallOf(a.uid), cheapHall) << "a refused entry keeps the hall the player is in";
}

TEST_F(Referee, AHousePlayerSitsDownAtATableThatWaited)
{
    Client& a = login("a");
    call(a, "enterHall", {hall500});
    // Drops the list sent on entering, so that the one found next was caused by creating the
    // table.
    take(a, "setTables");
    EXPECT_EQ(call(a, "createTable")["result"].toDouble(), double(a.uid));
    const auto listed = take(a, "setTables");
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed.front()["params"].toArray().last()["id"].toDouble(), double(a.uid));

    // One millisecond short of the 3 s a table waits, and then the last one.
    clock.advance(2999ms);
    EXPECT_TRUE(take(a, "startGame").empty());
    clock.advance(1ms);
    const auto started = take(a, "startGame");
    ASSERT_EQ(started.size(), 1U);
    const QJsonObject game = started.front()["params"][0].toObject();
    EXPECT_EQ(game["bet"].toDouble(), 500);
    EXPECT_EQ(game["players"][0]["id"].toDouble(), double(a.uid));
    const Player* house = world.players.find(qint64(game["players"][1]["id"].toDouble()));
    ASSERT_TRUE(house && house->house);
    EXPECT_EQ(game["data"]["hand"].toArray().size(), 7);
    EXPECT_GT(game["data"]["seed"].toInt(), 0);
    for (const QJsonObject& update : take(a, "setTables")) {
        for (const QJsonValue& owner : update["params"].toArray())
            EXPECT_NE(owner["id"].toDouble(), double(a.uid)) << "a table in play is no longer listed";
    }

    // The house moves on its own after its pause, whoever opens.
    a.table.start(game);
    // Who opens depends on the deal. If the client has no move, the house opens, and its placement
    // must come after exactly 1 s.
    if (!a.table.move()) {
        clock.advance(999ms);
        EXPECT_TRUE(take(a, "opponentPut").empty());
        clock.advance(1ms);
        EXPECT_EQ(take(a, "opponentPut").size(), 1U);
    }
}

// Checks the deal, the refusals and the payment of one complete game. The two hands are compared
// tile by tile, the refused requests must leave both inboxes empty, and the result must be the
// same message for both sides. Balances are then worked out from that message and compared with
// the server's records.
TEST_F(Referee, TwoClientsPlayEachOtherByTheRulesAndAreBothPaid)
{
    const auto [a, b] = seatTwo();
    EXPECT_EQ(a->table.gameId, b->table.gameId);
    std::vector<Tile> both = a->table.hand;
    both.insert(both.end(), b->table.hand.begin(), b->table.hand.end());
    for (std::size_t i = 0; i < both.size(); ++i) {
        for (std::size_t j = i + 1; j < both.size(); ++j)
            EXPECT_FALSE(both[i].sameAs(both[j])) << "one tile dealt twice";
    }
    // Comparing the two conditions for inequality means exactly one of them holds.
    ASSERT_NE(a->table.state == "PUT", b->table.state == "PUT") << "exactly one side opens";

    Client& mover = a->table.state == "PUT" ? *a : *b;
    struct Case {
        const char* what;
        QString method;
        QJsonArray params;
    };
    const Case refused[] = {
        {"a tile not in the hand", "put", {7, 7, false, 0, ""}},
        {"a draw while a tile fits", "pull", {0}},
        {"a move without a game's values", "put", {"six", 1, false, 0, ""}},
    };
    for (const Case& c : refused)
        EXPECT_EQ(errorOf(call(mover, c.method, c.params)), 403) << c.what;
    Client& waiter = &mover == a ? *b : *a;
    // The move is legal for the side whose turn it is, but the other side sends it.
    const auto request = mover.table.move();
    EXPECT_EQ(errorOf(call(waiter, request->method, request->params)), 403) << "out of turn";
    EXPECT_TRUE(waiter.peer.got.empty() && mover.peer.got.empty()) << "refusals tell nobody anything";

    const QString last = playOut(*a, *b);
    const auto resultA = take(*a, "gameResult");
    const auto resultB = take(*b, "gameResult");
    ASSERT_EQ(resultA.size(), 1U);
    ASSERT_EQ(resultB.size(), 1U);
    EXPECT_EQ(resultA.front(), resultB.front());
    EXPECT_EQ(resultA.front()["params"][2].toInt(), a->table.gameId);
    const QJsonObject rowA = rowOf(resultA.front(), *a);
    const QJsonObject rowB = rowOf(resultA.front(), *b);
    EXPECT_EQ(rowA["money"].toDouble() + rowB["money"].toDouble(), 0);
    // 100 is the bet of the cheap hall. Equal statuses mean a draw, in which no money moves.
    EXPECT_EQ(std::abs(rowA["money"].toDouble()), rowA["status"] == rowB["status"] ? 0 : 100);
    for (Client* c : {a, b}) {
        EXPECT_EQ(player(*c).money, 10000 + rowOf(resultA.front(), *c)["money"].toDouble());
        const auto money = take(*c, "updateMoney");
        ASSERT_EQ(money.size(), 1U);
        EXPECT_EQ(money.front()["params"][0]["money"].toDouble(), player(*c).money);
        EXPECT_EQ(money.front()["params"][0]["entry_count"].toInt(), 1);
    }
    // An empty hand means the game was won by laying the last tile, which has to show as status 2.
    if (a->table.hand.empty() || b->table.hand.empty()) {
        Client& winner = a->table.hand.empty() ? *a : *b;
        EXPECT_EQ(rowOf(resultA.front(), winner)["status"].toInt(), 2);
    }
    // A game can also end on a draw, when the last tile of the boneyard still leaves it blocked,
    // so the revealed hands are checked only after a placement.
    if (last == "put") {
        EXPECT_EQ(a->table.revealed, b->table.hand) << "the last placement shows the hands";
        EXPECT_EQ(b->table.revealed, a->table.hand) << "the last placement shows the hands";
    }
    EXPECT_EQ(call(*a, "enterHall", {cheapHall})["result"], true) << "the table is gone, the hall stays";
    EXPECT_EQ(call(*a, "createTable")["result"].toDouble(), double(a->uid));
}

TEST_F(Referee, ATurnThatRunsOutLosesAndAPlayerLeftTooPoorLeavesTheHall)
{
    const auto [a, b] = seatTwo();
    Client& mover = a->table.move() ? *a : *b;
    Client& waiter = &mover == a ? *b : *a;
    // Lowered to exactly the bet once the game is running, so that losing leaves 0 and the player
    // can no longer afford the hall.
    player(mover).money = 100;
    // The first turn ends at 48 s, which is 3 s for showing the deal and 45 s to move. The clock
    // stops 1 ms before that and then reaches it.
    clock.advance(47999ms);
    EXPECT_FALSE(over(*a)) << "the first turn's 45 s start once the deal has been shown";
    clock.advance(1ms);
    const auto result = take(mover, "gameResult");
    ASSERT_EQ(result.size(), 1U);
    EXPECT_EQ(rowOf(result.front(), mover)["status"].toInt(), 0);
    EXPECT_EQ(rowOf(result.front(), waiter)["status"].toInt(), 2);
    EXPECT_EQ(rowOf(result.front(), waiter)["money"].toDouble(), 100);
    EXPECT_EQ(player(mover).money, 0);
    EXPECT_EQ(take(mover, "leaveHall").size(), 1U);
    EXPECT_TRUE(take(waiter, "leaveHall").empty());
    // 0 stands for being in no hall.
    EXPECT_EQ(rooms.hallOf(mover.uid), 0);
}

// A second connection logs in with b's token in the middle of a game and must be able to rebuild
// the table from the login's reply alone. Its TablePlayer is compared field by field with the one
// that followed the game from the start. Then it plays on, so the server must send the game's
// messages to the new connection.
TEST_F(Referee, ALoginAgainResumesTheGameAndASurrenderEndsIt)
{
    const auto [a, b] = seatTwo();
    for (int moves = 0; moves < 3; ++moves)
        step(*a, *b);
    // The three moves took no time on this clock, so the 20 s are all that the current turn has
    // used, and they stay below its 45 s.
    clock.advance(20s);

    Client& again = clients.emplace_back();
    const QJsonObject welcome = call(again, "auth", {b->token});
    const QJsonObject game = welcome["result"]["game"].toObject();
    ASSERT_FALSE(game.isEmpty());
    EXPECT_EQ(game["id"].toInt(), b->table.gameId);
    EXPECT_EQ(game["bet"].toDouble(), 100);
    EXPECT_EQ(game["players"].toArray().size(), 2);
    EXPECT_EQ(game["player_state"], game["data"]["player_state"]);
    EXPECT_EQ(game["data"]["timer"].toDouble(), 20000) << "the turn's time used so far";
    // toInt gives its default when the value is missing or not a whole number, here 0 on one side
    // and -1 on the other. The two agree only if the seed is a real integer.
    EXPECT_EQ(game["data"]["seed"].toInt(), game["data"]["seed"].toInt(-1));
    again.table.resume(game);
    EXPECT_EQ(again.table.hand, b->table.hand);
    EXPECT_EQ(again.table.left, b->table.left);
    EXPECT_EQ(again.table.right, b->table.right);
    EXPECT_EQ(again.table.drawn, b->table.drawn);
    EXPECT_EQ(again.table.opponentTiles, b->table.opponentTiles);
    EXPECT_EQ(again.table.state, b->table.state);
    EXPECT_EQ(again.table.toDraw, b->table.toDraw);

    // The resumed side plays on through its new connection.
    again.peer.got.clear();
    step(*a, again);
    EXPECT_EQ(call(*a, "surrender")["result"], true);
    EXPECT_EQ(errorOf(call(*a, "surrender")), 403) << "no game left to give up";
    const auto result = take(again, "gameResult");
    ASSERT_EQ(result.size(), 1U);
    // The rows are looked up through a and b because the new Client never had its uid set.
    EXPECT_EQ(rowOf(result.front(), *a)["status"].toInt(), 0);
    EXPECT_EQ(rowOf(result.front(), *b)["status"].toInt(), 2);
    EXPECT_FALSE(call(*a, "auth", {a->token})["result"].toObject().contains("game"));
}

// The receiver named in the request is ignored: a names c, and the message still goes to b, the
// opponent at the table. Somebody without a game has no opponent and is refused.
TEST_F(Referee, ChatGoesToTheOpponentOnly)
{
    const auto [a, b] = seatTwo();
    Client& c = login("c");
    EXPECT_EQ(call(*a, "sendIM", {double(c.uid), "(beer)"})["result"], true);
    const auto got = take(*b, "imReceived");
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got.front()["params"], (QJsonArray{double(a->uid), "(beer)"}));
    EXPECT_TRUE(take(c, "imReceived").empty()) << "whoever the request names";
    EXPECT_EQ(errorOf(call(c, "sendIM", {double(a->uid), "hi"})), 403) << "no game, no chat";
}

TEST_F(Referee, AnAllInGameStakesThePoorerBalance)
{
    // With 7000 against 3000 the bet is 3000, the most that both can pay.
    const auto [a, b] = seatTwo(allInHall, 7000, 3000);
    EXPECT_EQ(referee.gameOf(a->uid)->bet, 3000);
}

TEST_F(Referee, AWaitingTableGoesWithItsOwner)
{
    Client& a = login("a");
    Client& b = login("b");
    call(a, "enterHall", {cheapHall});
    call(b, "enterHall", {cheapHall});
    call(a, "createTable");
    // Removes the lists that still show a's table, so the next one must come from its
    // disappearance.
    take(b, "setTables");
    // Ends a's connection as if its socket had closed. The table must leave the list at once, and
    // the pending visit of a house player must not start a game when its 3 s have passed.
    world.sessions.detach(a.peer);
    const auto update = take(b, "setTables");
    ASSERT_EQ(update.size(), 1U);
    EXPECT_EQ(update.front()["params"].toArray().size(), Rooms::houseTablesPerHall);
    clock.advance(5s);
    EXPECT_EQ(referee.gameOf(a.uid), nullptr) << "no house player sits down at a table nobody waits at";
}

TEST(RefereeSeed, DealsTheSameHandsHoweverMuchTheClockDrewMeanwhile)
{
    // Two servers of one seed; in one of them house pauses and lobby figures have
    // drawn chance before the game starts, as they do when the clock runs differently.
    struct Run : Referee {
        void TestBody() override { }
        using Referee::seatTwo;
        using Referee::SetUp;
        using Referee::world;
    };
    Run quiet;
    Run busy;
    // Nothing calls SetUp for fixtures made by hand, and without it there would be no login
    // methods.
    quiet.SetUp();
    busy.SetUp();
    // Moves one world's generator five numbers ahead of the other's. Equal hands afterwards show
    // that the deal does not depend on how far that generator has come.
    for (int draw = 0; draw < 5; ++draw)
        busy.world.random.generate();
    const auto [quietOwner, quietGuest] = quiet.seatTwo();
    const auto [busyOwner, busyGuest] = busy.seatTwo();
    EXPECT_TRUE(quietOwner->table.hand == busyOwner->table.hand);
    EXPECT_TRUE(quietGuest->table.hand == busyGuest->table.hand);
}

} // namespace
