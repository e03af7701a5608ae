/*
 * Drives the engine through the calls a host makes during a match (a deal, turn switches,
 * placements, draws, a resumed match) and compares the engine's snapshot, or what the fixture's
 * host recorded, with what those calls must lead to. Tests start from a fresh deal or a saved
 * match, send their calls and run frames where the outcome needs board time, since held calls and
 * moving tiles advance with it. Tiles are followed by id, which stays with a tile when it changes
 * hands. The last test sends bad input and expects an exception with the board unchanged.
 */
#include "BoardFixture.h"

#include <QLineF>

#include <algorithm>
#include <stdexcept>

namespace board::test {

namespace {

// Seven different tiles without a double. With the opponent's seven they leave 28 - 14 = 14 tiles
// in the boneyard.
const std::vector<TileValue> hand{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 6}};

// An id tells where a tile came from: the opponent's dealt tiles count down from -1, so index 3 is
// -4, and the boneyard's count up from 101, so index 4 is 105.
bool holds(const std::vector<Snapshot::Tile>& tiles, int id)
{
    return std::any_of(tiles.begin(), tiles.end(), [id](const Snapshot::Tile& t) { return t.id == id; });
}

using MatchFlow = BoardFixture;

TEST_F(MatchFlow, FirstSwitchAnnouncesTheSideAndALaterOneForTheSameSideOnlyRestarts)
{
    newMatch(hand, "WAIT");
    EXPECT_EQ(host.transitions, 1);
    // A change of side adds one entry here: 1 for the opponent's turn, 0 for mine.
    EXPECT_EQ(host.timers, std::vector<int>{1});
    const int done = host.done;
    engine.state2("WAIT");
    EXPECT_EQ(host.transitions, 1) << "the same side moves on";
    EXPECT_EQ(host.done, done + 1);
    engine.state2("PUT");
    EXPECT_EQ(host.timers, (std::vector<int>{1, 0}));
    engine.state2("");
    // No frame runs between the last two calls, so this count covers both: the change to PUT and
    // the empty state together add one.
    EXPECT_EQ(host.done, done + 2) << "an empty state switches nothing";

    // After a new deal the first switch counts as a change, whoever moved last.
    newMatch(hand, "PUT");
    // The last entry was already 0, so a second 0 appears only if the new deal made the engine
    // forget whose turn it was.
    EXPECT_EQ(host.timers, (std::vector<int>{1, 0, 0}));
}

TEST_F(MatchFlow, PlacementDuringTheIntroIsLaidAfterIt)
{
    engine.reset(0, 77);
    engine.tiles(hand);
    engine.state("WAIT");
    // No frame has run yet, so the intro is still on. The engine has to keep the tile and the PUT
    // state that came with it until the intro ends.
    engine.put({{2, 5}, 3}, true, "PUT", std::nullopt);
    EXPECT_TRUE(look().chain.empty());
    EXPECT_FALSE(look().myTurn) << "held, it is the opponent's turn";
    const int done = host.done;
    untilPlaying();
    frames(1500ms);
    EXPECT_EQ(look().chain, (std::vector<TileValue>{{2, 5}}));
    EXPECT_TRUE(look().myTurn);
    EXPECT_GE(host.done - done, 2) << "its own state's switch and one more";
    EXPECT_FALSE(holds(look().opponent, -4)) << "the tile at its index went";
}

TEST_F(MatchFlow, PlacementWithoutAUsableIndexTakesTheLastTileOfTheHand)
{
    // After its draw the opponent holds eight tiles, indexes 0 to 7, so 9 lies past the end and -1
    // before the start. Both must act like a missing index, and laying one tile leaves seven.
    for (const std::optional<int> index :
        {std::optional<int>{}, std::optional<int>{9}, std::optional<int>{-1}}) {
        newMatch(hand, "WAIT");
        engine.pull(4, "WAIT");
        ASSERT_TRUE(holds(look().opponent, 105));
        engine.put({{3, 3}, index}, false, "PUT", std::nullopt);
        EXPECT_FALSE(holds(look().opponent, 105)) << "the tile drawn last";
        EXPECT_EQ(look().opponent.size(), 7u);
    }
}

TEST_F(MatchFlow, OpponentsDrawIsNoLongerMineToTake)
{
    newMatch(hand, "WAIT");
    engine.pull(2, "PULL");
    const Snapshot seen = look();
    // Index 2 of the boneyard is tile 103; taking it leaves 14 - 1 = 13.
    EXPECT_FALSE(holds(seen.boneyard, 103));
    EXPECT_EQ(seen.boneyard.size(), 13u);
    engine.pull(42, "");
    EXPECT_EQ(look().boneyard.size(), 13u) << "an unknown index draws nothing";
}

TEST_F(MatchFlow, DrawWithoutAValueLeavesTheTileFaceDownAndUnreported)
{
    newMatch(hand, "PULL");
    const Snapshot seen = look();
    const QPointF at = seen.boneyard.back().position;
    // A drag from a point to itself is a touch without movement, which is enough to draw. No value
    // was sent ahead for this tile, so the drawing stays open.
    drag(at, at);
    frames(1s);
    const Snapshot after = look();
    EXPECT_TRUE(host.pulls.empty());
    EXPECT_EQ(after.hand.size(), 8u);
    EXPECT_FALSE(after.hand.back().values.has_value()) << "no made-up value is shown";
    EXPECT_TRUE(after.pulling);
}

TEST_F(MatchFlow, DrawsTakeTheValuesSentAheadAndTheLastEndsTheDrawing)
{
    newMatch(hand, "WAIT");
    // The values travel with the placement that starts my drawing and are used in order: the first
    // draw takes [2, 4], the second [1, 6]. The dealt tiles fill slots 0 to 6, so the drawn ones
    // are at 7 and 8.
    engine.put({{6, 6}, 0}, false, "PULL", std::vector<TileValue>{{2, 4}, {1, 6}});
    frames(1s);
    for (int draw = 0; draw < 2; ++draw) {
        const QPointF at = look().boneyard.front().position;
        drag(at, at);
        frames(1s);
    }
    const Snapshot seen = look();
    ASSERT_EQ(host.pulls.size(), 2u);
    EXPECT_EQ(seen.hand[7].values, std::optional<TileValue>({2, 4}));
    EXPECT_EQ(seen.hand[8].values, std::optional<TileValue>({1, 6}));
    EXPECT_FALSE(seen.pulling) << "the last value ends the drawing before the reply";
}

TEST_F(MatchFlow, ResumeSkipsTheDrawnIndexesAndKeepsEveryTile)
{
    SavedMatch saved;
    saved.seed = 5;
    saved.playerState = "PUT";
    saved.table = {{3, 5}, {5, 5}, {5, 1}};
    saved.hand = {{0, 0}, {1, 2}, {4, 6}, {2, 2}, {0, 3}, {1, 1}};
    saved.opponentHandSize = 7;
    // Indexes 0 and 3 stand for ids 101 and 104. Without them 12 of the 14 boneyard tiles remain,
    // which agrees with 28 less 3 laid, 6 mine and 7 of the opponent's.
    saved.pulledIndexes = {0, 3};
    resume(saved);
    const Snapshot seen = look();
    std::vector<int> ids;
    for (const auto& t : seen.boneyard)
        ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<int>{102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}));
    EXPECT_EQ(seen.chain, saved.table);
    EXPECT_EQ(values(seen.hand), saved.hand);
    EXPECT_TRUE(seen.myTurn);
}

