/*
 * Checks the physics world through what its tiles do: which groups collide, what the border holds,
 * which bodies a point finds, and what leaving the world or rebuilding it does. The collision
 * tests start weightless tiles in an overlap, run half a second and read from the distance moved
 * whether there was contact. The others use boneyard tiles, which have weight and fall.
 */
#include "Physics.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace physics_test;

// The two bit sets that decide contact: a pair touches only if a's group shares a bit with b's
// mask and b's group shares one with a's mask.
struct Filter {
    const char* name;
    std::uint16_t group, mask;
};

constexpr Filter boneyard{"boneyard", 1, 1};
constexpr Filter tower{"tower", 1, 1};
constexpr Filter mine{"my hand", 4, 4};
constexpr Filter theirs{"opponent", 2, 2};
// Its mask sees my hand, but 64 & 4 is 0 the other way round, so a lifted tile passes through the
// hand.
constexpr Filter lifted{"lifted", 64, 4};
// A group of 0 shares no bit with any mask, so this one touches nothing, whatever its own mask
// says.
constexpr Filter returning{"returning", 0, 4};
// Sees the boneyard in its mask, but the boneyard's mask does not see it.
constexpr Filter oneSided{"one-sided", 4, 1};

// Starts from a hand tile because that one has its weight cancelled: without contact it stays
// where it was put, so any movement comes from a collision.
TileBodyDef floating(QPointF position, Filter filter)
{
    TileBodyDef def = handTile(position);
    def.group = filter.group;
    def.mask = filter.mask;
    return def;
}

TEST(World, BodiesTouchOnlyWhenEachGroupMeetsTheOthersMask)
{
    struct Case {
        Filter a, b;
        bool touch;
    };
    const Case cases[] = {
        {boneyard, boneyard, true},
        {boneyard, tower, true},
        {mine, mine, true},
        {theirs, theirs, true},
        {mine, boneyard, false},
        {mine, theirs, false},
        {lifted, mine, false},
        {lifted, boneyard, false},
        {returning, mine, false},
        {returning, boneyard, false},
        {oneSided, boneyard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a.name) + " against " + c.b.name);
        World world;
        // Two weightless tiles laid half over each other are pushed apart if they touch.
        Body* a = world.addTile(floating({300, 300}, c.a));
        Body* b = world.addTile(floating({310, 300}, c.b));
        run(world, 0.5);
        // Upright tiles at this scale are about 31 wide. From 10 apart, a touching pair is driven
        // towards 31 and passes 25, while a pair that doesn't touch keeps its 10.
        EXPECT_EQ(distance(a->position(), b->position()) > 25, c.touch);
    }
}

TEST(World, TheBorderStopsTheBoneyardAndLetsHandsThrough)
{
    struct Case {
        Filter tile;
        bool touch;
    };
    const Case cases[]
        = {{boneyard, true}, {mine, false}, {theirs, false}, {lifted, false}, {returning, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile.name);
        World world;
        // Each tile starts across the floor, across a wall, and the border pushes it back in.
        const QPointF starts[] = {{365, 530}, {5, 300}, {725, 300}};
        for (QPointF start : starts) {
            Body* body = world.addTile(floating(start, c.tile));
            run(world, 0.5);
            // Without contact the tile keeps its start exactly or nearly so; a move of more than 5
            // can only be the border pushing.
            EXPECT_EQ(distance(body->position(), start) > 5, c.touch) << start.x() << ", " << start.y();
            world.remove(body);
        }
    }
}

TEST(World, FindsBodiesUnderAPointOnTheirTurnedBoxesOldestFirst)
{
    World world;
    TileBodyDef across = boneyardTile({200, 200}, std::numbers::pi / 2);
    across.scale = 1;
    Body* first = world.addTile(across);
    Body* second = world.addTile(boneyardTile({230, 200}));
    Body* away = world.addTile(boneyardTile({600, 100}));

    struct Case {
        QPointF point;
        std::vector<Body*> found;
    };
    // The second tile, upright at 0.55, covers x from about 215 to 245, so only the point at 230
    // lies in both. The first reaches down to y 228, which puts 225 inside and 235 outside. No
    // step is run, so a lookup has to work on bodies just added.
    const Case cases[] = {
        // The first tile lies across: 116 units wide, 56 high.
        {{255, 200}, {first}},
        {{230, 200}, {first, second}},
        {{200, 225}, {first}},
        {{200, 235}, {}},
        {{600, 100}, {away}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
        EXPECT_EQ(world.bodiesAt(c.point), c.found);
    }
}

TEST(World, ABodyOutOfTheWorldStaysPutUnfoundAndPassedThrough)
{
    World world;
    TileBodyDef def = boneyardTile({365, 300});
    def.inWorld = false;
    Body* out = world.addTile(def);
    Body* falling = world.addTile(boneyardTile({365, 100}));
    run(world, 2);

    EXPECT_LT(distance(out->position(), {365, 300}), 0.01);
    EXPECT_FALSE(out->awake());
    EXPECT_TRUE(world.bodiesAt({365, 300}).empty());
    // The falling tile went through it to the floor.
    EXPECT_GT(falling->position().y(), 480);

    // Back in the world it is found at once, before any step, and its weight then pulls it down
    // from 300.
    out->setInWorld(true);
    EXPECT_EQ(world.bodiesAt({365, 300}), std::vector<Body*>{out});
    run(world, 2);
    EXPECT_GT(out->position().y(), 400);

    // Leaving again keeps the place it had reached.
    const QPointF reached = out->position();
    out->setInWorld(false);
    // An impulse given while the body is out must not move it, hence the exact comparison below.
    out->applyImpulse({5000, -5000});
    run(world, 1);
    EXPECT_EQ(out->position(), reached);
}

TEST(World, RebuildEmptiesTheWorldAndRestartsItsClock)
{
    World world;
    world.addTile(boneyardTile({365, 100}));
    run(world, 0.5);
    // Half a second is 30 steps of 1/60 s.
    EXPECT_EQ(world.stepCount(), 30);
    EXPECT_DOUBLE_EQ(world.elapsed(), 0.5);

    world.rebuild();
    EXPECT_EQ(world.stepCount(), 0);
    EXPECT_EQ(world.elapsed(), 0);
    EXPECT_EQ(world.awakeCount(), 0);
    EXPECT_TRUE(world.bodiesAt({365, 480}).empty());
    // The new border holds as the old one did.
    Body* body = world.addTile(boneyardTile({365, 100}));
    run(world, 2);
    EXPECT_TRUE(onStage(body->position()));
}

} // namespace
