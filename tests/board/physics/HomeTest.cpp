#include "Physics.h"

#include "board/Random.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

using namespace physics_test;

// My hand as the board lays it: slots a little wider apart than a tile is wide, so
// that neighbours at home almost touch.
constexpr double spacing = 32; // units
constexpr double firstSlotX = 140; // units
constexpr double slotY = 489; // units
constexpr int handSize = 8;
constexpr std::uint16_t handGroup = 4;
constexpr std::uint16_t liftedGroup = 64;
// A drawn tile hangs from a point below its centre, which its weight pulls down about
// as far.
const QPointF drawnHold{0, 8};
// After a drop the tile shrinks back, lifted, before it touches its neighbours again.
constexpr double shrinkTime = 0.2; // s

QPointF slotAt(int index) { return {firstSlotX + index * spacing, slotY}; }

struct Arrival {
    std::string name;
    // Which slot it comes home to; the other slots hold resting tiles.
    int slot = 0;
    bool drawn = false;
    // Where, how turned and how fast it is let go, relative to its slot.
    QPointF offset;
    double angle = 0;
    QPointF velocity;
    // How long it passes through the hand before it touches it again.
    double lifted = shrinkTime;
};

struct Hand {
    World world;
    std::vector<Body*> tiles;
    Body* arriving = nullptr;

    explicit Hand(const Arrival& a)
    {
        for (int i = 0; i < handSize; ++i) {
            if (i == a.slot)
                continue;
            tiles.push_back(world.addTile(handTile(slotAt(i))));
            tiles.back()->setSlot(slotAt(i), {});
        }
        run(world, 1);
        TileBodyDef def = handTile(slotAt(a.slot) + a.offset);
        def.angle = a.angle;
        def.cancelWeight = !a.drawn;
        def.group = liftedGroup;
        arriving = world.addTile(def);
        arriving->setSlot(slotAt(a.slot), a.drawn ? drawnHold : QPointF());
        arriving->setVelocity(a.velocity);
        run(world, a.lifted);
        arriving->setCollision(handGroup, handGroup);
        tiles.push_back(arriving);
    }
};

void expectAllHome(const Hand& hand)
{
    for (const Body* tile : hand.tiles) {
        SCOPED_TRACE(tile == hand.arriving ? "the arriving tile" : "a neighbour");
        EXPECT_FALSE(tile->awake());
        EXPECT_LT(distance(tile->position(), tile->slot()), 1.5)
            << tile->position().x() << ", " << tile->position().y();
        EXPECT_NEAR(tile->angle(), 0, 0.03);
    }
}

constexpr double settleTime = 4; // s
constexpr double quarterTurn = std::numbers::pi / 2;

TEST(Home, ADroppedTileComesHomeAmongItsNeighboursAndEveryoneRests)
{
    const Arrival cases[] = {
        {"straight down from the table", 3, false, {0, -200}, 0, {0, 400}},
        {"turned, between two neighbours", 3, false, {0, -10}, 0.6, {}, 0},
        {"a quarter turn, between two neighbours", 3, false, {0, 0}, quarterTurn, {}, 0},
        {"partly over a neighbour", 3, false, {20, 10}, 0.3, {}, 0},
        {"flung sideways, turned", 3, false, {-150, -80}, -1.2, {900, 300}},
        {"from far off, turned the other way", 3, false, {250, -250}, -quarterTurn, {-200, 200}},
        {"drawn, from the boneyard above", handSize - 1, true, {-120, -300}, 1.0, {}},
        {"drawn, a quarter turn, over its neighbour", handSize - 1, true, {-18, 12}, quarterTurn, {}, 0},
        {"drawn, dropped into the middle's place", 3, true, {5, 20}, -quarterTurn, {0, 300}, 0},
        {"drawn, thrown at the hand", handSize - 1, true, {-300, -100}, 0.4, {1200, 600}},
    };
    for (const Arrival& a : cases) {
        SCOPED_TRACE(a.name);
        Hand hand(a);
        run(hand.world, settleTime);
        expectAllHome(hand);
    }
}

TEST(Home, TilesNearHomeStillJostleTheirNeighbours)
{
    World world;
    std::vector<Body*> hand;
    for (int i = 0; i < 3; ++i) {
        hand.push_back(world.addTile(handTile(slotAt(i))));
        hand.back()->setSlot(slotAt(i), {});
    }
    run(world, 1);
    // The intro's shake: a push along the row, far less than a slot's width of travel.
    constexpr double shake = 2000; // mass times units/s
    hand[0]->applyImpulse({shake, 0});
    double pushed = 0;
    run(world, 1, [&] { pushed = std::max(pushed, hand[1]->position().x() - slotAt(1).x()); });
    EXPECT_GT(pushed, 2);
    run(world, 1);
    for (const Body* tile : hand)
        EXPECT_LT(distance(tile->position(), tile->slot()), 1.5);
}

TEST(Home, RandomDropsAllComeHome)
{
    board::Random random(20240611);
    const auto within = [&](double low, double high) { return low + (high - low) * random.next(); };
    for (int trial = 0; trial < 60; ++trial) {
        Arrival a;
        a.drawn = trial % 2 == 1;
        a.slot = a.drawn ? handSize - 1 : static_cast<int>(within(0, handSize));
        a.name = "trial " + std::to_string(trial);
        // Near home half the time, where a turned tile wedges between its neighbours.
        const double reach = trial % 4 < 2 ? 30 : 250;
        a.offset = {within(-reach, reach), within(-reach, reach / 2)};
        a.angle = within(-quarterTurn, quarterTurn);
        a.velocity = {within(-800, 800), within(-800, 800)};
        a.lifted = trial % 3 == 0 ? 0 : shrinkTime;
        SCOPED_TRACE(a.name);
        Hand hand(a);
        run(hand.world, settleTime);
        expectAllHome(hand);
    }
}

} // namespace
