/*
 * Checks the rules of a single Match, from fixed deals and from 400 shuffled ones, with no server,
 * socket or real clock involved. The deal helper fixes both hands and the order of drawing, so a
 * test can know beforehand who opens and which tiles come. Times are plain values handed to the
 * match, which counts each turn from them. Moves answer with either a result or a Refusal, and
 * refusal turns that into an optional which a table of steps can compare. The last test lets the
 * house choose for both seats and checks the state after every move.
 */
#include "game/Match.h"
#include "game/House.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace devserver;
using namespace std::chrono_literals;

namespace {

/// Two hands of seven and the boneyard's first tiles in drawing order; the rest of the
/// set follows them into the boneyard.
TileSet deal(
    const std::vector<Tile>& first, const std::vector<Tile>& second, const std::vector<Tile>& drawnFirst = {})
{
    // The position in this list decides where a tile goes: the first seven are seat 0's hand, the
    // next seven seat 1's, and the fifteenth is the first one drawn.
    std::vector<Tile> order = first;
    order.insert(order.end(), second.begin(), second.end());
    order.insert(order.end(), drawnFirst.begin(), drawnFirst.end());
    for (const Tile& tile : fullSet()) {
        // Compared with sameAs, so a tile already dealt is found whichever way round it was
        // written.
        if (std::none_of(order.begin(), order.end(), [&](const Tile& t) { return t.sameAs(tile); }))
            order.push_back(tile);
    }
    TileSet set;
    // The three lists together must name a tile at most once. One repeated tile would make the
    // order longer than the set, and the copy would then write past its end.
    std::copy(order.begin(), order.end(), set.begin());
    return set;
}

// Seat 0 holds the highest double and no six beyond it; seat 1 holds no six at all.
const std::vector<Tile> sixes = {{6, 6}, {5, 5}, {4, 4}, {0, 4}, {1, 4}, {0, 5}, {1, 5}};
const std::vector<Tile> noSix = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 3}, {2, 2}, {2, 4}};

// Reduces the answer of a placement to its refusal, with nullopt for an accepted one, so that it
// can be compared directly with an expected value or tested as a condition.
std::optional<Refusal> refusal(const std::variant<Match::Laid, Refusal>& result)
{
    if (const Refusal* r = std::get_if<Refusal>(&result))
        return *r;
    return std::nullopt;
}

// The second case separates the two rules: seat 0 holds both [5, 6] with 11 pips and [0, 0] with
// none, and still has to open with the double. Only when neither hand has a double does weight
// decide, as in the third case, where [5, 6] makes seat 1 the opener.
TEST(Match, TheHighestDoubleOpensElseTheHeaviestTile)
{
    struct Case {
        const char* what;
        std::vector<Tile> first, second;
        int opener;
        Tile opening;
    };
    const Case cases[] = {
        {"the higher double", {{3, 3}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}},
            {{5, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}}, 1, {5, 5}},
        {"a double beats any heavier tile", {{5, 6}, {4, 6}, {4, 5}, {3, 6}, {3, 5}, {2, 6}, {0, 0}},
            {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}}, 0, {0, 0}},
        {"no doubles: the heaviest tile", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}},
            {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}, {5, 6}}, 1, {5, 6}},
    };
    for (const Case& c : cases) {
        const Match match(deal(c.first, c.second), 0ms);
        EXPECT_EQ(match.opener(), c.opener) << c.what;
        EXPECT_EQ(match.openingTile(), c.opening) << c.what;
        EXPECT_EQ(match.turn(c.opener), Turn::Put) << c.what;
        EXPECT_EQ(match.turn(1 - c.opener), Turn::Wait) << c.what;
        // 28 tiles less two hands of seven.
        EXPECT_EQ(match.boneyardLeft(), 14) << c.what;
    }
}

