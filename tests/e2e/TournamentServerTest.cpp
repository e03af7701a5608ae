/*
 * Runs a one-minute tournament on a clock that the tests advance, and checks its messages,
 * accounts, halls, leaderboard and prizes. A player first joins, which pays the fee and opens an
 * account of chips, then enters, which opens the tournament's hall; enterHall is refused until
 * both are done. Games in that hall change the account's chips, and the board under the
 * tournament's id follows them. When the length has passed, the standing by chips decides who
 * wins.
 */
#include "GameServerFixture.h"

#include "game/Tops.h"
#include "game/Tournament.h"

using namespace devserver_test;

namespace {

constexpr int tournamentHall = 101;
constexpr auto length = 60s;

/// The halls, referee, leaderboards and tournament of a server with its login.
class TournamentServer : public GameServer {
protected:
    // Built before the leaderboards and destroyed after them. The two are connected in the
    // constructor's body, where both exist.
    Tournament tournament{dispatcher, world, clock, rooms, referee, length};
    Tops tops{dispatcher, world, referee};

    TournamentServer() { tournament.showOn(tops); }

    /// Joins and enters; the client's messages so far are dropped.
    Client& entrant(const QString& device)
    {
        Client& c = login(device);
        EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
        EXPECT_EQ(call(c, "enterTournament", {Tournament::id})["result"], true);
        // What a test reads afterwards then comes from its own steps and not from the entry.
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
    // A text in another format would give an invalid time and a distance of 0 seconds, so the
    // check below covers the format too.
    const QDateTime begin = QDateTime::fromString(t["beginTime"].toString(), "yyyy/MM/dd HH:mm:ss");
    const QDateTime end = QDateTime::fromString(t["endTime"].toString(), "yyyy/MM/dd HH:mm:ss");
    EXPECT_EQ(begin.secsTo(end), 60);
    EXPECT_EQ(lastParams(c, "updateJackpot").at(0).toDouble(), Tournament::seedJackpot);
    // No entry yet: no account to tell of.
    for (const QJsonArray& money : take(c, "updateMoney"))
        EXPECT_FALSE(money[0].toObject().contains("id"));

    // An entrant hears of its account at the next login.
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    // The same device is the same player, so the account opened a moment ago belongs to this
    // login.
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
    // The first entry costs 500, and the whole fee goes into the jackpot.
    EXPECT_EQ(player(c).money, Player::startingChips - 500);
    EXPECT_EQ(tournament.jackpot(), Tournament::seedJackpot + 500);
    // The other client has not joined, yet it hears of the new jackpot.
    EXPECT_EQ(lastParams(other, "updateJackpot").at(0).toDouble(), Tournament::seedJackpot + 500);
    const auto money = take(c, "updateMoney");
    ASSERT_EQ(money.size(), 2u);
    // The second message is the one that carries the tournament's id and the chips bought.
    EXPECT_EQ(money[1][0]["id"].toInt(), Tournament::id);
    EXPECT_EQ(money[1][0]["money"].toDouble(), Tournament::entryChips);

    // Joined with chips left: nothing more to pay.
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    EXPECT_EQ(player(c).money, Player::startingChips - 500);
    // The next entry would cost 750 after the first one's 500; the price rises with the entry,
    // although the repeated join was free.
    EXPECT_EQ(tournament.fee(player(c)), 750);

    // Less than the first fee of 500, so joining fails for want of money. An id that is not the
    // tournament's is refused with another code.
    player(other).money = 100;
    EXPECT_EQ(errorOf(call(other, "joinTournament", {Tournament::id})), 201);
    EXPECT_EQ(errorOf(call(other, "joinTournament", {Tournament::id + 1})), 403);
    // The failed join left no entry, so there is nothing to enter with.
    EXPECT_EQ(errorOf(call(other, "enterTournament", {Tournament::id})), 201);
}

TEST_F(TournamentServer, OnlyThoseInsideSeeAndEnterItsHalls)
{
    Client& c = login("a");
    EXPECT_EQ(errorOf(call(c, "enterHall", {tournamentHall})), 403);
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    // Joining alone does not open the hall; the player must also have entered.
    EXPECT_EQ(errorOf(call(c, "enterHall", {tournamentHall})), 403);
    c.peer.got.clear();
    EXPECT_EQ(call(c, "enterTournament", {Tournament::id})["result"], true);
    const QJsonArray halls = lastParams(c, "setHalls");
    // Inside, the list holds the tournament's hall alone; after leaving, the ordinary halls are
    // back.
    ASSERT_EQ(halls.size(), 1);
    EXPECT_EQ(halls.at(0)["id"].toInt(), tournamentHall);
    EXPECT_EQ(call(c, "enterHall", {tournamentHall})["result"], true);

    EXPECT_EQ(call(c, "leaveTournament")["result"], true);
    // Leaving the tournament also takes the player out of the hall it was in.
    EXPECT_EQ(rooms.hallOf(c.uid), 0);
    EXPECT_GT(lastParams(c, "setHalls").size(), 1);
    EXPECT_EQ(errorOf(call(c, "enterHall", {tournamentHall})), 403);
}

TEST_F(TournamentServer, ItsGamesStakeTheTournamentsChipsNotTheBalance)
{
    Client& c = entrant("a");
    EXPECT_EQ(call(c, "enterHall", {tournamentHall})["result"], true);
    call(c, "createTable");
    // Nobody else joins the table; once these three seconds have passed the game starts all the
    // same.
    clock.advance(3s);
    ASSERT_EQ(take(c, "startGame").size(), 1u);
    c.peer.got.clear();
    call(c, "surrender");
    const double balance = player(c).money;
    // The lost game costs 100 of the chips that came with the entry.
    EXPECT_EQ(tournament.account(c.uid)->chips, Tournament::entryChips - 100);
    EXPECT_EQ(player(c).money, balance);
    const QJsonArray money = lastParams(c, "updateMoney");
    EXPECT_EQ(money.at(0)["id"].toInt(), Tournament::id);
    EXPECT_EQ(money.at(0)["money"].toDouble(), Tournament::entryChips - 100);
}

TEST_F(TournamentServer, ItsLeaderboardUnderTheTournamentsIdFollowsTheChipsOfItsGames)
{
    // The last change of the tournament's board that the client heard of.
    const auto boardNews = [](Client& client) {
        // Stays empty when no update bears the tournament's id, which the callers check before
        // they look for a row. Updates of the other boards are passed over.
        QJsonArray last;
        for (const QJsonArray& update : take(client, "updateTop"))
            last = update.at(0).toInt() == Tournament::id ? update : last;
        return last;
    };
    // Never joins, so the news it gets shows that the board is sent to players outside the
    // tournament too.
    Client& watcher = login("w");
    Client& c = login("a");
    watcher.peer.got.clear();
    EXPECT_EQ(call(c, "joinTournament", {Tournament::id})["result"], true);
    const QJsonArray joined = boardNews(watcher);
    ASSERT_FALSE(joined.isEmpty());
    EXPECT_EQ(rowOf(joined, c.uid)["money"].toDouble(), Tournament::entryChips);
    EXPECT_EQ(rowOf(joined, c.uid)["place"].toInt(), 1);
    EXPECT_EQ(lastParams(c, "updateMyRanks").at(0)["id"].toInt(), Tournament::id);

    EXPECT_EQ(call(c, "enterTournament", {Tournament::id})["result"], true);
    EXPECT_EQ(call(c, "enterHall", {tournamentHall})["result"], true);
    call(c, "createTable");
    clock.advance(3s);
    call(c, "surrender");
    const QJsonArray played = boardNews(watcher);
    ASSERT_FALSE(played.isEmpty());
    // The chips must have dropped, or a board left at its old value would pass the next check.
    EXPECT_LT(tournament.account(c.uid)->chips, Tournament::entryChips);
    EXPECT_EQ(rowOf(played, c.uid)["money"].toDouble(), tournament.account(c.uid)->chips);
    EXPECT_EQ(tops.rows(Tournament::id).size(), 1) << "the house players have no entry";

    // A later login gets the board with the others; it stays once the tournament is over.
    clock.advance(length);
    Client& late = login("b");
    bool board = false;
    // The id is tested first, so a row is looked up only in the tournament's own board.
    for (const QJsonArray& top : take(late, "setTop"))
        board = board || (top.at(0).toInt() == Tournament::id && rowOf(top, c.uid)["place"].toInt() == 1);
    EXPECT_TRUE(board);
}

TEST_F(TournamentServer, AtTheEndTheBestWinTheirPrizesAndTheRestHearTheirPlace)
{
    std::vector<Client*> entrants;
    // Pointers to the clients are kept, so each must stay in place while the next ones log in.
    for (const char* device : {"a", "b", "c", "d"})
        entrants.push_back(&entrant(QString::fromLatin1(device)));
    Client& watcher = login("e");
    // The last entrant has fewest chips.
    const_cast<Tournament::Account*>(tournament.account(entrants[3]->uid))->chips = 10;
    // The account is handed out as const; the cast sets a standing without playing for it. The
    // second entrant is to come first and the fourth last, while the other two keep their entry
    // chips.
    const_cast<Tournament::Account*>(tournament.account(entrants[1]->uid))->chips = 5000;
    // Read before the time runs out, because the prize is reckoned from the jackpot as it stood at
    // the end.
    const double jackpot = tournament.jackpot();
    clock.advance(length);

    EXPECT_TRUE(tournament.over());
    EXPECT_EQ(lastParams(watcher, "notification").at(0).toString(), "tournament finished");
    const QJsonArray first = lastParams(*entrants[1], "tournamentWin");
    ASSERT_EQ(first.size(), 8);
    EXPECT_GT(first.at(0).toInt(), Tournament::firstNotice);
    // Place 1 of 4 entrants; the watcher is not counted.
    EXPECT_EQ(first.at(6).toInt(), 1);
    EXPECT_EQ(first.at(7).toInt(), 4);
    // Fixed 3000 and half of the jackpot, in whole hundreds.
    EXPECT_EQ(
        first.at(4).toDouble() + first.at(5).toDouble(), 3000 + std::floor(jackpot * 5 / 10 / 100) * 100);
    const QJsonArray last = lastParams(*entrants[3], "tournamentFinished");
    ASSERT_EQ(last.size(), 5);
    EXPECT_EQ(last.at(3).toInt(), 4);
    // Each player's notice has a number of its own.
    EXPECT_NE(last.at(0), first.at(0));
    EXPECT_TRUE(take(watcher, "tournamentWin").empty());

    EXPECT_EQ(errorOf(call(watcher, "joinTournament", {Tournament::id})), 403);
    // This entrant was inside when the tournament ended, and is refused all the same.
    EXPECT_EQ(errorOf(call(*entrants[0], "enterHall", {tournamentHall})), 403);
}

} // namespace
