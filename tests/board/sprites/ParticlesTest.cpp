/*
 * Checks the particle effects against a made-up clock: time passes only through the values handed
 * to step, so no test waits. A helper steps an effect frame by frame, and the visible nodes of its
 * layer are compared with what it reports about itself while it starts, emits, stops and dies
 * away.
 */
#include "Sheet.h"

#include "board/sprites/Particles.h"

#include <QLineF>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using board::ParticleEffect;
using board::Particles;

// The time spans below are whole multiples of this, so a run steps exactly on its end.
constexpr auto frame = 25ms;

// Looks at visibility because a spark that has died may stay in the layer as a hidden node.
int shownChildren(const Particles& particles)
{
    int shown = 0;
    for (const auto* child : particles.layer().children())
        shown += child->visible() ? 1 : 0;
    return shown;
}

/// Steps from `from` to `to` a frame at a time; returns the time reached.
std::chrono::milliseconds run(
    Particles& particles, std::chrono::milliseconds from, std::chrono::milliseconds to)
{
    // Both ends are stepped, so a following run has to begin one frame later: 10 s + 875 ms after
    // 10 s + 850 ms.
    for (auto now = from; now <= to; now += frame)
        particles.step(now);
    return to;
}

TEST(Particles, ASparkleRunsForItsTimeAndThenDiesAway)
{
    Particles sparkle(sheet::art(), QStringLiteral("spark_mc"), ParticleEffect::hintSparkle());
    EXPECT_FALSE(sparkle.running());
    sparkle.setPosition({300, 200});
    sparkle.start(900ms);
    EXPECT_TRUE(sparkle.running()) << "a start wants frames at once";
    // The first step sets the clock: the 900 ms count from 10 s here, not from zero. It also
    // brings the first spark.
    sparkle.step(10s);
    EXPECT_EQ(shownChildren(sparkle), 1);
    run(sparkle, 10s, 10s + 850ms);
    EXPECT_TRUE(sparkle.emitting());
    EXPECT_GT(shownChildren(sparkle), 5);
    EXPECT_LE(sparkle.liveCount(), ParticleEffect::hintSparkle().maxParticles);
    // The emission ends within these frames, at about 10.9 s, but sparks already born live on.
    run(sparkle, 10s + 875ms, 10s + 925ms);
    EXPECT_FALSE(sparkle.emitting());
    EXPECT_TRUE(sparkle.running()) << "the last sparks still fade";
    run(sparkle, 10s + 950ms, 12s);
    EXPECT_FALSE(sparkle.running());
    EXPECT_EQ(sparkle.liveCount(), 0);
    EXPECT_EQ(shownChildren(sparkle), 0);
}

TEST(Particles, TheTurnIndicatorRisesUntilStopped)
{
    Particles embers(sheet::art(), QStringLiteral("ember_mc"), ParticleEffect::turnIndicator());
    const QPointF emitter(45, 436);
    embers.setPosition(emitter);
    embers.start();
    run(embers, 0s, 20s);
    EXPECT_TRUE(embers.emitting());
    EXPECT_LE(embers.liveCount(), ParticleEffect::turnIndicator().maxParticles);
    // The mean over the shown sparks, since a single one may just have been born. y grows
    // downwards, so rising means a smaller y: below 431 for an emitter at 436.
    double sumY = 0;
    for (const auto* child : embers.layer().children())
        sumY += child->visible() ? child->y() : 0;
    // Guards the division that follows.
    ASSERT_GT(shownChildren(embers), 0);
    EXPECT_LT(sumY / shownChildren(embers), emitter.y() - 5) << "sparks rise";

    // A plain stop only ends the emission and lets the live sparks fade; stop(true) in the next
    // test removes them at once.
    embers.stop();
    run(embers, 20s + frame, 21s);
    EXPECT_FALSE(embers.running());
    EXPECT_EQ(shownChildren(embers), 0);
}

TEST(Particles, AStopThatClearsEndsAtOnceAndAStallMovesLittle)
{
    Particles embers(sheet::art(), QStringLiteral("ember_mc"), ParticleEffect::turnIndicator());
    embers.start();
    run(embers, 0s, 1s);
    ASSERT_GT(embers.liveCount(), 0);
    embers.stop(true);
    EXPECT_FALSE(embers.running());
    EXPECT_EQ(shownChildren(embers), 0);

    embers.start();
    embers.step(5s);
    // The place of the first spark after one step, to measure how far the long gap moves it.
    const QPointF born = embers.layer().children().front()->position();
    embers.step(65s);
    // A minute without frames is one short step, after which the spark is gone or near.
    const auto* spark = embers.layer().children().front();
    EXPECT_TRUE(!spark->visible() || QLineF(born, spark->position()).length() < 20);
}

} // namespace