// The steps run on one match and build on each other, so their order matters, and a refused step
// must leave chain, hands and turn as they were. The final chain and hand sizes confirm this: four
// accepted placements, two from each seat, leave five tiles in either hand.
TEST(Match, PlacementsAreCheckedAgainstHandTurnAndEnds)
{
    Match match(deal(sixes, {{5, 6}, {3, 6}, {0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}}), 0ms);
    struct Step {
        const char* what;
        int seat;
        Tile tile;
        bool toLeft;
        std::optional<Refusal> refused;
    };
    // A tile is given as it will read from left to right. With [6, 6] on the table, seat 1 may not
    // lay [6, 5] at the left, because its 5 would touch the 6, but the same tile as [5, 6] is
    // accepted. Later [4, 5] would meet the left end 5, so its refusal can come only from the
    // hand.
    const Step steps[] = {
        {"out of turn", 1, {0, 0}, false, Refusal::NotYourTurn},
        {"a hand with a double opens with one", 0, {0, 4}, false, Refusal::DoubleFirst},
        {"a tile the seat does not hold", 0, {3, 3}, false, Refusal::NotInHand},
        {"the opening double", 0, {6, 6}, false, std::nullopt},
        {"the left end shows 6, not 5", 1, {6, 5}, true, Refusal::DoesNotFit},
        {"no end shows 0", 1, {0, 0}, false, Refusal::DoesNotFit},
        {"turned so that its 6 meets the left end", 1, {5, 6}, true, std::nullopt},
        {"the turn has passed", 1, {6, 3}, false, Refusal::NotYourTurn},
        {"5 meets the left end", 0, {4, 5}, true, Refusal::NotInHand},
        {"[5, 5] against the left end", 0, {5, 5}, true, std::nullopt},
        {"6 at the right end, read from the left", 1, {6, 3}, false, std::nullopt},
    };
    for (const Step& step : steps)
        EXPECT_EQ(refusal(match.put(step.seat, step.tile, step.toLeft, 1s)), step.refused) << step.what;
    EXPECT_EQ(std::vector<Tile>(match.chain().begin(), match.chain().end()),
        (std::vector<Tile>{{5, 5}, {5, 6}, {6, 6}, {6, 3}}));
    EXPECT_EQ(match.hand(0).size(), 5U);
    EXPECT_EQ(match.hand(1).size(), 5U);
}

// Seat 1 has no six, so after [6, 6] it must draw until one comes. The tiles come in the fixed
// order [1, 2], [0, 3], [3, 6], and the index picked only marks which place in the boneyard was
// emptied. [2, 3] is not among the draws ahead, because [3, 6] already fits.
TEST(Match, TheValuesToDrawAreKnownAheadAndComeWhicheverIndexIsPicked)
{
    Match match(deal(sixes, noSix, {{1, 2}, {0, 3}, {3, 6}, {2, 3}}), 0ms);
    ASSERT_FALSE(std::holds_alternative<Refusal>(match.put(0, {6, 6}, false, 10s)));
    ASSERT_EQ(match.turn(1), Turn::Pull);
    EXPECT_EQ(match.drawsAhead(1), (std::vector<Tile>{{1, 2}, {0, 3}, {3, 6}}))
        << "up to the first tile that fits";
    EXPECT_TRUE(match.drawsAhead(0).empty()) << "only the seat that must draw";
    EXPECT_TRUE(std::holds_alternative<Refusal>(match.pull(0, 0, 11s))) << "out of turn";

    struct Draw {
        int index;
        std::optional<Tile> value;
        Turn after;
    };
    // Index 9 works once and is refused the second time, since its place is empty by then. The
    // indexes boneyardSize and -1 lie just outside the range at either end. The last draw names a
    // place still full and is refused because the seat now holds a tile that fits.
    const Draw draws[] = {
        {9, Tile{1, 2}, Turn::Pull},
        {9, std::nullopt, Turn::Pull},
        {Match::boneyardSize, std::nullopt, Turn::Pull},
        {-1, std::nullopt, Turn::Pull},
        {0, Tile{0, 3}, Turn::Pull},
        {13, Tile{3, 6}, Turn::Put},
        {1, std::nullopt, Turn::Put},
    };
    for (const Draw& draw : draws) {
        const auto drawn = match.pull(1, draw.index, 20s);
        const auto* got = std::get_if<Match::Drawn>(&drawn);
        EXPECT_EQ(got ? std::optional<Tile>(got->tile) : std::nullopt, draw.value) << "index " << draw.index;
        EXPECT_EQ(match.turn(1), draw.after) << "index " << draw.index;
    }
    EXPECT_EQ(match.drawnIndexes(), (std::vector<int>{9, 0, 13}));
    EXPECT_EQ(match.hand(1).back(), (Tile{3, 6})) << "drawn tiles join the end of the hand";
    EXPECT_EQ(match.turnUsed(20s), 10s) << "drawing does not restart the turn";
    // The turn began with the placement at 10 s and lasts 45 s, so it is still running at 54.999 s
    // and is over at exactly 55 s.
    EXPECT_FALSE(match.expire(54999ms));
    EXPECT_TRUE(match.expire(55s));
    EXPECT_EQ(match.outcome()->how, Ending::TimeOut);
    EXPECT_EQ(match.outcome()->winner, 0) << "the seat that ran out loses";
    EXPECT_TRUE(std::holds_alternative<Refusal>(match.put(1, {6, 3}, false, 56s))) << "over";
}

