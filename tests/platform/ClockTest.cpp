/*
 * Pins down when and in what order Clock runs delayed calls, mostly on the clock of a TestClient,
 * whose time moves when a test says so. Tests schedule callbacks that append to the shared list
 * ran, move time with client.advance() or clock().settle(), and compare the list. The last two
 * tests build a Clock of their own, one real and one manual.
 */
#include "core/logs/SLogs.h"
#include "support/TestClient.h"

#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

namespace {

class ClockTest : public ::testing::Test {
protected:
    Clock& clock() { return client.clock(); }
    // Entries read name@milliseconds, with the time taken when the call runs, so "a@10" proves
    // both order and moment. Only the pointer to the name is kept: pass a string literal.
    std::function<void()> note(const char* name)
    {
        return [this, name] {
            ran << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(clock().now().count());
        };
    }

    TestClient client;
    QStringList ran;
};

TEST_F(ClockTest, RunsByDueTimeThenByOrderOfScheduling)
{
    clock().after(20ms, nullptr, note("c"));
    clock().after(10ms, nullptr, note("a"));
    clock().after(10ms, nullptr, note("b"));
    clock().after(-5ms, nullptr, note("now")); // a past moment means as soon as possible
    client.advance(15ms);
    EXPECT_EQ(ran, (QStringList{"now@0", "a@10", "b@10"}));
    client.advance(5ms);
    EXPECT_EQ(ran.last(), QStringLiteral("c@20"));
    EXPECT_EQ(clock().now(), 20ms);
}

TEST_F(ClockTest, ZeroDelayWaitsForALaterTurn)
{
    // The inner call is scheduled while the clock is already working through the due calls. It has
    // to land behind "second", which was waiting before it.
    clock().after(0ms, nullptr, [&] {
        ran << "first";
        clock().after(0ms, nullptr, note("scheduled-inside"));
    });
    clock().after(0ms, nullptr, note("second"));
    EXPECT_TRUE(ran.isEmpty()) << "never inside after()";
    clock().settle();
    EXPECT_EQ(ran, (QStringList{"first", "second@0", "scheduled-inside@0"}));
}

TEST_F(ClockTest, CallsScheduledOnTheWayAreMeasuredFromTheirOwnMoment)
{
    clock().after(10ms, nullptr, [&] { clock().after(10ms, nullptr, note("chained")); });
    client.advance(1s);
    EXPECT_EQ(ran, QStringList{"chained@20"});
}

TEST_F(ClockTest, CancelledAndOrphanedCallsNeverRun)
{
    auto owner = std::make_unique<QObject>();
    const Clock::Handle cancelled = clock().after(10ms, nullptr, note("cancelled"));
    clock().after(10ms, owner.get(), note("orphaned"));
    // The cancelling lambda holds later by reference and reads it at 5 ms, after the handle has
    // been filled in below.
    Clock::Handle later = 0;
    clock().after(5ms, nullptr, [&] { clock().cancel(later); }); // cancelled by an earlier call
    later = clock().after(10ms, nullptr, note("later"));
    clock().after(10ms, nullptr, note("kept"));

    EXPECT_TRUE(clock().pending(cancelled));
    clock().cancel(cancelled);
    EXPECT_FALSE(clock().pending(cancelled));
    owner.reset();
    client.advance(1s);
    EXPECT_EQ(ran, QStringList{"kept@10"});
}

TEST_F(ClockTest, FailingCallIsReportedAsUncaughtAndTheRestRun)
{
    clock().after(0ms, nullptr, [] { throw std::runtime_error("bad call"); });
    clock().after(0ms, nullptr, note("after"));
    client.advance(1ms);
    EXPECT_EQ(ran, QStringList{"after@0"});
    EXPECT_TRUE(SLogs::getInstance().text().contains(QStringLiteral("onUncaughtError: ")));
    EXPECT_TRUE(SLogs::getInstance().text().contains(QStringLiteral("bad call")));
}

TEST_F(ClockTest, WallTimeFollowsManualTime)
{
    const qint64 start = clock().wallMs();
    client.advance(1500ms);
    EXPECT_EQ(clock().wallMs(), start + 1500);
    clock().setWallMs(42);
    EXPECT_EQ(clock().wallMs(), 42);
}

TEST(RealClock, ZeroDelayRunsOnALaterTurnOfTheEventLoop)
{
    Clock clock(Clock::Mode::Real);
    bool ran = false;
    clock.after(0ms, nullptr, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
}

TEST(ManualClock, FarDelayDoesNotOverflow)
{
    Clock clock(Clock::Mode::Manual);
    clock.advance(1s);
    bool ran = false;
    // The clock already stands at 1 s, so adding Ms::max() to it would overflow a signed count. A
    // wrapped due time would lie in the past and the call would run at once.
    const Clock::Handle h = clock.after(Clock::Ms::max(), nullptr, [&] { ran = true; });
    clock.advance(24h);
    EXPECT_TRUE(clock.pending(h));
    EXPECT_FALSE(ran);
}

} // namespace
