/*
 * Plays single games and the lottery through the dispatcher and checks every step against a second
 * copy of the game kept by the test. The login or a start request yields JSON, from which the test
 * rebuilds the same deal, chooses legal moves on its copy, sends them and then applies them
 * locally. Server and copy must therefore see the same moves in the same order. Messages pile up
 * on each line until a test takes or clears them, so the balance and result checks depend on
 * reading them at the right moment.
 */
#include "game/SoloReferee.h"
#include "ManualScheduler.h"
#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/Lottery.h"
#include "game/Referee.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>
#include <optional>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

class KeptPeer : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

struct Line {
    KeptPeer peer;
    qint64 uid = 0;
    // Kept from the first login so that again() can return as the same player.
    QString token;
    int lastId = 0;
};

// Rebuilds the deal as hand first, then the tiles still to be pulled. The order matters, because
// SoloGame must deal the same hand and queue from it as the server did.
TileSet dealtFrom(const QJsonObject& data)
{
    TileSet set{};
    std::size_t at = 0;
    for (const char* key : {"hand", "pulledTiles"}) {
        for (const QJsonValue& tile : data[key].toArray())
            set[at++] = Tile{tile[0].toInt(), tile[1].toInt()};
    }
    return set;
}

/// The first tile of the hand that fits, turned as it will lie, the right end first.
std::optional<SoloGame::Placement> choose(const SoloGame& game)
{
    for (const Tile& t : game.hand()) {
        if (game.history().empty())
            return SoloGame::Placement{t, false};
        // A tile put on the right must touch that end with its a side: with 5 on the right, the
        // tile 3-5 is turned to 5-3. On the left the b side must touch, so with 2 on the left, 2-6
        // becomes 6-2.
        if (t.has(game.right()))
            return SoloGame::Placement{t.a == game.right() ? t : Tile{t.b, t.a}, false};
        if (t.has(game.left()))
            return SoloGame::Placement{t.b == game.left() ? t : Tile{t.b, t.a}, true};
    }
    // Nothing in the hand fits. Tests that play on assert a move first, since they expect the
    // server to end a blocked game itself.
    return std::nullopt;
}

/// The server's game subjects with its login; each line keeps all it is sent, and the
/// test keeps its own copy of each single game to choose moves with.
class HouseGames : public ::testing::Test {
protected:
    // Declaration order is construction order: the dispatcher needs the world, the referee needs
    // the clock, and the solo referee needs the referee.
    World world{42};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    devserver::Referee referee{dispatcher, world, clock, HousePace{1s, 1s}};
    SoloReferee solo{dispatcher, world, referee};
    Lottery lottery{dispatcher, world};
    std::list<Line> lines;

    void SetUp() override { addLoginMethods(dispatcher, world); }

