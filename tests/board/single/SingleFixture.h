#pragma once

#include "../engine/BoardPlay.h"
#include "../engine/PlayHost.h"

#include "board/Engine.h"

#include <gtest/gtest.h>

namespace board::test {

/// The game screen's side of the single game: it records the score, the bets and the
/// end, and pauses the board when the mode closes, as the real host does.
class SingleHost : public PlayHost {
public:
    std::vector<int> points;
    std::vector<int> bets;
    std::vector<int> overs;
    /// The host finds the player short of chips and closes the mode.
    bool refuseBet = false;

    void updatePoints(int score) override { points.push_back(score); }
    void onClickButtonOkSingle(int bet) override
    {
        bets.push_back(bet);
        if (refuseBet)
            onClickButtonCancelSingle();
    }
    void onClickButtonCancelSingle() override
    {
        PlayHost::onClickButtonCancelSingle();
        engine->pause();
    }
    void onSingleOver(int counter) override { overs.push_back(counter); }
};

/// A set-up board on a hand-advanced clock, opened for the single game.
class SingleFixture : public ::testing::Test {
protected:
    static constexpr auto frameTime = boardFrameTime;

    void SetUp() override { engine.setUp(1); }

    void frames(Clock::Ms total) { runFrames(clock, engine, total); }

    /// The opening, as the host makes it.
    void open()
    {
        engine.singleConfig({100, 500, 1000});
        engine.singleConfig2({2, 3, 4, 5});
        engine.reset(2, 0);
    }

    /// From the stake panel through the play button to a hand at rest in its slots.
    void start(const std::vector<TileValue>& hand, const std::vector<TileValue>& queue)
    {
        open();
        panel().play();
        engine.singleHand(hand);
        engine.single(queue);
        frames(std::chrono::seconds(3));
    }

    SinglePanel& panel() { return *engine.singlePanel(); }

    Snapshot look() const { return lookAt(engine); }

    /// Drags my tile of slot i to the chain's right end and lets it rest.
    void lay(std::size_t i)
    {
        const Snapshot seen = look();
        ASSERT_LT(i, seen.hand.size());
        dragOn(clock, engine, seen.hand[i].position, seen.rightEnd);
        frames(std::chrono::seconds(2));
    }

    static std::vector<TileValue> values(const std::vector<Snapshot::Tile>& tiles) { return valuesOf(tiles); }

    Clock clock{Clock::Mode::Manual};
    SingleHost host;
    Engine engine{clock, &host, QString()};
};

} // namespace board::test
