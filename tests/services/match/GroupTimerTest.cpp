/*
 * Checks the turn timer's bar and its warning sound against a clock the test moves by hand. Each
 * test sets the full time with setTime(), begins a run with start(), steps the clock with
 * client.advance(), and then reads progress(), frame() and the count of "timer" clips played.
 */
#include "services/match/GroupTimer.h"
#include "core/sounds/SSounds.h"
#include "support/TestClient.h"

#include <cmath>
#include <limits>

namespace {

class TurnTimer : public ::testing::Test {
protected:
    TestClient client;
    // Declared after the client because it is built on the client's clock, and so it is also
    // destroyed first.
    GroupTimer timer{client.clock()};

    int warnings() { return int(client.platform().audio_.clips.count("timer")); }
};

} // namespace

TEST_F(TurnTimer, RunsDownFromTheTimeLeftAndWarnsFifteenSecondsBeforeTheEnd)
{
    // The share is the time left over the full 45 s, at most 1: 20 s gives 20/45, and 60 s gives 1
    // although the run still lasts 60 s. The warning comes at the run's length less 15 s, so a 10
    // s run has none.
    struct Case {
        qint32 remaining;
        double startShare;
        Clock::Ms runs;
        std::optional<Clock::Ms> warnsAfter;
    };
    const Case cases[] = {
        {GroupTimer::fullTime, 1, 45s, 30s},
        {20000, 20.0 / 45, 20s, 5s},
        {10000, 10.0 / 45, 10s, std::nullopt},
        {15000, 15.0 / 45, 15s, 0ms},
        {60000, 1, 60s, 45s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // warnings() counts every clip recorded so far, so the record is emptied for each case.
        client.platform().audio_.clips.clear();
        timer.setTime(45000);
        timer.start(c.remaining);
        EXPECT_NEAR(timer.progress(), c.startShare, 1e-9);
        EXPECT_EQ(timer.frame(), int(std::floor(c.startShare * GroupTimer::frames)));
        Clock::Ms elapsed{0};
        if (c.warnsAfter) {
            client.advance(*c.warnsAfter - 1ms);
            EXPECT_EQ(warnings(), 0);
            client.advance(1ms);
            EXPECT_EQ(warnings(), 1);
            elapsed = *c.warnsAfter;
        }
        // A second before the end a second's share of the bar is left.
        client.advance(c.runs - 1s - elapsed);
        EXPECT_NEAR(timer.progress(), c.startShare * (1000.0 / double(c.runs.count())), 0.002);
        EXPECT_TRUE(timer.isActive());
        client.advance(1s);
        EXPECT_EQ(timer.progress(), 0);
        EXPECT_FALSE(timer.isActive());
        EXPECT_EQ(warnings(), c.warnsAfter ? 1 : 0);
    }
}

TEST_F(TurnTimer, NothingRunsWithoutTimeLeftOrAFullTime)
{
    for (double full : {std::numeric_limits<double>::quiet_NaN(), 0.0, 45000.0}) {
        timer.setTime(45000);
        // A real run is under way first, so the bar has a frame to keep and a warning is due after
        // 15 s. The 40 s below would reach it if the second start did not cancel the run.
        timer.start(30000);
        const int frame = timer.frame();
        timer.setTime(full);
        // The first two rounds have an unusable full time; the last has a good one but no time
        // left.
        timer.start(full == 45000 ? 0 : GroupTimer::fullTime);
        EXPECT_FALSE(timer.isActive());
        client.advance(40s);
        EXPECT_EQ(timer.frame(), frame) << "the bar keeps what it showed";
        EXPECT_EQ(warnings(), 0);
    }
}

TEST_F(TurnTimer, StopSilencesTheWarningOrCancelsItBeforeItComes)
{
    // The warning starts at 30 s and lasts 5 s, so at 31 s it is still sounding and stop() has
    // something to silence.
    client.platform().audio_.clipLength = 5s;
    timer.setTime(45000);
    timer.start();
    client.advance(31s);
    EXPECT_TRUE(timer.warning());
    timer.stop();
    EXPECT_FALSE(timer.warning());
    EXPECT_TRUE(client.platform().audio_.stopped.contains("timer"));

    timer.start();
    // At 10 s the warning is still 20 s away, so the count stays at the one from the first run.
    client.advance(10s);
    timer.stop();
    client.advance(40s);
    EXPECT_EQ(warnings(), 1);
}