    QJsonObject call(Line& line, const QString& method, const QJsonArray& params = {})
    {
        // Counts from 1, as a notice without an id reads as 0 in the search below.
        const int id = ++line.lastId;
        dispatcher.handle(line.peer,
            QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        for (auto it = line.peer.got.begin(); it != line.peer.got.end(); ++it) {
            if ((*it)["id"].toInt() == id) {
                const QJsonObject reply = *it;
                line.peer.got.erase(it);
                return reply;
            }
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }

    Line& login(const QString& device)
    {
        Line& line = lines.emplace_back();
        const QJsonObject reply = call(line, "auth", {"AND", "0.0.71", "2016.02.16", "", "MD" + device});
        line.uid = qint64(reply["result"]["userId"].toDouble());
        line.token = reply["result"]["authToken"].toString();
        return line;
    }

    /// The same player on a new connection, by its token.
    QJsonObject again(Line& line)
    {
        // Old messages go first, so whatever is taken afterwards was sent because of this login.
        // The peer object itself is reused.
        line.peer.got.clear();
        return call(line, "auth", {line.token});
    }

    double money(const Line& line) { return world.players.find(line.uid)->money; }

    static std::vector<QJsonObject> take(Line& line, const QString& method)
    {
        std::vector<QJsonObject> found;
        std::erase_if(line.peer.got, [&](const QJsonObject& m) {
            if (m["method"].toString() != method)
                return false;
            found.push_back(m);
            return true;
        });
        return found;
    }

    // Takes all balance notices and gives the last one, so a second call without new notices gives
    // -1. That value keeps a missing notice apart from a balance of 0.
    static double shownBalance(Line& line)
    {
        const auto updates = take(line, "updateMoney");
        return updates.empty() ? -1 : updates.back()["params"][0]["money"].toDouble();
    }

    static int errorOf(const QJsonObject& reply) { return reply["error"]["code"].toInt(); }

    // Starts a game on the server and returns the test's copy of it, built from the dealt tiles in
    // the reply.
    SoloGame start(Line& line, double stake)
    {
        const QJsonObject reply = call(line, "startSingleGame", {stake});
        EXPECT_EQ(reply["result"]["bet"].toDouble(), stake);
        return SoloGame(dealtFrom(reply["result"]["data"].toObject()));
    }

    // Sends the tile already turned, so the server gets the same orientation that the test's copy
    // places. It does not touch that copy; the caller must place the tile there too.
    QJsonObject put(Line& line, const SoloGame::Placement& p)
    {
        return call(line, "put", {p.tile.a, p.tile.b, p.toLeft, 0, ""});
    }
};

TEST_F(HouseGames, ALoginTellsTheStakesStepsPriceAndFreePlays)
{
    Line& line = login("a");
    const auto table = take(line, "setSingleGame");
    ASSERT_EQ(table.size(), 1U);
    const QJsonArray entries = table.front()["params"].toArray();
    ASSERT_EQ(entries.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]["bet"].toDouble(), SoloReferee::stakes[std::size_t(i)]);
        EXPECT_EQ(entries[i]["winPoints"].toArray().size(), 4);
        EXPECT_EQ(entries[i]["multipliers"].toArray().size(), 4);
    }
    const auto price = take(line, "setLottery");
    ASSERT_EQ(price.size(), 1U);
    EXPECT_EQ(price.front()["params"][0].toDouble(), Lottery::price);
    EXPECT_EQ(price.front()["params"][8].toDouble(), 5000);
    const auto free = take(line, "haveFreeLottery");
    ASSERT_EQ(free.size(), 1U);
    EXPECT_EQ(free.front()["params"], (QJsonArray{Lottery::freePlaysAtFirst}));
}

