/*
 * Feeds the quest service server messages by name and checks what comes of them: the quest list,
 * the isNew flag, the toasts, the countdown and the wall posts. The usual path is send(), then a
 * look at quests(), ids() or toasts(). Countdown ticks and post delays are stepped through with
 * client.advance(). Where a match matters, SGlobal is switched between GAME and LOBBY, because
 * posts and toast taps behave differently during a match.
 */
#include "services/economy/QuestsFixture.h"

#include "screens/quests/GQuests.h"

namespace {

const QString newIcon = QStringLiteral("MCQuestNew");
const QString endIcon = QStringLiteral("MCQuestEnd");

TEST_F(QuestsTest, EachMessageChangesTheListAndAnnouncesWhatItShould)
{
    // One message and the whole state expected after it: the ids in list order, the flag, and the
    // toasts in the order they were announced. Ids the list does not hold, such as 99, must be
    // passed over without a toast.
    struct Case {
        const char* what;
        QString message;
        QJsonArray params;
        QList<int> ids;
        bool isNew;
        std::vector<ToastSeen> toasts;
    };
    // Every case starts from quests 1 (started, 3 of 10), 2 (waiting for its prize) and
    // 3 (not started, no progress), with isNew cleared.
    const Case cases[] = {
        {"an empty set", "setQuests", {}, {}, false, {}},
        {"a set of old quests", "setQuests", {quest(1), quest(2)}, {1, 2}, true, {}},
        {"a start of a waiting quest", "startedQuests", {quest(2, {{"count", 4}})}, {1, 2, 3}, false, {}},
        {"a start of others", "startedQuests", {quest(3), quest(4)}, {1, 2, 3, 4}, true,
            {{picture(3), "", newIcon, "new_quest"}, {picture(4), "", newIcon, "new_quest"}}},
        {"a change", "changedQuests", {quest(2, {{"count", 1}})}, {1, 2, 3}, true,
            {{picture(2), "", newIcon, "new_quest"}}},
        {"a cancel", "canceledQuests", {QJsonObject{{"id", 1}}, QJsonObject{{"id", 99}}}, {2, 3}, false, {}},
        {"a cancel of all", "canceledQuests",
            {QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}, QJsonObject{{"id", 3}}}, {}, false, {}},
        {"progress", "progressedQuests",
            {quest(1, {{"count", 4}}), quest(3, {{"count", 0}}), quest(2, {{"count", 10}})}, {1, 2, 3}, false,
            {{picture(1), "4", "", "progres_quest"}, {picture(3), "", "", "progres_quest"},
                {picture(2), "", "check", "progres_quest"}}},
        {"an end", "endedQuests", {1, 3, 99}, {2}, false, {{picture(1), "", endIcon, "end_of_time_quest"}}},
    };
    for (const Case& c : cases) {
        // Sending the full set again undoes what the previous case did to the list, so the cases
        // do not depend on their order.
        send("setQuests",
            {quest(1), quest(2, {{"status", 2}, {"count", 10}}), quest(3, {{"status", 0}, {"count", 0}})});
        // A non-empty set raises the flag, as the second case shows, so it has to be lowered
        // before the message under test.
        quests().setIsNew(false);
        send(c.message, c.params);
        EXPECT_EQ(ids(), c.ids) << c.what;
        EXPECT_EQ(quests().isNew(), c.isNew) << c.what;
        // The comparison is exact, so the toasts of one case must not linger into the next. An
        // ended quest is announced only if it had progress: of 1, 3 and 99 just quest 1, at 3 of
        // 10, gets a toast.
        EXPECT_EQ(toasts(), c.toasts) << c.what;
    }
}

TEST_F(QuestsTest, QuestsThatLeaveKeepTheirLastStatus)
{
    send("setQuests", {quest(1), quest(2, {{"count", 0}})});
    // Both quests are fetched before the end, because afterwards the list is empty and their last
    // status can be read only through these handles.
    const auto withProgress = quests().getQuest(1);
    const auto without = quests().getQuest(2);
    send("endedQuests", {1, 2});
    EXPECT_EQ(withProgress->status(), Quest::ENDED);
    EXPECT_EQ(without->status(), Quest::STARTED) << "a quest without progress just goes";
    EXPECT_TRUE(list().empty());
}