TEST_F(MatchFlow, BoneyardTileTakenBeforeItLandsNeitherHoldsTheIntroNorMiscountsTheBadge)
{
    SavedMatch saved;
    saved.seed = 5;
    saved.playerState = "WAIT";
    saved.hand = {{0, 0}, {1, 2}, {4, 6}, {2, 2}, {0, 3}, {1, 1}, {2, 5}};
    saved.opponentHandSize = 7;
    saved.table = {{3, 5}, {5, 6}};
    const std::vector<std::pair<const char*, std::function<void()>>> takes{
        {"my draw during a new deal's fall",
            [&] {
                engine.reset(0, 77);
                engine.tiles(hand);
                engine.state("PULL");
                const QPointF top = look().boneyard.back().position;
                engine.touchBegin(top);
                engine.touchEnd(top);
            }},
        {"the opponent's draw while a resumed boneyard falls",
            [&] {
                engine.finish();
                engine.reset(0, saved.seed);
                engine.stored(saved);
                // An id less 101 is the index that pull expects.
                engine.pull(look().boneyard.back().id - 101, "");
            }},
    };
    for (const auto& [what, take] : takes) {
        take();
        untilPlaying();
        frames(5s);
        const Snapshot seen = look();
        EXPECT_EQ(seen.boneyardCount, static_cast<int>(seen.boneyard.size())) << what;
    }
}

