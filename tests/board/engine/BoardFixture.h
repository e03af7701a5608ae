#pragma once

#include "BoardPlay.h"
#include "PlayHost.h"

#include "board/Engine.h"

#include <gtest/gtest.h>

namespace board::test {

/// A set-up board on a hand-advanced clock with a host that records every callback.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr auto frameTime = boardFrameTime;

    void SetUp() override { engine.setUp(1); }

    void frames(Clock::Ms total) { runFrames(clock, engine, total); }

    /// Runs frames until the intro is over and the first turn switch has run.
    void untilPlaying()
    {
        for (Clock::Ms t{0}; engine.waiting() && t < std::chrono::seconds(6); t += frameTime)
            frames(frameTime);
        ASSERT_FALSE(engine.waiting()) << "the intro did not end";
        frames(std::chrono::seconds(1));
    }

    void newMatch(const std::vector<TileValue>& hand, const QString& state)
    {
        engine.reset(0, 77);
        engine.tiles(hand);
        engine.state(state);
        untilPlaying();
    }

    void resume(const SavedMatch& saved)
    {
        engine.finish();
        engine.reset(0, saved.seed);
        engine.stored(saved);
        untilPlaying();
    }

    Snapshot look() const { return lookAt(engine); }

    /// Press, a few moves with frames between, and release unless held.
    void drag(QPointF from, QPointF to, bool release = true) { dragOn(clock, engine, from, to, release); }

    static std::vector<TileValue> values(const std::vector<Snapshot::Tile>& tiles) { return valuesOf(tiles); }

    Clock clock{Clock::Mode::Manual};
    PlayHost host;
    Engine engine{clock, &host, QString()};
};

} // namespace board::test
