#include "board/Engine.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

using namespace std::chrono_literals;

constexpr auto frameTime = 25ms;
// My hand is shaken in after a second; the opponent's has settled half a second later.
constexpr auto allAwakeFrom = 1050ms;
constexpr auto allAwakeFor = 400ms;

// The art is drawn with fonts, which want an application object; no window is shown.
// It lives until the program ends: taking it down among the statics crashes.
void ensureApplication()
{
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tesselo_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

/// A resumed match with both hands and the whole boneyard: 28 tiles.
board::SavedMatch fullBoard(std::int32_t seed)
{
    board::SavedMatch saved;
    saved.seed = seed;
    saved.playerState = "WAIT";
    saved.hand = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 6}};
    saved.opponentHandSize = 7;
    return saved;
}

void frames(Clock& clock, board::Engine& engine, Clock::Ms total)
{
    for (Clock::Ms t{0}; t < total; t += frameTime) {
        clock.advance(frameTime);
        engine.frame();
    }
}

// One displayed frame of the board's model, physics, camera and tweens, while every
// tile of a resumed match is awake: the boneyard still falls while both hands, shaken
// out of their panels, wobble into their slots.
void EngineFrameWith28TilesAwake(benchmark::State& state)
{
    ensureApplication();
    Clock clock(Clock::Mode::Manual);
    board::Engine engine(clock, nullptr, QString());
    engine.setUp(1);
    std::int32_t seed = 1;
    Clock::Ms awakeUntil{0};
    for (auto _ : state) {
        if (clock.now() >= awakeUntil) {
            state.PauseTiming();
            engine.stored(fullBoard(seed++));
            frames(clock, engine, allAwakeFrom);
            awakeUntil = clock.now() + allAwakeFor;
            state.ResumeTiming();
        }
        clock.advance(frameTime);
        engine.frame();
    }
}
BENCHMARK(EngineFrameWith28TilesAwake);

// The same board once the match has ended and every tile rests: a frame costs next to
// nothing.
void EngineFrameAtRest(benchmark::State& state)
{
    ensureApplication();
    Clock clock(Clock::Mode::Manual);
    board::Engine engine(clock, nullptr, QString());
    engine.setUp(1);
    engine.stored(fullBoard(1));
    frames(clock, engine, 3s);
    engine.finish();
    frames(clock, engine, 30s);
    if (engine.animating()) {
        state.SkipWithError("the board never came to rest");
        return;
    }
    for (auto _ : state) {
        clock.advance(frameTime);
        engine.frame();
    }
}
BENCHMARK(EngineFrameAtRest);

} // namespace
