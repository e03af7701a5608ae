/*
 * Sends newAchievement messages to a logged-in client and follows them to the toast, the
 * acknowledgement and the player's own profile. It reuses the quests fixture, whose toasts()
 * drains the toast queue while shownToast() leaves the toast up to be tapped.
 */
#include "services/economy/QuestsFixture.h"

#include "screens/profile/GUserInfo.h"
#include "services/economy/Achievement.h"
#include "services/economy/SAchievements.h"

namespace {

using Achievements = QuestsTest;

const QString description = QStringLiteral(R"({"en_US":"First win?I won!?Share"})");

TEST_F(Achievements, EachNewOneIsAcknowledgedAtOnceAndToastedOnce)
{
    const QString a = QStringLiteral("http://127.0.0.1:8180/ach/a.png");
    const QString b = QStringLiteral("http://127.0.0.1:8180/ach/b.png");
    send("newAchievement", {2'000'001, 0, description, a});
    EXPECT_EQ(client.count("notificationReceived"), 1) << "before the toast shows";
    send("newAchievement", {2'000'002, 0, description, b});
    // Repeats the first id, which must bring neither a third toast nor a third acknowledgement.
    send("newAchievement", {2'000'001, 0, description, a});
    EXPECT_EQ(toasts(), (std::vector<ToastSeen>{{a, "", "", "_new_quest"}, {b, "", "", "_new_quest"}}));
    std::vector<QJsonArray> acknowledged;
    for (const SentCall& call : client.sent())
        if (call.method == "notificationReceived")
            acknowledged.push_back(call.params);
    EXPECT_EQ(acknowledged, (std::vector<QJsonArray>{{2'000'001}, {2'000'002}}));
}

TEST_F(Achievements, ACountIsTheToastsLabel)
{
    // A count of 5 becomes the label "5", while 0 leaves it empty. The ids are 45 and 40, so the
    // second is not a repeat.
    for (const auto& [count, label] : {std::pair{5, "5"}, std::pair{0, ""}}) {
        SAchievements::getInstance().showSmall(
            Achievement(QJsonObject{{"id", 40 + count}, {"count", count}}));
        ASSERT_EQ(toasts().front().label, label) << count;
    }
}

TEST_F(Achievements, ATapOpensTheOwnProfileInTheLobbyOnly)
{
    own()->setName("Nana Rosa");
    send("newAchievement", {2'000'003, 0, description, ""});
    GroupPopUpSmall* toast = shownToast();
    ASSERT_NE(toast, nullptr);
    // The state changes after the toast is up, so the place is judged at the tap, not on arrival.
    SGlobal::getInstance().setState(SGlobal::GAME);
    toast->tap();
    EXPECT_EQ(layer().count(), 0);

    SGlobal::getInstance().setState(SGlobal::LOBBY);
    // A fresh id is needed, since a repeated one would show no toast.
    send("newAchievement", {2'000'004, 0, description, ""});
    toast = shownToast();
    ASSERT_NE(toast, nullptr);
    toast->tap();
    ASSERT_EQ(layer().count(), 1);
    EXPECT_NE(qobject_cast<GUserInfo*>(layer().at(0).get()), nullptr);
    EXPECT_EQ(askedFor(ownUid).params, QJsonArray{ownUid});
}

} // namespace
