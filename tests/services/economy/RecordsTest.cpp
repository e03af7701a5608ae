/*
 * Checks how two economy records are read from JSON, without a client or server. Achievement
 * tolerates odd or missing values and can be read again in place, while Gift refuses anything that
 * is not an object.
 */
#include "services/economy/Achievement.h"
#include "services/economy/Gift.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(EconomyRecords, AnAchievementReadsItsKeysLooselyAndAgain)
{
    // The id comes as text and is still read as 12; the count 5.9 is cut to 5, not rounded to 6.
    Achievement achievement(QJsonObject{{"id", "12"}, {"description", "title?post?ok"}, {"count", 5.9}});
    EXPECT_EQ(achievement.id(), 12);
    EXPECT_EQ(achievement.description(), "title?post?ok");
    EXPECT_EQ(achievement.iconURI(), "");
    EXPECT_EQ(achievement.count(), 5);

    // Connected after construction, so it counts only the change from 5 to 0.
    int changes = 0;
    QObject::connect(&achievement, &Achievement::countChanged, [&changes] { ++changes; });
    achievement.deserialize(QJsonObject{{"iconURI", "http://127.0.0.1/a.png"}});
    EXPECT_EQ(achievement.count(), 0) << "a missing key reads as 0";
    EXPECT_EQ(achievement.iconURI(), "http://127.0.0.1/a.png");
    EXPECT_EQ(changes, 1);
}

TEST(EconomyRecords, AGiftNeedsAnObject)
{
    // The giver's id is 2^32 + 1, which would shrink to 1 in 32 bits.
    const Gift gift(QJsonObject{{"description", "{}"}, {"fromUserId", 4294967297.0}, {"name", "Nana"},
        {"avatarUrl", "http://127.0.0.1/n.png"}, {"disabled", 1}});
    EXPECT_EQ(gift.fromUserId(), 4294967297.0) << "a giver's id keeps all its digits";
    EXPECT_EQ(gift.name(), "Nana");
    EXPECT_TRUE(gift.disabled());
    EXPECT_FALSE(gift.time().isValid());
    EXPECT_EQ(Gift(QJsonObject{}).fromUserId(), 0);

    for (const QJsonValue& bad :
        {QJsonValue(QJsonValue::Null), QJsonValue(QJsonValue::Undefined), QJsonValue(3)}) {
        try {
            Gift refused(bad);
            // The failure line after this is reached only if the constructor does not throw.
            ADD_FAILURE() << "accepted " << bad.type();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Gift.deserialize; !obj");
        }
    }
}

} // namespace