/// Plays single games by the rules, going on at every offer or taking the money at
/// the first, and checks each payout against the steps and the balance.
TEST_F(HouseGames, SingleGamesPlayToTheirPayoutsAndTheBalanceFollows)
{
    Line& line = login("a");
    int won = 0;
    int lost = 0;
    int offers = 0;
    // Going on alternates by two and the stake cycles by three, so six rounds cover every pairing
    // and twelve cover each twice.
    for (int round = 0; round < 12; ++round) {
        const bool goOn = round % 2 == 0;
        const double stake = SoloReferee::stakes[std::size_t(round % 3)];
        const double before = money(line);
        // Leaves only this round's notices, so the balance read after the start is the one sent
        // for the stake.
        line.peer.got.clear();
        SoloGame mine = start(line, stake);
        EXPECT_EQ(shownBalance(line), before - stake);
        // Index of the last step reached, -1 before the first. The first offer makes it 0.
        int reached = -1;
        bool tookMoney = false;
        std::vector<QJsonObject> result;
        while (result.empty()) {
            const auto p = choose(mine);
            ASSERT_TRUE(p) << "blocked without a result";
            ASSERT_EQ(put(line, *p).value("result")["playerState"], "PUT");
            // The copy moves only after the server has accepted the tile, which keeps the two
            // games in step.
            ASSERT_TRUE(mine.place(*p));
            result = take(line, "singleGameResult");
            const auto offer = take(line, "letsContinueSingleGame");
            // With no offer the loop condition decides: it ends if a result came with this move
            // and otherwise plays on.
            if (offer.empty())
                continue;
            ++offers;
            ++reached;
            const QJsonArray params = offer.front()["params"].toArray();
            EXPECT_EQ(params[0].toDouble(), stake);
            // An offer names the points of the next step and the money for the one just reached.
            // At the first offer these are steps[1].points and the stake times
            // steps[0].multiplier. An offer thus has to come before the last step, or there would
            // be no next one to read.
            EXPECT_EQ(params[1].toInt(), SoloReferee::steps[std::size_t(reached + 1)].points);
            EXPECT_EQ(params[2].toDouble(), stake * SoloReferee::steps[std::size_t(reached)].multiplier);
            // Relies on the hand still holding a tile that fits. The copy is not moved, as the
            // server must refuse this one.
            EXPECT_EQ(errorOf(put(line, *choose(mine))), 403) << "no move while the offer is open";
            if (goOn) {
                EXPECT_EQ(call(line, "continueSingleGame")["result"], true);
            } else {
                EXPECT_EQ(call(line, "finishSingleGame")["result"], true);
                // Taking the money ends the game at once, and this result is what stops the loop.
                result = take(line, "singleGameResult");
                tookMoney = true;
            }
        }
        // Without taking the money, only the placement that reached a step wins.
        bool expectWin = tookMoney;
        // The index is checked before the step is read. If one offer was passed, reached is 0; a
        // final score of at least steps[1].points then wins, and the payout uses
        // steps[1].multiplier.
        if (!tookMoney && reached + 1 < int(SoloReferee::steps.size())
            && mine.score() >= SoloReferee::steps[std::size_t(reached + 1)].points) {
            expectWin = true;
            ++reached;
        }
        const QJsonArray params = result.front()["params"].toArray();
        const bool victory = params[3].toInt() != 0;
        const double payout = victory ? stake * SoloReferee::steps[std::size_t(reached)].multiplier : 0;
        EXPECT_EQ(victory, expectWin);
        EXPECT_EQ(params[1].toDouble(), payout);
        // The net change, not the payout: a lost stake of 100 shows as -100.
        EXPECT_EQ(params[4].toDouble(), payout - stake) << "the board shows the stake plus this";
        EXPECT_EQ(money(line), before - stake + payout);
        EXPECT_EQ(params[2].toDouble(), money(line));
        EXPECT_EQ(shownBalance(line), money(line));
        (victory ? won : lost) += 1;
    }
    // Without these the rounds could pass while never meeting a win, a loss or a second offer.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
    EXPECT_GT(offers, 1);
}

TEST_F(HouseGames, WrongRequestsAreRefusedAndChangeNothing)
{
    Line& line = login("a");
    // 250 is not among the stakes, and with no game running there is nothing to continue or
    // finish.
    EXPECT_EQ(errorOf(call(line, "startSingleGame", {250})), 400);
    EXPECT_EQ(errorOf(call(line, "continueSingleGame")), 403);
    EXPECT_EQ(errorOf(call(line, "finishSingleGame")), 403);
    // One short of the stake of 100, so the refusal is about money; the balance is then restored
    // for the real game.
    world.players.find(line.uid)->money = 99;
    EXPECT_EQ(errorOf(call(line, "startSingleGame", {100})), 201);
    world.players.find(line.uid)->money = 10000;

    SoloGame mine = start(line, 100);
    EXPECT_EQ(errorOf(call(line, "startSingleGame", {100})), 403);
    // Copies, since the placement below changes the hand and queue they come from.
    const Tile held = mine.hand().front();
    const Tile absent = mine.queue().front();
    ASSERT_TRUE(put(line, {held, false})["result"].isObject());
    ASSERT_TRUE(mine.place({held, false}));
    // A held tile that fits neither end. If the hand has none, the fallback is a tile nobody can
    // hold, which must be refused as well.
    const Tile misfit = [&] {
        for (const Tile& t : mine.hand()) {
            if (!t.has(mine.left()) && !t.has(mine.right()))
                return t;
        }
        return Tile{-1, -1};
    }();
    const std::vector<SoloGame::Placement> refused{
        {absent, false},
        {misfit, false},
        {misfit, true},
        {Tile{7, 7}, false},
    };
    for (const SoloGame::Placement& p : refused)
        EXPECT_EQ(errorOf(put(line, p)), 403) << p.tile.a << p.tile.b;
    // Looks at the server's own game: after all refusals it must still score just the one tile
    // placed and hold the same hand as the copy.
    EXPECT_EQ(solo.runOf(line.uid)->game.score(), held.pips());
    EXPECT_EQ(solo.runOf(line.uid)->game.hand(), mine.hand());
}

