#pragma once

#include "board/Engine.h"
#include "board/Snapshot.h"

#include <gtest/gtest.h>

#include <vector>

namespace board::test {

/// The board's tests run frames as the game screen does, 40 a second.
inline constexpr auto boardFrameTime = std::chrono::milliseconds(25);

/// Moves the clock on frame by frame for total, running the board's frame each time.
inline void runFrames(Clock& clock, Engine& engine, Clock::Ms total)
{
    for (Clock::Ms t{0}; t < total; t += boardFrameTime) {
        clock.advance(boardFrameTime);
        engine.frame();
    }
}

/// What a player sees of the board now; a board with nothing under way fails the test.
inline Snapshot lookAt(const Engine& engine)
{
    Snapshot seen;
    EXPECT_TRUE(engine.snapshot(seen));
    return seen;
}

/// Press, a few moves with frames between, and release unless held.
inline void dragOn(Clock& clock, Engine& engine, QPointF from, QPointF to, bool release = true)
{
    constexpr int moves = 6;
    engine.touchBegin(from);
    runFrames(clock, engine, boardFrameTime);
    for (int i = 1; i <= moves; ++i) {
        engine.touchMove(from + (to - from) * (double(i) / moves));
        runFrames(clock, engine, boardFrameTime);
    }
    if (release)
        engine.touchEnd(to);
}

/// The tiles' values in order; a face-down tile reads as [-1, -1].
inline std::vector<TileValue> valuesOf(const std::vector<Snapshot::Tile>& tiles)
{
    std::vector<TileValue> out;
    for (const auto& t : tiles)
        out.push_back(t.values.value_or(TileValue{-1, -1}));
    return out;
}

} // namespace board::test
