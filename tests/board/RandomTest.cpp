/*
 * Checks board::Random against known state sequences and its handling of zero and negative seeds.
 */
#include "board/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint32_t> states(std::int32_t seed, int count)
{
    board::Random random(seed);
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) {
        random.next();
        out.push_back(random.state());
    }
    return out;
}

TEST(Random, FollowsTheServersRoundedSequence)
{
    // The second state of seed 1 is where exact integers would give 1487947589.
    EXPECT_EQ(states(1, 3), (std::vector<std::uint32_t>{1220703132u, 1487947634u, 897560178u}));
    // The first two states follow s * 1220703125 + 7 modulo 2147483647: 0 gives 7, and 7 gives
    // 8544921882, which leaves 2102470941. Seed 1's second product is past 2^53, more than a
    // double holds exactly.
    EXPECT_EQ(states(0, 3), (std::vector<std::uint32_t>{7u, 2102470941u, 2095774539u}));
    board::Random zero(0);
    EXPECT_DOUBLE_EQ(zero.next(), 7.0 / 2147483647.0);
}

TEST(Random, ReadsANegativeSeedAsItsBits)
{
    board::Random negative(-1);
    EXPECT_EQ(negative.state(), 0xFFFFFFFFu);
    const double value = negative.next();
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
}

} // namespace
