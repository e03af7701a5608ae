/*
 * Checks how Timer ticks on a manual Clock: repeat counts, catching up after a stall, changes made
 * inside a tick handler, and stop against reset. Tests start a timer, move time with advance(), or
 * with stall() followed by settle(), and compare the recorded moments and counts.
 */
#include "platform/Timer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class TimerTest : public ::testing::Test {
protected:
    Clock clock{Clock::Mode::Manual};
    std::vector<Clock::Ms> ticks;

    // Stores the clock's time at delivery, so ticks caught up together share one moment.
    void record(Timer& timer)
    {
        QObject::connect(&timer, &Timer::tick, [this] { ticks.push_back(clock.now()); });
    }
};

TEST_F(TimerTest, TicksItsRepeatCountThenCompletes)
{
    Timer timer(clock, 1s, 3);
    record(timer);
    QSignalSpy completed(&timer, &Timer::completed);
    timer.start();
    clock.advance(10s);
    EXPECT_EQ(ticks, (std::vector<Clock::Ms>{1s, 2s, 3s}));
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
}

TEST_F(TimerTest, StallIsCaughtUpAndLaterTicksKeepTheirPlace)
{
    Timer timer(clock, 1s, 10);
    record(timer);
    timer.start();
    clock.stall(3500ms);
    clock.settle();
    EXPECT_EQ(ticks.size(), 3u) << "the missed ticks come at once";
    EXPECT_EQ(timer.currentCount(), 3);
    // This reaches 4 s, the place of the fourth tick. A period counted from the catch-up at 3.5 s
    // would end at 4.5 s.
    clock.advance(500ms);
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks.back(), 4s) << "placed by elapsed time, not a period after the catch-up";
}

TEST_F(TimerTest, TickHandlerMayStopOrRestartIt)
{
    Timer stopping(clock, 1s, 5);
    int stoppingTicks = 0;
    QObject::connect(&stopping, &Timer::tick, [&] {
        if (++stoppingTicks == 2)
            stopping.stop();
    });
    stopping.start();
    clock.stall(4s); // the catch-up must stop at the stop
    clock.settle();
    EXPECT_EQ(stoppingTicks, 2);
    EXPECT_FALSE(stopping.running());

    // Restarted on its last tick, a timer runs on rather than completing.
    Timer restarting(clock, 1s, 1);
    QSignalSpy completed(&restarting, &Timer::completed);
    int restartingTicks = 0;
    QObject::connect(&restarting, &Timer::tick, [&] {
        // This tick uses up the repeat count of 1, but the restart comes before completion is
        // announced. The second tick, at 2 s, does complete.
        if (++restartingTicks == 1)
            restarting.restart();
    });
    restarting.start();
    clock.advance(1s);
    EXPECT_TRUE(restarting.running());
    clock.advance(1s);
    EXPECT_EQ(restartingTicks, 2);
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(TimerTest, StopKeepsTheCountAndResetForgetsIt)
{
    Timer timer(clock, 100ms);
    record(timer);
    timer.start();
    // Ticks fall at 100 and 200 ms; the 50 ms begun after them are lost when it stops.
    clock.advance(250ms);
    timer.stop();
    clock.advance(1s);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start(); // counts on from where it stood, a full period from now
    clock.advance(100ms);
    EXPECT_EQ(timer.currentCount(), 3);
    // Started again at 1250 ms, plus a full period of 100 ms.
    EXPECT_EQ(ticks.back(), 1350ms);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

} // namespace
