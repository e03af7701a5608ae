#pragma once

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
    static constexpr auto frameTime = std::chrono::milliseconds(25);

    void SetUp() override { engine.setUp(1); }

    void frames(Clock::Ms total)
    {
        for (Clock::Ms t{0}; t < total; t += frameTime) {
            clock.advance(frameTime);
            engine.frame();
        }
    }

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

    Snapshot look() const
    {
        Snapshot seen;
        EXPECT_TRUE(engine.snapshot(seen));
        return seen;
    }

    /// Drags my tile of slot i to the chain's right end and lets it rest.
    void lay(std::size_t i)
    {
        const Snapshot seen = look();
        ASSERT_LT(i, seen.hand.size());
        const QPointF from = seen.hand[i].position;
        const QPointF to = seen.rightEnd;
        engine.touchBegin(from);
        frames(frameTime);
        for (int step = 1; step <= 6; ++step) {
            engine.touchMove(from + (to - from) * (step / 6.0));
            frames(frameTime);
        }
        engine.touchEnd(to);
        frames(std::chrono::seconds(2));
    }

    static std::vector<TileValue> values(const std::vector<Snapshot::Tile>& tiles)
    {
        std::vector<TileValue> out;
        for (const auto& t : tiles)
            out.push_back(t.values.value_or(TileValue{-1, -1}));
        return out;
    }

    Clock clock{Clock::Mode::Manual};
    SingleHost host;
    Engine engine{clock, &host, QString()};
};

} // namespace board::test
