/*
 * Checks the pin that hangs a ball in the world: it holds at rest, gives way to a hard strike or a
 * drag, and a drag of the ball can run beside one of a tile. The tests share hungBall() and
 * advance the world by fixed step counts.
 */
#include "board/physics/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace board {

namespace {

constexpr double ballRadius = 38; // units
constexpr QPointF hungAt{590, 410};
constexpr QPointF pinPoint{0, -30};

Body* hungBall(World& world)
{
    TileBodyDef def;
    def.position = hungAt;
    def.radius = ballRadius;
    def.weightScale = 2;
    def.touch = TouchGroup::Tower;
    Body* ball = world.addTile(def);
    // Both points name one spot, (590, 380) on the stage and 30 above the centre on the ball, so
    // the pin starts unstretched.
    world.pin(ball, hungAt + pinPoint, pinPoint);
    return ball;
}

void run(World& world, int steps)
{
    for (int i = 0; i < steps; ++i)
        world.step();
}

TEST(Pin, HoldsAHungBallAtRest)
{
    World world;
    Body* ball = hungBall(world);
    run(world, 300);
    EXPECT_TRUE(world.pinned());
    EXPECT_LT(world.pinStretch(), 1);
    EXPECT_NEAR(ball->position().y(), hungAt.y(), 1);
    // The ball is round: a point just inside its rim is on it, its box's corner is not.
    EXPECT_TRUE(ball->contains(ball->position() + QPointF(ballRadius - 1, 0)));
    // At 36 along both axes the point is about 51 from the centre, outside the radius of 38.
    EXPECT_FALSE(ball->contains(ball->position() + QPointF(ballRadius - 2, ballRadius - 2)));
}

TEST(Pin, BreaksUnderAStrikeAndTheBallFalls)
{
    World world;
    Body* ball = hungBall(world);
    ball->setVelocity({0, 5000});
    run(world, 2);
    EXPECT_FALSE(world.pinned());
    run(world, 180);
    // A ball lying on the floor has its centre one radius above it; 2 units are allowed.
    EXPECT_GT(ball->position().y(), World::stageHeight - ballRadius - 2);
}

TEST(Pin, BothDragsHoldTheirBodiesAtOnce)
{
    World world;
    TileBodyDef def;
    def.scale = 0.5;
    def.position = {200, 500};
    Body* tile = world.addTile(def);
    Body* ball = hungBall(world);
    world.dragStart(tile, tile->position(), World::handDrag);
    world.dragStart(ball, ball->position(), World::towerDrag);
    // In 30 steps the tile is led up from 500 to 200 and the ball left from 590 to 290.
    for (int i = 1; i <= 30; ++i) {
        world.dragMove({200, 500.0 - 10 * i}, World::handDrag);
        world.dragMove({590.0 - 10 * i, 410}, World::towerDrag);
        world.step();
    }
    run(world, 30);
    EXPECT_EQ(world.dragged(World::handDrag), tile);
    EXPECT_EQ(world.dragged(World::towerDrag), ball);
    EXPECT_NEAR(tile->position().y(), 200, 10);
    EXPECT_NEAR(ball->position().x(), 290, 10);
    EXPECT_FALSE(world.pinned()) << "dragging the ball away keeps it pinned";

    world.dragEnd(World::towerDrag);
    EXPECT_EQ(world.dragged(World::handDrag), tile);
    EXPECT_EQ(world.dragged(World::towerDrag), nullptr);
}

} // namespace

} // namespace board