TEST_F(MatchFlow, TileDrawnWhileTheIntroRunsKeepsItsSlot)
{
    SavedMatch saved;
    saved.seed = 5;
    saved.playerState = "PULL";
    saved.hand = {{0, 0}, {1, 2}, {4, 6}};
    saved.opponentHandSize = 4;
    saved.pulledTiles = std::vector<TileValue>{{2, 4}};
    engine.finish();
    engine.reset(0, saved.seed);
    engine.stored(saved);
    // Just before my panel's tiles wobble into their slots.
    frames(900ms);
    ASSERT_TRUE(engine.waiting());
    const QPointF at = look().boneyard.front().position;
    engine.touchBegin(at);
    engine.touchEnd(at);
    untilPlaying();
    frames(3s);
    const Snapshot seen = look();
    ASSERT_EQ(seen.hand.size(), 4u);
    // Slots are evenly spaced, so the distance between the first two, added to the third, gives
    // the place of the fourth.
    const QPointF step = seen.hand[1].position - seen.hand[0].position;
    const QPointF slot = seen.hand[2].position + step;
    EXPECT_LT(QLineF(seen.hand[3].position, slot).length(), 20) << "the drawn tile rests at my next slot";
}

TEST_F(MatchFlow, BadInputIsRefusedAndLeavesTheBoardAsItWas)
{
    newMatch(hand, "WAIT");
    const Snapshot before = look();
    SavedMatch tooMany;
    // 20 + 9 = 29 tiles, one more than the set holds.
    tooMany.hand.assign(20, {1, 1});
    tooMany.opponentHandSize = 9;
    const std::vector<std::function<void()>> calls{
        [&] {
            engine.tiles({{0, 7}});
        },
        [&] {
            engine.put({{-1, 2}, 0}, true, "PUT", std::nullopt);
        },
        [&] {
            // The placed tile itself is valid and only the value sent ahead is out of range. The
            // chain stays as it was only if all arguments are checked before the tile is laid.
            engine.put({{1, 2}, 0}, true, "PULL", std::vector<TileValue>{{9, 9}});
        },
        [&] {
            engine.opponentHand({{3, 8}});
        },
        [&] { engine.stored(tooMany); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_THROW(calls[i](), std::invalid_argument) << "call " << i;
        const Snapshot after = look();
        EXPECT_EQ(values(after.hand), values(before.hand)) << "call " << i;
        EXPECT_EQ(after.chain, before.chain) << "call " << i;
        EXPECT_EQ(after.opponent.size(), before.opponent.size()) << "call " << i;
    }

    SavedMatch empty;
    empty.hand = {{1, 2}};
    empty.playerState = "WAIT";
    resume(empty);
    EXPECT_THROW(engine.put({{1, 1}, 0}, false, "PUT", std::nullopt), std::invalid_argument)
        << "the opponent holds no tile";
    EXPECT_TRUE(look().chain.empty());
}

} // namespace

} // namespace board::test
