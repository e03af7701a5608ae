/*
 * Checks that DesktopPush keeps one device token per data directory: a helper registers as a fresh
 * run of the program would, and the tests compare tokens from the same directory and from
 * different ones. The clock is manual, so the token signal arrives only once settle() runs.
 */
#include "platform/sdk/DesktopPush.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DesktopPushToken : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Clock clock{Clock::Mode::Manual};

    /// The tokens that one run hands out for a registration.
    QStringList registerOnce(const QString& senderId = "sender")
    {
        DesktopPush push(clock, dir.path());
        QStringList tokens;
        QObject::connect(&push, &Push::token, [&](const QString& t) { tokens << t; });
        push.registerDevice(senderId);
        EXPECT_TRUE(tokens.isEmpty()) << "the token comes later, never inside the call";
        clock.settle();
        return tokens;
    }
};

TEST_F(DesktopPushToken, KeptForItsOwnerAloneAndTheSameOnTheNextRun)
{
    const QStringList first = registerOnce();
    ASSERT_EQ(first.size(), 1);
    EXPECT_GE(first[0].size(), 32);

    QFile kept(QDir(dir.path()).filePath("push-token"));
    ASSERT_TRUE(kept.exists());
    // Qt reports the running user's own rights as ReadUser and WriteUser beside the owner's, so
    // these two are masked out; a group, other or execute bit would still fail.
    EXPECT_EQ(kept.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_EQ(registerOnce(), first);
}

TEST_F(DesktopPushToken, EachMachineIsADifferentGuest)
{
    const QStringList here = registerOnce();
    QTemporaryDir elsewhere;
    DesktopPush other(clock, elsewhere.path());
    EXPECT_NE(other.deviceToken(), here.value(0));
}

TEST_F(DesktopPushToken, NoSenderNoRegistration)
{
    EXPECT_TRUE(registerOnce(QString()).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("push-token")));
}

} // namespace
