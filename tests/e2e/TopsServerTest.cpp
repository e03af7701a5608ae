/*
 * Checks the leaderboards by the messages that clients receive. A login brings whole boards in
 * "setTop", and later games or scores bring "updateTop" and "updateMyRanks". In both board
 * messages the first element is the board's id and the rows follow, best place first.
 */
#include "GameServerFixture.h"

#include "game/QuietMethods.h"
#include "game/Tops.h"

using namespace devserver_test;

namespace {

/// The leaderboards of a server with its login, halls and referee.
class ServerTops : public GameServer {
protected:
    void SetUp() override
    {
        // Before the leaderboards, which take over some of the quiet methods.
        addQuietMethods(dispatcher);
        tops = std::make_unique<Tops>(dispatcher, world, referee);
    }

    // Made in SetUp, because a plain member would already exist before the quiet methods are
    // added.
    std::unique_ptr<Tops> tops;
};

TEST_F(ServerTops, ALoginGetsEveryBoardAndItsOwnPlaces)
{
    Client& a = login("a");
    const auto boards = take(a, "setTop");
    ASSERT_EQ(boards.size(), 2U);
    EXPECT_EQ(boards[0][0].toInt(), Tops::richestId);
    EXPECT_EQ(boards[1][0].toInt(), Tops::eloId);
    for (const QJsonArray& board : boards) {
        // One more than the length, for the id in front. It also makes a row's index equal to its
        // place.
        EXPECT_LE(board.size(), Tops::length + 1);
        for (qsizetype i = 1; i < board.size(); ++i) {
            EXPECT_EQ(board[i]["place"].toInt(), int(i));
            EXPECT_GT(board[i]["money"].toDouble(), 0);
        }
    }
    // Beyond the id there must be two rows or more, while only one client has logged in.
    EXPECT_GT(boards[0].size(), 2) << "the house players are on the boards";
    // One message with an empty list is expected, not the absence of a message.
    EXPECT_EQ(take(a, "setFriends"), std::vector<QJsonArray>{QJsonArray{}}) << "a guest has no friends";
}

TEST_F(ServerTops, AGamePaidOutMovesTheBoards)
{
    Client& a = login("a");
    Client& b = login("b");
    // The balances lie 1e8 apart and the richer player wins the game, so the payout cannot swap
    // their places.
    world.players.find(a.uid)->money = 9e8;
    world.players.find(b.uid)->money = 8e8;
    // Drops what the logins and the balances led to, so the updates counted below stem from the
    // game.
    for (Client* c : {&a, &b})
        c->peer.got.clear();
    EXPECT_EQ(call(a, "enterHall", {1})["result"], true);
    call(a, "createTable");
    EXPECT_EQ(call(b, "enterHall", {1})["result"], true);
    call(b, "joinTable", {double(a.uid)});
    EXPECT_EQ(call(b, "surrender")["result"], true);

    for (Client* c : {&a, &b}) {
        const auto updates = take(*c, "updateTop");
        ASSERT_EQ(updates.size(), 2U);
        EXPECT_EQ(updates[0][0].toInt(), Tops::richestId);
        EXPECT_EQ(rowOf(updates[0], a.uid)["place"].toInt(), 1);
        EXPECT_EQ(rowOf(updates[0], b.uid)["place"].toInt(), 2);
        EXPECT_GT(rowOf(updates[0], a.uid)["money"].toDouble(), 9e8);
        EXPECT_EQ(updates[1][0].toInt(), Tops::eloId);
        EXPECT_FALSE(take(*c, "updateMyRanks").empty());
    }
}

TEST_F(ServerTops, AFedBoardSendsItsChangesAndItsEnd)
{
    Client& a = login("a");
    Client& b = login("b");
    constexpr qint32 tournament = 55;
    // Alone on the board, a is first; the 300 of b then pushes a to second. The third id belongs
    // to no player, so three calls give only two updates.
    tops->addScore(tournament, a.uid, 100);
    tops->addScore(tournament, b.uid, 300);
    tops->addScore(tournament, 999999, 50);
    const auto updates = take(a, "updateTop");
    ASSERT_EQ(updates.size(), 2U);
    EXPECT_EQ(updates[1][0].toInt(), tournament);
    EXPECT_EQ(rowOf(updates[1], b.uid)["place"].toInt(), 1);
    EXPECT_EQ(rowOf(updates[1], a.uid)["place"].toInt(), 2);
    EXPECT_EQ(rowOf(updates[1], a.uid)["money"].toDouble(), 100);
    const auto moved = take(a, "updateMyRanks");
    ASSERT_EQ(moved.size(), 2U) << "first place, then second";
    EXPECT_EQ(moved.back()[0]["place"].toInt(), 2);
    EXPECT_EQ(tops->rows(tournament).size(), 2) << "an unknown player scores nothing";

    // Logs in after the scores, so the new board arrives whole, behind the two standing ones.
    Client& c = login("c");
    const auto boards = take(c, "setTop");
    ASSERT_EQ(boards.size(), 3U);
    EXPECT_EQ(boards[2][0].toInt(), tournament);
    tops->removeBoard(tournament);
    // A removed board is told as an update with its id and no rows.
    EXPECT_EQ(take(c, "updateTop"), std::vector<QJsonArray>{QJsonArray{tournament}});
}

TEST_F(ServerTops, FriendsAreThePlayersOfTheNamedSocialIds)
{
    Client& friendA = login("fa", "1001");
    Client& friendB = login("fb", "1002");
    Client& me = login("me", "1000");
    // The friend named second gets more money, so the order expected below can only come from the
    // balances.
    world.players.find(friendA.uid)->money = 500;
    world.players.find(friendB.uid)->money = 700;
    me.peer.got.clear();
    // No player here has the last id; it is left out and the call still succeeds.
    EXPECT_EQ(call(me, "updateSocialFriends", {"1001", "1002", "4040"})["result"], true);
    const auto friends = take(me, "setFriends");
    ASSERT_EQ(friends.size(), 1U);
    ASSERT_EQ(friends.front().size(), 2);
    EXPECT_EQ(friends.front()[0]["id"].toDouble(), double(friendB.uid));
    EXPECT_EQ(friends.front()[0]["place"].toInt(), 1);
    EXPECT_EQ(friends.front()[1]["id"].toDouble(), double(friendA.uid));

    // Logged in without a social id, so even naming an existing player's id gives an empty list.
    Client& guest = login("g");
    guest.peer.got.clear();
    call(guest, "updateSocialFriends", {"1001"});
    EXPECT_EQ(take(guest, "setFriends"), std::vector<QJsonArray>{QJsonArray{}});
}

} // namespace
