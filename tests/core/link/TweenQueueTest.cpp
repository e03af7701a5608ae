#include "core/link/TweenQueue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Pacing : public ::testing::Test {
protected:
    /// A callback that notes its name and the moment it ran.
    TweenQueue::Callback note(const char* name)
    {
        return [this, name](const QVariantList&) {
            ran << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(clock.now().count());
        };
    }

    Clock clock{Clock::Mode::Manual};
    TweenQueue queue{clock};
    QStringList ran;
};

TEST_F(Pacing, ZeroDelayRunsOnALaterTurnInPushOrder)
{
    queue.push(0, note("a"));
    queue.push(0, note("b"));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(queue.length(), 2);
    clock.settle();
    EXPECT_EQ(ran, (QStringList{"a@0", "b@0"}));
}

TEST_F(Pacing, EachDelayCountsFromItsPushPlusTheStoredDelayBeforeIt)
{
    queue.push(2, note("throw"));
    clock.advance(1s);
    queue.push(0, note("next")); // stored as 2 s, counted from now
    clock.advance(10s);
    EXPECT_EQ(ran, (QStringList{"throw@2000", "next@3000"}));
}

TEST_F(Pacing, FailingCallbackIsContainedAndCompleteFollowsTheLast)
{
    QSignalSpy complete(&queue, &TweenQueue::complete);
    QVariantList received;
    queue.push(0, [](const QVariantList&) { throw std::runtime_error("broken"); });
    queue.push(0.5, [&](const QVariantList& args) { received = args; }, {1, QStringLiteral("two")});
    clock.advance(1s);
    EXPECT_EQ(received, (QVariantList{1, QStringLiteral("two")}));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(queue.length(), 0);
}

// Bad pushes fail and leave the queue as it was.
struct BadPush {
    const char* name;
    double delay;
    int arguments;
    const char* error;
};

class BadPushes : public Pacing, public ::testing::WithParamInterface<BadPush> { };

TEST_P(BadPushes, FailWithoutQueueing)
{
    queue.push(1, note("kept"));
    QVariantList arguments;
    for (int i = 0; i < GetParam().arguments; ++i)
        arguments << i;
    try {
        queue.push(GetParam().delay, note("bad"), arguments);
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), GetParam().error);
    }
    EXPECT_EQ(queue.length(), 1);
    clock.advance(5s);
    EXPECT_EQ(ran, QStringList{"kept@1000"});
}

INSTANTIATE_TEST_SUITE_P(Link, BadPushes,
    ::testing::Values(BadPush{"NegativeDelay", -0.001, 0, "TweenQueue; push; delay < 0"},
        BadPush{"NineArguments", 0, 9, "TweenQueue; push; onCompleteParams.length > 8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pacing, EightArgumentsAreTheMost)
{
    QVariantList eight{1, 2, 3, 4, 5, 6, 7, 8};
    QVariantList received;
    queue.push(
        0, [&](const QVariantList& args) { received = args; }, eight);
    clock.settle();
    EXPECT_EQ(received, eight);
}

TEST_F(Pacing, RemoveAllEmptiesAndCompletes)
{
    QSignalSpy complete(&queue, &TweenQueue::complete);
    queue.push(1, note("gone"));
    queue.removeAll();
    EXPECT_EQ(queue.length(), 0);
    EXPECT_EQ(complete.count(), 1);
    queue.removeAll();
    EXPECT_EQ(complete.count(), 1) << "an empty queue has nothing to complete";
    clock.advance(2s);
    EXPECT_TRUE(ran.isEmpty());
}

} // namespace
