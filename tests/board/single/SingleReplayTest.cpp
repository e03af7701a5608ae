/*
 * Restores a saved single game and checks that the board is rebuilt from its history without a new
 * bet. The tests open the mode, pass a SavedSingle to singleRestore and compare chain, boneyard,
 * hand and reported score with the record. The history lays the chain, and the saved hand gives
 * the values of the tiles that remain in my hand.
 */
#include "SingleFixture.h"

#include "board/chain/Chain.h"

namespace board::test {

namespace {

using SingleReplay = SingleFixture;

// Builds a history whose tiles join up: 0-1, 1-2 and so on to 6-0, then 0-1 again. From the eighth
// placement on values repeat, so a replay of 25 doesn't depend on the tiles being distinct.
SavedSingle saved(std::vector<TileValue> hand, int placements)
{
    SavedSingle s;
    s.hand = std::move(hand);
    s.pulledTiles = {{3, 3}};
    for (int i = 0; i < placements; ++i)
        s.history.push_back({i % 7, (i + 1) % 7, false});
    return s;
}

TEST_F(SingleReplay, ReplayOpensWithoutABetAndReportsTheScoreOnce)
{
    open();
    engine.singleRestore(saved({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 0));
    // The host still hears of the game's start, with a bet of 0, and the panel closes without a
    // press of play.
    EXPECT_EQ(host.bets, std::vector<int>{0});
    EXPECT_FALSE(panel().shown());
    EXPECT_EQ(host.points, std::vector<int>{0});
    frames(3s);
    const Snapshot seen = look();
    EXPECT_TRUE(seen.chain.empty());
    EXPECT_EQ(seen.hand.size(), 4u);
    EXPECT_TRUE(seen.myTurn);
}

TEST_F(SingleReplay, ReplayLaysBoneyardTilesFirstThenMyLastAndKeepsTheSavedHand)
{
    struct Case {
        std::vector<TileValue> hand;
        int placements;
        std::size_t boneyard, held;
    };
    // Placements use up the 24 boneyard tiles before they touch mine. 3 leave 21 and my four; 25
    // empty the boneyard and take my last tile. With three saved values that last tile is the
    // fourth, valueless one, so all three stay.
    const std::vector<Case> cases{
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 3, 21, 4},
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 25, 0, 3},
        {{{1, 1}, {2, 2}, {3, 3}}, 25, 0, 3},
        {{{1, 1}, {2, 2}}, 24, 0, 2},
    };
    for (const Case& c : cases) {
        host.points.clear();
        // Ends the previous case's game, so that the next open() starts the mode afresh.
        engine.pause();
        open();
        engine.singleRestore(saved(c.hand, c.placements));
        int score = 0;
        for (int i = 0; i < c.placements; ++i)
            score += i % 7 + (i + 1) % 7;
        // One report with the total, not one for each placement: three placements give 1 + 3 + 5 =
        // 9.
        EXPECT_EQ(host.points, std::vector<int>{score});
        frames(3s);
        const Snapshot seen = look();
        EXPECT_EQ(seen.chain.size(), static_cast<std::size_t>(c.placements));
        EXPECT_EQ(seen.boneyard.size(), c.boneyard);
        std::vector<TileValue> kept(c.hand.begin(), c.hand.begin() + static_cast<long>(c.held));
        EXPECT_EQ(values(seen.hand), kept) << c.placements << " placements";
    }
}

TEST_F(SingleReplay, ReplayedChainRunsStraightWithDoublesAcrossAndGrowsAtTheNamedEnd)
{
    open();
    SavedSingle s = saved({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 0);
    // True lays at the left end, false at the right. The five records give 1-2, 2-3, 3-4, 4-5,
    // 5-5, so the last one laid comes first and [4, 5] stands at index 3.
    s.history = {{3, 4, true}, {4, 5, false}, {2, 3, true}, {5, 5, false}, {1, 2, true}};
    // Brings the chain to 23 tiles, long enough to show that its length doesn't make it turn.
    for (int i = 0; i < 18; ++i)
        s.history.push_back({5, 5, false});
    engine.singleRestore(s);
    EXPECT_EQ(look().chain.front(), (TileValue{1, 2}));
    EXPECT_EQ(look().chain[3], (TileValue{4, 5}));
    for (const ChainRecord& record : engine.chain()->table()) {
        EXPECT_DOUBLE_EQ(record.y, 0) << "never turning, at index " << record.index;
        EXPECT_DOUBLE_EQ(record.rotation, 0);
        EXPECT_FALSE(record.reversed);
    }
}

TEST_F(SingleReplay, RecordWithAValueOutOfRangeChangesNothing)
{
    open();
    SavedSingle s = saved({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 2);
    // Only the last record is bad. A restore that laid tiles while still checking would leave the
    // good first one in the chain.
    s.history.back().rightValue = 7;
    EXPECT_THROW(engine.singleRestore(s), std::invalid_argument);
    EXPECT_TRUE(panel().shown());
    EXPECT_TRUE(look().chain.empty());
}

} // namespace

} // namespace board::test
