/*
 * Checks TweenSet, which moves numbers through getters and setters, on a manual Clock. The clock
 * supplies the time, but values change when tweens.advance() is called, so a test has to do both,
 * as frames() does step by step. Steps made by to() all drive the fixture's one value.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TweenTest : public ::testing::Test {
protected:
    Clock clock{Clock::Mode::Manual};
    TweenSet tweens{clock};
    double value = 0;

    TweenStep to(double end, Clock::Ms duration, QEasingCurve easing = QEasingCurve::Linear)
    {
        TweenStep step;
        step.properties.push_back({[this] { return value; }, [this](double v) { value = v; }, end});
        step.duration = duration;
        step.easing = easing;
        return step;
    }

    // Runs whole frames until total is reached: 200 ms is eight frames of 25 ms, while 110 ms
    // would round up to 125 ms.
    void frames(Clock::Ms total, Clock::Ms frame = 25ms)
    {
        for (Clock::Ms t{0}; t < total; t += frame) {
            clock.advance(frame);
            tweens.advance();
        }
    }
};

TEST_F(TweenTest, MovesOnlyWhenAdvancedAndEndsExactly)
{
    tweens.start(to(100, 1000ms, QEasingCurve::OutElastic));
    clock.advance(500ms);
    EXPECT_EQ(value, 0) << "time alone moves nothing";
    tweens.advance();
    EXPECT_NE(value, 0);
    // With the 500 ms before, this makes 1100 ms and passes the end. The elastic curve swings
    // around its target, so an exact 100 shows that the end value itself is set.
    frames(600ms);
    EXPECT_EQ(value, 100);
    EXPECT_FALSE(tweens.running());
}

TEST_F(TweenTest, FollowUpStartsWhereTheFirstEndedAndCountsAsTheSameTween)
{
    std::vector<double> completedAt;
    auto rise = to(-20, 200ms);
    rise.onComplete = [&] { completedAt.push_back(value); };
    auto fall = to(0, 1000ms);
    int updates = 0;
    fall.onUpdate = [&] { ++updates; };
    const auto handle = tweens.start({rise, fall});
    frames(200ms);
    EXPECT_EQ(completedAt, std::vector<double>{-20});
    EXPECT_TRUE(tweens.running(handle)) << "the follow-up still runs";
    // Half of the fall in one jump: -20 + 0.5 * 20 = -10.
    clock.advance(500ms);
    tweens.advance();
    EXPECT_NEAR(value, -10, 1e-9) << "the follow-up started at the first one's end, from -20";
    frames(500ms);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tweens.running(handle));
    EXPECT_GT(updates, 1);
}

TEST_F(TweenTest, StopLeavesTheValueAndSkipsTheCompletion)
{
    bool completed = false;
    auto step = to(100, 1000ms);
    step.onComplete = [&] { completed = true; };
    const auto handle = tweens.start(step);
    frames(500ms);
    tweens.stop(handle);
    frames(1000ms);
    EXPECT_NEAR(value, 50, 1e-9);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ClearCancelsTweensAndDelayedCalls)
{
    int calls = 0;
    tweens.start(to(100, 1000ms));
    tweens.delay(300ms, [&] { ++calls; });
    tweens.delay(100ms, [&] { ++calls; });
    frames(200ms);
    EXPECT_EQ(calls, 1);
    tweens.clear();
    const double stood = value;
    frames(1000ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, stood);
    EXPECT_FALSE(tweens.running());
}

TEST_F(TweenTest, CallbacksMayClearOrStartTweensWhileAdvancing)
{
    double other = 0;
    auto first = to(10, 100ms);
    // Runs inside tweens.advance(), so clear() removes tweens while the set is working on them,
    // and start() adds one.
    first.onComplete = [&] {
        tweens.clear();
        TweenStep next;
        next.properties.push_back({[&] { return other; }, [&](double v) { other = v; }, 5});
        next.duration = 100ms;
        tweens.start(next);
    };
    tweens.start(first);
    // Would run for 1000 ms if left alone, so an idle set after 300 ms shows that clear() took it
    // too.
    tweens.start(to(50, 1000ms));
    frames(300ms);
    EXPECT_EQ(other, 5);
    EXPECT_FALSE(tweens.running());
}

} // namespace