TEST_F(QuestsTest, ReachingTheGoalWaitsForThePrizeUnlessTheServerSaysOtherwise)
{
    // The goal is 10. Counts 10 and 12 both reach it and make the prize wait, 9 falls short, and a
    // status sent along with count 10 wins over the one worked out from the count.
    struct Case {
        QJsonObject progress;
        int status;
        bool isNew;
    };
    const Case cases[] = {
        {QJsonObject{{"id", 1}, {"count", 10}}, Quest::PRIZE_NOT_COLLECTED, true},
        {QJsonObject{{"id", 1}, {"count", 12}}, Quest::PRIZE_NOT_COLLECTED, true},
        {QJsonObject{{"id", 1}, {"count", 10}, {"status", 1}}, Quest::STARTED, false},
        {QJsonObject{{"id", 1}, {"count", 9}}, Quest::STARTED, false},
    };
    for (const Case& c : cases) {
        send("setQuests", {quest(1)});
        quests().setIsNew(false);
        send("progressedQuests", {c.progress});
        EXPECT_EQ(quests().getQuest(1)->status(), c.status) << c.progress["count"].toInt();
        EXPECT_EQ(quests().isNew(), c.isNew) << c.progress["count"].toInt();
        // Takes the toasts of this case without looking at them; only the status and the flag
        // matter here.
        toasts();
    }
    // Same count of 10, but the quest was never started, so reaching the goal must leave its
    // status alone.
    send("setQuests", {quest(1, {{"status", 0}})});
    send("progressedQuests", {QJsonObject{{"id", 1}, {"count", 10}}});
    EXPECT_EQ(quests().getQuest(1)->status(), Quest::NOT_STARTED) << "only a started quest moves on";
}

TEST_F(QuestsTest, TheTimeLeftCountsDownWholeSecondsAndRestartsWithEachEndTime)
{
    // Quest 1 has 5500 ms left and quest 2 is sent without an end time of its own, which reads as
    // 0.
    send("setQuests", {quest(1, {{"endTime", 5500}}), quest(2)});
    const auto timed = quests().getQuest(1);
    QList<double> read;
    for (int i = 0; i < 7; ++i) {
        client.advance(Quest::tick);
        read << timed->endDate();
    }
    // Each tick takes off a whole second while one still fits: 5500 becomes 4500 after the first
    // tick and 500 after the fifth. The remaining 500 is less than a second, so it stays and never
    // goes negative.
    EXPECT_EQ(read, (QList<double>{4500, 3500, 2500, 1500, 500, 500, 500}));
    EXPECT_EQ(quests().getQuest(2)->endDate(), 0) << "no limit";

    // A new end time replaces the 500 left over and sets the count going again: 3000 less two
    // ticks is 1000.
    send("changedQuests", {QJsonObject{{"id", 1}, {"endTime", 3000}}});
    client.advance(2 * Quest::tick);
    EXPECT_EQ(timed->endDate(), 1000);
    send("changedQuests", {QJsonObject{{"id", 1}, {"count", 4}}});
    client.advance(Quest::tick);
    EXPECT_EQ(timed->endDate(), 0) << "an object without endTime leaves the count running";
    // With 900 there is no whole second to take, so three ticks change nothing.
    send("changedQuests", {QJsonObject{{"id", 1}, {"endTime", 900}}});
    client.advance(3 * Quest::tick);
    EXPECT_EQ(timed->endDate(), 900);
}

TEST_F(QuestsTest, ACollectedPrizeIsPostedASecondLaterUnlessTheCollectionFails)
{
    // The reply decides whether the quest stays: null removes it from the list, a quest object
    // keeps it with the state sent. A refusal keeps it too and puts the status back. The result is
    // not used for a refused case.
    struct Case {
        const char* what;
        bool refused;
        QJsonValue result;
        QList<int> ids;
        int status;
        int posts;
    };
    const Case cases[] = {
        {"paid, nothing back", false, QJsonValue::Null, {}, Quest::COMPLETED, 1},
        {"paid, the quest back", false, quest(1, {{"status", 3}, {"count", 10}}), {1}, Quest::COMPLETED, 1},
        {"refused", true, {}, {1}, Quest::PRIZE_NOT_COLLECTED, 0},
    };
    QStringList post;
    for (const Case& c : cases) {
        // The recorded posts outlive a case, so they are cleared to let each count start from
        // zero.
        soc->posts.clear();
        send("setQuests", {quest(1, {{"status", 2}, {"count", 10}})});
        // Kept from before the reply, since a null result takes the quest off the list while its
        // status is still to be checked.
        const auto collected = quests().getQuest(1);
        quests().collect(*collected);
        // The status changes as soon as collect() is called, before the server has answered; the
        // refused case later sees it go back to PRIZE_NOT_COLLECTED.
        EXPECT_EQ(collected->status(), Quest::COMPLETED);
        const SentCall call = client.last("collectQuestPrize");
        EXPECT_EQ(call.params, QJsonArray{1});
        if (c.refused)
            client.refuse(call, 500);
        else
            client.reply(call, c.result);
        EXPECT_EQ(ids(), c.ids) << c.what;
        EXPECT_EQ(collected->status(), c.status) << c.what;
        client.advance(SQuests::wallPostDelay);
        // An assertion that stops the test, because back() on an empty list would be invalid.
        ASSERT_EQ(soc->posts.size(), c.posts) << c.what;
        if (c.posts > 0)
            post = soc->posts.back();
    }
    // The refused case comes last and posts nothing, so this is the post of the case where the
    // quest came back.
    EXPECT_EQ(post,
        (QStringList{"I won in Tesselo!", "http://127.0.0.1:8180/q/1-post.png", "Share",
            client.app().appURL(), "Tesselo", "Play Tesselo and get the best score!"}));
}

