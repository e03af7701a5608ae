/*
 * Checks how settle turns the outcome of a game into money, points and playing strength for both
 * seats. The results are also passed through clientReading, a copy of the client's own rule,
 * because the client is sent only numbers and works out the kind of ending from them. A change to
 * the status or points that settle gives must therefore still read correctly there.
 */
#include "game/Payout.h"

#include <gtest/gtest.h>

using namespace devserver;

namespace {

/// What the client's result pop-up makes of two sides: "win", "lost" or "duce" for the
/// player at seat 0, and whether it shows the blocked title.
struct Reading {
    std::string outcome;
    bool blocked;
    bool operator==(const Reading&) const = default;
};

Reading clientReading(const SideResult& own, const SideResult& other)
{
    // A side with status 1 and points other than 0 marks the end as blocked, whichever side it is.
    // A drawn blocked game has equal statuses and no points, so it reads as "duce" without the
    // blocked title.
    const bool blocked = own.status >= 0 && other.status >= 0
        && ((own.status == 1 && own.points != 0) || (other.status == 1 && other.points != 0));
    return {own.status > other.status ? "win" : own.status < other.status ? "lost" : "duce", blocked};
}

// The winner's points are the pips left in the loser's hand, 17 in the first case, and they are 0
// when time ran out or a side gave up. Money is the signed change of a balance: with a stake of
// 5000 and a loser who holds 1200, the sides get 1200 and -1200.
TEST(Payout, TheWinnerTakesTheStakeAndTheClientReadsTheEndRight)
{
    struct Case {
        const char* what;
        Outcome outcome;
        double stake;
        std::array<double, 2> balances;
        double seat0Money;
        int seat0Points;
        Reading seat0Reads;
    };
    const Case cases[] = {
        {"seat 0 laid its last tile", {Ending::Domino, 0, {0, 17}}, 500, {10000, 10000}, 500, 17,
            {"win", false}},
        {"seat 1 laid its last tile", {Ending::Domino, 1, {9, 0}}, 500, {10000, 10000}, -500, 0,
            {"lost", false}},
        {"blocked, seat 0 holds fewer pips", {Ending::Blocked, 0, {4, 12}}, 100, {10000, 10000}, 100, 12,
            {"win", true}},
        {"blocked, seat 1 holds fewer pips", {Ending::Blocked, 1, {12, 4}}, 100, {10000, 10000}, -100, 0,
            {"lost", true}},
        {"blocked with equal pips", {Ending::Blocked, -1, {8, 8}}, 100, {10000, 10000}, 0, 0,
            {"duce", false}},
        {"seat 1 ran out of time", {Ending::TimeOut, 0, {20, 30}}, 1000, {10000, 10000}, 1000, 0,
            {"win", false}},
        {"seat 0 gave up", {Ending::Surrender, 1, {20, 30}}, 1000, {10000, 10000}, -1000, 0, {"lost", false}},
        {"a loser pays no more than it holds", {Ending::Domino, 0, {0, 5}}, 5000, {10000, 1200}, 1200, 5,
            {"win", false}},
    };
    for (const Case& c : cases) {
        const auto sides = settle(c.outcome, c.stake, c.balances, {1200, 1200});
        EXPECT_EQ(sides[0].money, c.seat0Money) << c.what;
        EXPECT_EQ(sides[0].money + sides[1].money, 0) << "the house keeps nothing: " << c.what;
        EXPECT_EQ(sides[0].points, c.seat0Points) << c.what;
        EXPECT_EQ(clientReading(sides[0], sides[1]), c.seat0Reads) << c.what;
        // Only the blocked flag is compared from the other seat, since win and lost trade places
        // there.
        const Reading mirrored = clientReading(sides[1], sides[0]);
        EXPECT_EQ(mirrored.blocked, c.seat0Reads.blocked) << "both sides see the same end: " << c.what;
    }
}

// Between equal sides the winner gains exactly what the loser gives up. A side at 1000 that beats
// one at 1600 must gain more than a side at 1200 that beats its equal, and a draw between equals
// changes nothing.
TEST(Payout, PlayingStrengthFollowsTheResult)
{
    const auto won = settle({Ending::Domino, 0, {0, 10}}, 100, {1000, 1000}, {1200, 1200});
    EXPECT_GT(won[0].eloAfter, 1200);
    EXPECT_EQ(won[0].eloAfter - 1200, 1200 - won[1].eloAfter);
    const auto upset = settle({Ending::Domino, 0, {0, 10}}, 100, {1000, 1000}, {1000, 1600});
    EXPECT_GT(upset[0].eloAfter - 1000, won[0].eloAfter - 1200) << "beating a stronger side counts more";
    const auto drawn = settle({Ending::Blocked, -1, {5, 5}}, 100, {1000, 1000}, {1300, 1300});
    EXPECT_EQ(drawn[0].eloAfter, 1300);
    EXPECT_EQ(drawn[1].eloAfter, 1300);
}

} // namespace