// The deadlines follow from two spans: 3 s for showing the deal, before the first turn only, and
// 45 s for a turn. So the first deadline is 48 s, and a placement at 30 s moves it to 75 s. Within
// the first 3 s no time counts as used.
TEST(Match, EveryPlacementStartsANewTurnAndASurrenderEndsTheGame)
{
    Match match(deal(sixes, {{5, 6}, {3, 6}, {0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}}), 0ms);
    EXPECT_EQ(match.deadline(), 48s) << "the first turn waits for the deal to be shown";
    EXPECT_EQ(match.turnUsed(2s), 0s);
    ASSERT_FALSE(refusal(match.put(0, {6, 6}, false, 30s)));
    EXPECT_EQ(match.deadline(), 75s);
    EXPECT_EQ(match.turnUsed(50s), 20s);
    // Seat 0 gives up while it is seat 1's turn: surrendering does not depend on being the one to
    // move.
    EXPECT_TRUE(match.surrender(0));
    EXPECT_FALSE(match.surrender(1)) << "already over";
    EXPECT_EQ(match.outcome()->how, Ending::Surrender);
    EXPECT_EQ(match.outcome()->winner, 1);
    EXPECT_FALSE(match.expire(10min));
}

// Three of seat 1's tiles fit the 6, and [4, 6] is the heaviest with 10 pips against 9 and 8. It
// is compared with sameAs because the placement may hold it turned round to meet the chain.
TEST(Match, TheHousePlaysItsHeaviestFittingTile)
{
    Match match(deal({{6, 6}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 1}},
                    {{2, 6}, {4, 6}, {3, 6}, {3, 3}, {2, 2}, {1, 2}, {1, 3}}),
        0ms);
    EXPECT_EQ(housePlacement(match, 0)->tile, (Tile{6, 6})) << "the only double opens";
    match.put(0, {6, 6}, false, 1s);
    const auto chosen = housePlacement(match, 1);
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->tile.sameAs({4, 6}));
    EXPECT_FALSE(refusal(match.put(1, chosen->tile, chosen->toLeft, 2s))) << "a legal move";
    EXPECT_EQ(houseDraw(match), 0);
}