TEST_F(QuestsTest, AMatchBeforeTheWallPostIsDueCallsItOff)
{
    send("setQuests", {quest(1, {{"status", 2}, {"count", 10}}), quest(2, {{"status", 2}, {"count", 10}})});
    SGlobal& global = SGlobal::getInstance();
    quests().collect(*quests().getQuest(1));
    // Stops halfway through the delay, so the post is still due when the match starts.
    client.advance(SQuests::wallPostDelay / 2);
    global.setState(SGlobal::GAME);
    global.setState(SGlobal::LOBBY);
    // A full delay after the return to the lobby shows that the post was dropped, not merely put
    // off until the match ended.
    client.advance(SQuests::wallPostDelay);
    EXPECT_TRUE(soc->posts.isEmpty()) << "a match started in between";

    global.setState(SGlobal::GAME);
    quests().collect(*quests().getQuest(2));
    // Checked while still in the match: nothing is even scheduled, so there is nothing for the
    // return to the lobby to release.
    EXPECT_FALSE(quests().wallPostPending(2));
    global.setState(SGlobal::LOBBY);
    client.advance(SQuests::wallPostDelay);
    EXPECT_TRUE(soc->posts.isEmpty()) << "collected during a match";
    // Only the wall post depends on the match; the prize itself was requested from the server both
    // times.
    EXPECT_EQ(client.count("collectQuestPrize"), 2);
}

TEST_F(QuestsTest, ATappedToastOpensTheListOnlyInTheLobby)
{
    send("setQuests", {quest(1)});
    // Two quests are sent so that a toast is still there to tap in the lobby after the first was
    // tapped during the match.
    send("changedQuests", {quest(1, {{"count", 5}}), quest(2)});
    GroupPopUpSmall* toast = shownToast();
    ASSERT_NE(toast, nullptr);
    SGlobal::getInstance().setState(SGlobal::GAME);
    toast->tap();
    EXPECT_EQ(layer().count(), 0);

    SGlobal::getInstance().setState(SGlobal::LOBBY);
    // Looked up again instead of reusing the pointer from before the first tap.
    toast = shownToast();
    ASSERT_NE(toast, nullptr);
    toast->tap();
    ASSERT_EQ(layer().count(), 1);
    auto* screen = qobject_cast<GQuests*>(layer().at(0).get());
    ASSERT_NE(screen, nullptr);
    // Compares addresses: the screen shows the service's own list, not a copy, so later changes
    // reach it.
    EXPECT_EQ(screen->dataProvider(), &list());
    EXPECT_EQ(screen->title(), "Quests");
}

TEST_F(QuestsTest, OnceShownTheListKeepsItsOrderForQuestsThatComeLater)
{
    const auto prized = [](int id, const char* info, int prize) {
        return quest(id, {{"info", info}, {"moneyPrize", prize}});
    };
    send("setQuests",
        {prized(1, "http://b", 10), prized(2, "http://a", 20), prized(3, "", 5), prized(4, "http://a", 50)});
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3, 4})) << "as sent until shown";
    // Showing the list is what sorts it. Quest 3 has no page, 4 and 2 share one and go by prize,
    // 50 before 20, and 1 has the later page.
    quests().show("set", list());
    EXPECT_EQ(ids(), (QList<int>{3, 4, 2, 1})) << "no page first, then by page, larger prize first";
    send("startedQuests", {prized(5, "http://a", 30), prized(6, "", 1)});
    // Newcomers are placed by the same rule: 6 with prize 1 goes behind 3 with prize 5, and 5 with
    // prize 30 goes between 50 and 20.
    EXPECT_EQ(ids(), (QList<int>{3, 6, 4, 5, 2, 1}));
    toasts();
}

} // namespace