TEST_F(HouseGames, ARunningSingleGameComesBackInTheLoginReply)
{
    Line& line = login("a");
    SoloGame mine = start(line, 500);
    // Two moves, so that the second history entry has an earlier tile to lie against and its side
    // means something.
    for (int i = 0; i < 2; ++i) {
        const auto p = choose(mine);
        ASSERT_TRUE(p);
        put(line, *p);
        mine.place(*p);
    }
    const QJsonObject game = again(line).value("result")["game"].toObject();
    EXPECT_FALSE(game.contains("players")) << "a game without players is the single game";
    EXPECT_EQ(game["bet"].toDouble(), 500);
    const QJsonObject data = game["data"].toObject();
    // The reply must carry the hand and queue as they stand after both moves, not the original
    // deal.
    EXPECT_EQ(data["hand"].toArray(), toJson(mine.hand()));
    EXPECT_EQ(data["pulledTiles"].toArray(), toJson(mine.queue()));
    const QJsonArray history = data["history"].toArray();
    ASSERT_EQ(history.size(), 2);
    // History gives each tile as it lies, so leftValue matches the a side after turning.
    EXPECT_EQ(history[1]["leftValue"].toInt(), mine.history()[1].tile.a);
    EXPECT_EQ(history[1]["rightValue"].toInt(), mine.history()[1].tile.b);
    EXPECT_EQ(history[1]["toLeft"].toBool(), mine.history()[1].toLeft);
}

TEST_F(HouseGames, AnOpenOfferIsMadeAgainAfterALogin)
{
    Line& line = login("a");
    bool offered = false;
    // A deal may end without an offer, so up to ten games are tried. The inner loop leaves a game
    // only at its result or at an offer, and a new start is refused while a game still runs.
    for (int round = 0; round < 10 && !offered; ++round) {
        SoloGame mine = start(line, 100);
        while (!offered && take(line, "singleGameResult").empty()) {
            const auto p = choose(mine);
            ASSERT_TRUE(p);
            put(line, *p);
            mine.place(*p);
            // Takes the first offer out of the inbox, so the one counted after the login must be a
            // new one.
            offered = !take(line, "letsContinueSingleGame").empty();
        }
    }
    ASSERT_TRUE(offered);
    again(line);
    EXPECT_EQ(take(line, "letsContinueSingleGame").size(), 1U);
    EXPECT_EQ(call(line, "finishSingleGame")["result"], true);
    // Index 3 is the victory flag: finishing at an offer counts as a win.
    EXPECT_EQ(take(line, "singleGameResult").front()["params"][3], 1);
}

TEST_F(HouseGames, TheLotteryPaysByTheDoublesFoundFreeFirstThenForItsPrice)
{
    Line& line = login("a");
    // Each play is paired with what it should cost; the free one comes first and costs 0.
    const std::vector<std::pair<const char*, double>> plays{
        {"playFreeLottery", 0}, {"playLottery", Lottery::price}, {"playLottery", Lottery::price}};
    for (const auto& [method, price] : plays) {
        const double before = money(line);
        line.peer.got.clear();
        const QJsonObject result = call(line, method)["result"].toObject();
        const QJsonArray tiles = result["tiles"].toArray();
        ASSERT_EQ(tiles.size(), Lottery::drawn);
        std::size_t doubles = 0;
        for (const QJsonValue& t : tiles)
            doubles += t[0] == t[1] ? 1 : 0;
        // The number of doubles among the drawn tiles is the index into the gains, so two doubles
        // pay gains[2].
        EXPECT_EQ(result["money"].toDouble(), Lottery::gains[doubles]);
        // The single free play is spent by the first round, and paid plays must not bring it back.
        EXPECT_EQ(result["free"].toInt(), 0);
        EXPECT_EQ(money(line), before - price + Lottery::gains[doubles]);
        EXPECT_EQ(shownBalance(line), money(line));
    }
    EXPECT_EQ(errorOf(call(line, "playFreeLottery")), 403);
    // One short of the price: the play is refused and the balance stays as it was.
    world.players.find(line.uid)->money = Lottery::price - 1;
    EXPECT_EQ(errorOf(call(line, "playLottery")), 201);
    EXPECT_EQ(money(line), Lottery::price - 1);
}

} // namespace