/// Plays whole games, both seats as the house plays, and checks the rules' promises
/// after every move.
TEST(Match, WholeGamesKeepTheirPromises)
{
    std::set<std::pair<Ending, bool>> endings;
    // The seed alone decides the shuffle, so the seed printed with a failure is enough to play
    // that game again.
    for (quint64 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator64 random(seed);
        TileSet set = fullSet();
        std::shuffle(set.begin(), set.end(), random);
        Match match(set, 0ms);
        std::vector<Tile> promised;
        auto now = 0ms;
        for (int moves = 0; !match.outcome(); ++moves) {
            // Stops a game that never reaches an outcome from hanging the test.
            ASSERT_LT(moves, 100) << "seed " << seed;
            now += 1s;
            const int seat = match.toMove();
            ASSERT_EQ(match.turn(1 - seat), Turn::Wait);
            if (match.turn(seat) == Turn::Pull) {
                ASSERT_GT(match.boneyardLeft(), 0);
                // The forecast is taken once, before the first draw of a run, and then used up
                // tile by tile. Asking again after every draw would compare each forecast only
                // with the very next tile.
                if (promised.empty())
                    promised = match.drawsAhead(seat);
                const auto drawn = match.pull(seat, houseDraw(match), now);
                ASSERT_TRUE(std::holds_alternative<Match::Drawn>(drawn)) << "seed " << seed;
                ASSERT_FALSE(promised.empty());
                EXPECT_EQ(std::get<Match::Drawn>(drawn).tile, promised.front()) << "seed " << seed;
                promised.erase(promised.begin());
                // The run of draws ends when a tile fits or the boneyard is used up, and in both
                // cases nothing may be left of the forecast.
                if (match.turn(seat) != Turn::Pull) {
                    EXPECT_TRUE(promised.empty()) << "every promised tile is drawn, seed " << seed;
                }
                continue;
            }
            const auto placement = housePlacement(match, seat);
            ASSERT_TRUE(placement) << "a seat to place has a tile that fits, seed " << seed;
            ASSERT_FALSE(refusal(match.put(seat, placement->tile, placement->toLeft, now)))
                << "seed " << seed;
            for (std::size_t i = 1; i < match.chain().size(); ++i)
                ASSERT_EQ(match.chain()[i - 1].b, match.chain()[i].a) << "the chain joins up, seed " << seed;
        }
        // Chain, hands and boneyard must still add up to the full set, so no move loses a tile or
        // adds one.
        std::vector<Tile> all(match.chain().begin(), match.chain().end());
        all.insert(all.end(), match.hand(0).begin(), match.hand(0).end());
        all.insert(all.end(), match.hand(1).begin(), match.hand(1).end());
        EXPECT_EQ(all.size() + std::size_t(match.boneyardLeft()), std::size_t(tileCount)) << "seed " << seed;

        const Outcome& outcome = *match.outcome();
        endings.insert({outcome.how, outcome.winner < 0});
        EXPECT_EQ(outcome.pips[0], pips(match.hand(0)));
        if (outcome.how == Ending::Domino) {
            EXPECT_TRUE(match.hand(outcome.winner).empty()) << "seed " << seed;
        } else {
            // Nobody surrenders here and expire is never called, so a game that did not end with
            // an empty hand must be blocked.
            ASSERT_EQ(outcome.how, Ending::Blocked);
            EXPECT_EQ(match.boneyardLeft(), 0) << "seed " << seed;
            EXPECT_FALSE(match.canPlace(0) || match.canPlace(1)) << "seed " << seed;
            const int fewer
                = outcome.pips[0] == outcome.pips[1] ? -1 : (outcome.pips[0] < outcome.pips[1] ? 0 : 1);
            EXPECT_EQ(outcome.winner, fewer) << "fewer pips win, equal ones draw, seed " << seed;
        }
    }
    // Makes sure that the seeds reached each kind of ending. Without this, the checks for blocked
    // and drawn games above could pass without ever having run.
    EXPECT_TRUE(endings.contains({Ending::Domino, false}));
    EXPECT_TRUE(endings.contains({Ending::Blocked, false}));
    EXPECT_TRUE(endings.contains({Ending::Blocked, true})) << "some seed gives a drawn blocked game";
}

} // namespace
