#include "Physics.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;

const QPointF slot{150, 480};

TEST(Slot, AHandTileSpringsBackToItsSlotAndSleeps)
{
    struct Case {
        const char* name;
        QPointF displacement;
        double angle;
        // A drawn tile keeps its weight; its slot holds a point below its centre.
        bool weight;
        QPointF bodyPoint;
    };
    const Case cases[] = {
        {"sideways", {100, 0}, 0, false, {}},
        {"upwards", {0, -100}, 0, false, {}},
        {"diagonal and turned", {-70, -70}, 1.2, false, {}},
        {"drawn, with its weight", {100, -60}, -0.8, true, {0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        TileBodyDef def = handTile(slot + c.displacement);
        def.angle = c.angle;
        def.cancelWeight = !c.weight;
        Body* tile = world.addTile(def);
        tile->setSlot(slot, c.bodyPoint);

        // How far it goes past the slot, measured along the way it came back.
        const QPointF back = -c.displacement / distance(c.displacement, {});
        double overshoot = 0;
        run(world, 1, [&] {
            const QPointF past = tile->position() - slot;
            overshoot = std::max(overshoot, past.x() * back.x() + past.y() * back.y());
        });
        // Within about a second it is home: a drawn tile's weight bends the spring by
        // about the offset of its held point.
        EXPECT_LT(distance(tile->position(), slot), 1.5);
        EXPECT_NEAR(tile->angle(), 0, 0.01);
        EXPECT_LT(overshoot, 5);

        run(world, 1.5);
        EXPECT_FALSE(tile->awake());
        const QPointF rest = tile->position();
        run(world, 1);
        EXPECT_EQ(tile->position(), rest);
    }
}

TEST(Slot, AMovedSlotWakesItsTileWhichFollows)
{
    World world;
    std::vector<Body*> hand;
    for (int i = 0; i < 3; ++i) {
        hand.push_back(world.addTile(handTile(slot + QPointF(40 * i, 0))));
        hand.back()->setSlot(hand.back()->position(), {});
    }
    run(world, 2);
    ASSERT_EQ(world.awakeCount(), 0);

    // The hand closes up after its first tile has left.
    hand[1]->moveSlot(slot);
    hand[2]->moveSlot(slot + QPointF(40, 0));
    world.remove(hand[0]);
    EXPECT_EQ(world.awakeCount(), 2);
    run(world, 2.5);
    EXPECT_LT(distance(hand[1]->position(), slot), 0.5);
    EXPECT_LT(distance(hand[2]->position(), slot + QPointF(40, 0)), 0.5);
    EXPECT_EQ(world.awakeCount(), 0);
}

TEST(Slot, ASwitchedOffSlotLetsGo)
{
    World world;
    TileBodyDef def = handTile(slot);
    def.cancelWeight = false;
    Body* tile = world.addTile(def);
    tile->setSlot(slot, {});
    tile->setSlotEnabled(false);
    run(world, 0.5);
    EXPECT_GT(tile->position().y(), slot.y() + 50);
}

} // namespace
