#include "board/Random.h"
#include "board/physics/World.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using board::Body;
using board::TileBodyDef;
using board::World;

constexpr int allTiles = 28;
constexpr int boneyardSize = 14;
constexpr int handSize = 7;
constexpr double tileScale = 0.55;

// Tiles dropped as a deal scatters the boneyard, one column above the stage's right edge.
void drop(World& world, int count, int seed)
{
    board::Random random(seed);
    for (int i = 0; i < count; ++i) {
        TileBodyDef def;
        def.position = {World::stageWidth - 10 - 80 * random.next(), -100.0 - 80 * i};
        def.angle = random.next() * std::numbers::pi;
        def.scale = tileScale;
        world.addTile(def);
    }
}

// Both hands held in their slots beside a fallen boneyard.
void hands(World& world)
{
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < handSize; ++i) {
            TileBodyDef def;
            def.position = {80.0 + 40 * i, side == 0 ? 480.0 : 50.0};
            def.scale = tileScale;
            def.group = def.mask = side == 0 ? 4 : 2;
            def.cancelWeight = true;
            Body* tile = world.addTile(def);
            tile->setSlot(def.position, {});
        }
    }
}

// Every tile of the set falling and piling up, as during a deal but with twice the
// boneyard: dealt again whenever one of them comes to rest.
void StepWith28TilesAwake(benchmark::State& state)
{
    World world;
    int seed = 1;
    drop(world, allTiles, seed);
    for (auto _ : state) {
        if (world.awakeCount() < allTiles) {
            state.PauseTiming();
            world.rebuild();
            drop(world, allTiles, ++seed);
            state.ResumeTiming();
        }
        world.step();
    }
}
BENCHMARK(StepWith28TilesAwake);

// A boneyard and both hands at rest: a step must cost next to nothing.
void StepAtRest(benchmark::State& state)
{
    World world;
    drop(world, boneyardSize, 1);
    hands(world);
    for (int i = 0; i < 60 * 30 && world.awakeCount() > 0; ++i)
        world.step();
    if (world.awakeCount() > 0) {
        state.SkipWithError("the tiles never came to rest");
        return;
    }
    for (auto _ : state)
        world.step();
}
BENCHMARK(StepAtRest);

} // namespace
