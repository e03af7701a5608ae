/*
 * Checks how the world's drag moves a body and how the stage's limits hold it. A drag runs from
 * dragStart() through dragMove() to dragEnd(), and ends by itself when its body is taken out of
 * the world; after a move the world must be stepped for the tile to follow.
 */
#include "Physics.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace physics_test;

const QPointF slot{150, 480};

TEST(Drag, TheTouchedPointFollowsTheFingerAndTheSlotTakesTheTileBack)
{
    World world;
    Body* tile = world.addTile(handTile(slot));
    tile->setSlot(slot, {});
    run(world, 1);

    // Touched off its centre; the finger sweeps up over the table.
    const QPointF touched = slot + QPointF(6, -20);
    world.dragStart(tile, touched);
    EXPECT_EQ(world.dragged(), tile);
    // A finger held still lets the tile fall asleep; moving it on must wake it.
    run(world, 1.5);
    // The touched point as an offset in the tile, (6, -20); worldPoint() finds it again wherever
    // the tile has moved or turned.
    const QPointF grip = touched - slot;
    const QPointF target{400, 200};
    // Twenty equal moves with one step each, every one 12.2 to the right and 13 up.
    for (int i = 1; i <= 20; ++i) {
        world.dragMove(touched + (target - touched) * (i / 20.0));
        world.step();
    }
    run(world, 0.3);
    EXPECT_LT(distance(worldPoint(*tile, grip), target), 3);

    world.dragEnd();
    EXPECT_EQ(world.dragged(), nullptr);
    run(world, 1.5);
    EXPECT_LT(distance(tile->position(), slot), 1);
}

TEST(Drag, TheFingerIsKeptOnTheStage)
{
    World world;
    Body* tile = world.addTile(handTile({365, 270}));
    world.dragStart(tile, {365, 270});
    const QPointF fingers[] = {{900, -300}, {-200, 800}};
    // Each finger lies off the stage and is held to it on both axes: (900, -300) becomes the right
    // edge and 0. The tile was gripped at its centre, so the centre itself must reach the corner.
    const QPointF corners[] = {{World::stageWidth, 0}, {0, World::stageHeight}};
    for (int i = 0; i < 2; ++i) {
        world.dragMove(fingers[i]);
        run(world, 0.5);
        EXPECT_LT(distance(tile->position(), corners[i]), 3);
    }
}

TEST(Drag, RemovingOrTakingOutTheDraggedBodyEndsTheDrag)
{
    World world;
    Body* tile = world.addTile(handTile({365, 270}));
    world.dragStart(tile, {365, 270});
    tile->setInWorld(false);
    EXPECT_EQ(world.dragged(), nullptr);

    tile->setInWorld(true);
    world.dragStart(tile, {365, 270});
    world.remove(tile);
    EXPECT_EQ(world.dragged(), nullptr);
    // With no drag running the move must do nothing, and the world must still step.
    world.dragMove({100, 100});
    run(world, 0.2);
}

TEST(Drag, AFlungTileNeverLeavesTheBorder)
{
    struct Case {
        const char* name;
        QPointF start;
        QPointF velocity; // units/s
    };
    const Case cases[] = {
        {"into the right wall", {650, 400}, {1e6, 0}},
        {"into the left wall", {80, 400}, {-1e6, -1e5}},
        {"into the floor", {365, 450}, {3e5, 1e6}},
        {"up along a wall", {700, 480}, {1e5, -1e6}},
        {"into a corner", {80, 80}, {-1e6, 1e6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Body* tile = world.addTile(boneyardTile(c.start, 0.7));
        tile->setVelocity(c.velocity, 40);
        double fastest = 0;
        bool stayedIn = true;
        // Checked during the run, so a tile that leaves and comes back fails too.
        run(world, 4, [&] {
            fastest = std::max(fastest, distance(tile->velocity(), {}));
            stayedIn = stayedIn && onStage(tile->position());
        });
        EXPECT_TRUE(stayedIn);
        // Start speeds of about a million must be cut to 6000, with 1 % to spare.
        EXPECT_LE(fastest, 6000 * 1.01);
    }

    // A boneyard piece dragged past the stage's corner is pressed into the border, not
    // through it, and stays in when let go.
    World world;
    Body* tile = world.addTile(boneyardTile({365, 300}, 0.3));
    world.dragStart(tile, {365, 300});
    bool stayedIn = true;
    for (QPointF finger : {QPointF(1000, 700), QPointF(-300, 900), QPointF(2000, 300)}) {
        world.dragMove(finger);
        run(world, 0.3, [&] { stayedIn = stayedIn && onStage(tile->position()); });
    }
    world.dragEnd();
    // Released while pressed against the border, the tile must not be pushed out afterwards
    // either.
    run(world, 3, [&] { stayedIn = stayedIn && onStage(tile->position()); });
    EXPECT_TRUE(stayedIn);
}

} // namespace
