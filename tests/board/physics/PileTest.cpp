/*
 * Drops fourteen tiles with random places and turns from above the stage, and checks that they all
 * fall asleep inside it and that a sleeping pile then doesn't move at all. Both tests get their
 * pile from one seeded helper, so a failing seed can be dropped again just the same.
 */
#include "Physics.h"

#include "board/Random.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace physics_test;

constexpr int boneyardSize = 14;

// The boneyard as a deal drops it: a column above the stage's right edge.
std::vector<Body*> dropBoneyard(World& world, int seed)
{
    board::Random random(seed);
    std::vector<Body*> tiles;
    for (int i = 0; i < boneyardSize; ++i) {
        const double x = World::stageWidth - 10 - 80 * random.next();
        // Starts run from -100 up to -1140. At this scale a tile measures about 71 corner to
        // corner, so at 80 apart no two overlap at the start, however they are turned.
        const double y = -100 - 80 * i;
        tiles.push_back(world.addTile(boneyardTile({x, y}, random.next() * std::numbers::pi)));
    }
    return tiles;
}

TEST(Pile, TheDealtBoneyardComesToRestInsideTheBorder)
{
    for (int seed : {1, 7, 42, 500, 999}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        World world;
        const std::vector<Body*> tiles = dropBoneyard(world, seed);
        bool stayedIn = true;
        run(world, 5, [&] {
            for (const Body* tile : tiles)
                stayedIn = stayedIn && tile->position().x() > 0 && tile->position().x() < World::stageWidth
                    && tile->position().y() < World::stageHeight;
        });
        EXPECT_TRUE(stayedIn);
        EXPECT_EQ(world.awakeCount(), 0);
        for (const Body* tile : tiles)
            EXPECT_GT(tile->position().y(), 0) << "a tile rests above the stage";
    }
}

TEST(Pile, ARestingWorldStaysAtRest)
{
    World world;
    const std::vector<Body*> tiles = dropBoneyard(world, 3);
    run(world, 5);
    ASSERT_EQ(world.awakeCount(), 0);
    std::vector<QPointF> rest;
    for (const Body* tile : tiles)
        rest.push_back(tile->position());

    run(world, 2);
    EXPECT_EQ(world.awakeCount(), 0);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i]->position(), rest[i]);
    // Sleeping doesn't stop the clock: 5 s and 2 s at 60 steps a second make 300 + 120.
    EXPECT_EQ(world.stepCount(), 420);
}

} // namespace
