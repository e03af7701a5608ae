/*
 * Drives the quest list, its rows and the lobby button from messages to screens, with no view
 * loaded. Quests arrive through send, the quest service keeps them, and an ItemRendererQuest or a
 * GQuests on the layer is then asked what it shows. Taps are checked at the far end: calls sent to
 * the server, pages opened on the device, wall posts and sounds. Time is the client's own clock
 * and moves only through advance.
 */
#include "services/economy/QuestsFixture.h"

#include "screens/lobby/GLobbyMenu.h"
#include "screens/lobby/GroupLobby.h"
#include "screens/quests/GQuests.h"
#include "screens/quests/ItemRendererQuest.h"

namespace {

class QuestList_ : public QuestsTest {
protected:
    // Null comes back both past the end of the layer and for a screen of another class. Index 0 is
    // the screen opened first, so the newest is at count() - 1.
    GQuests* screen(int index = 0)
    {
        return index < layer().count() ? qobject_cast<GQuests*>(layer().at(index).get()) : nullptr;
    }
    std::vector<QUrl>& opened() { return client.platform().device_.opened; }
};

TEST_F(QuestList_, ARowShowsItsQuestsProgressInTheChosenLanguage)
{
    // Choosing the language comes first, because it asks for the texts file that serve then
    // answers; the 1 is the number of requests answered.
    SLocals::getInstance().setSelectedId("ru_RU");
    ASSERT_EQ(client.http().serve(files,
                  "<locals.SLocals><minute1>minute</minute1><second3>seconds</second3>"
                  "<labelQuestProgress>_count of _win_count, _time left</labelQuestProgress>"
                  "<popUpQuestsCollectQuestPrize>Take it!</popUpQuestsCollectQuestPrize>"
                  "</locals.SLocals>"),
        1);
    struct Case {
        QJsonObject keys;
        QString name;
        QString progress;
        bool completed;
    };
    // The timed text needs an endTime and an unfinished quest: 90'000 ms gives 1 minute 30
    // seconds, while status 4 falls back to the plain 3/10. The last two cases show that a count
    // of 10 out of 10 changes the name to the prize text and makes the row completed, under status
    // 1 and 4 alike.
    const Case cases[] = {
        {{{"endTime", 90'000}}, "Победа", "3 of 10, 1 minute 30 seconds left", false},
        {{}, "Победа", "3/10", false},
        {{{"endTime", 90'000}, {"status", 4}}, "Победа", "3/10", false},
        {{{"count", 10}, {"status", 1}}, "Take it!", "10/10", true},
        {{{"count", 10}, {"status", 4}}, "Take it!", "10/10", true},
    };
    for (const Case& c : cases) {
        send("setQuests", {quest(1, c.keys)});
        ItemRendererQuest row;
        row.setQuest(quests().getQuest(1).get());
        EXPECT_EQ(row.labelName(), c.name) << c.progress.toStdString();
        EXPECT_EQ(row.labelProgress(), c.progress);
        EXPECT_EQ(row.completed(), c.completed) << c.progress.toStdString();
    }

    // A reused row follows the quest it is given, and the clock.
    send("setQuests", {quest(1, {{"count", 10}}), quest(2, {{"count", 2}, {"endTime", 61'000}})});
    ItemRendererQuest row;
    // Quest 1 is full, so its prize name and completed look must be gone once quest 2 is set.
    // 61'000 ms is 1 minute 1 second, and the served texts have no second1, so that word stays
    // Russian. One refresh later the seconds are zero and are left out.
    row.setQuest(quests().getQuest(1).get());
    row.setQuest(quests().getQuest(2).get());
    EXPECT_EQ(row.labelName(), "Победа");
    EXPECT_FALSE(row.completed());
    EXPECT_EQ(row.labelProgress(), "2 of 10, 1 minute 1 секунда left");
    client.advance(ItemRendererQuest::refresh);
    EXPECT_EQ(row.labelProgress(), "2 of 10, 1 minute left");
}

TEST_F(QuestList_, ARowGivesTheVipTimeAndItsPrize)
{
    // The VIP prize is a length of time in milliseconds: 259'200'000 for three days plus 7'200'000
    // for two hours.
    send("setQuests", {quest(1, {{"vipPrize", 3 * 86'400'000.0 + 2 * 3'600'000.0}, {"moneyPrize", 12500}})});
    ItemRendererQuest row;
    row.setQuest(quests().getQuest(1).get());
    EXPECT_TRUE(row.vipVisible());
    // The word after each number depends on the number, so the expected words come from suffix
    // with the same 3 and 2.
    EXPECT_EQ(row.labelVIP(),
        QStringLiteral("3 ") + SLocals::getInstance().suffix("day", 3) + " 2 "
            + SLocals::getInstance().suffix("hour", 2));
    EXPECT_EQ(row.labelChips(), "12,500");
    EXPECT_FALSE(row.startVisible());
}

TEST_F(QuestList_, TapsCollectOnceThenOpenOnlyAWebPage)
{
    send("setQuests",
        {quest(1, {{"status", 2}, {"count", 10}, {"info", "https://127.0.0.1:8180/quests/1.html"}}),
            quest(2, {{"info", "file:///etc/passwd"}}), quest(3, {{"info", "javascript:alert(1)"}})});
    ItemRendererQuest row;
    row.setQuest(quests().getQuest(1).get());
    // The first tap collects: the call goes out and the quest turns COMPLETED at once, which is
    // why the second tap finds nothing to collect and opens the page.
    row.onClick();
    EXPECT_EQ(client.count("collectQuestPrize"), 1);
    EXPECT_EQ(quests().getQuest(1)->status(), Quest::COMPLETED);
    EXPECT_EQ(clips().count("clickCancel"), 1);
    row.onClick();
    EXPECT_EQ(client.count("collectQuestPrize"), 1) << "the second tap opens the page";
    ASSERT_EQ(opened().size(), 1U);
    EXPECT_EQ(opened().back(), QUrl("https://127.0.0.1:8180/quests/1.html"));
    // The wall post waits for its delay, so the clock has to pass wallPostDelay before it can be
    // counted.
    client.advance(SQuests::wallPostDelay);
    EXPECT_EQ(soc->posts.size(), 1);

    // An address with another scheme counts as no info at all, so the tap has nothing to open and
    // the count stays at the one page from quest 1.
    for (int id : {2, 3}) {
        row.setQuest(quests().getQuest(id).get());
        EXPECT_FALSE(row.hasInfo());
        row.onClick();
    }
    EXPECT_EQ(opened().size(), 1U) << "only http and https pages open";
}

TEST_F(QuestList_, StartStartsTheQuestAndCountsAsATapOnTheRow)
{
    send("setQuests",
        {quest(1, {{"status", 0}, {"count", 0}, {"info", "http://127.0.0.1:8180/quests/1.html"}})});
    ItemRendererQuest row;
    row.setQuest(quests().getQuest(1).get());
    EXPECT_TRUE(row.startVisible());
    // Start sends the quest's id, marks it STARTED, which hides the button, and then opens the
    // info page as a tap on the row does.
    row.onClickStart();
    EXPECT_EQ(client.last("startQuest").params, QJsonArray{1});
    EXPECT_EQ(quests().getQuest(1)->status(), Quest::STARTED);
    EXPECT_FALSE(row.startVisible());
    EXPECT_EQ(opened().size(), 1U);
    EXPECT_EQ(clips().count("clickCancel"), 0) << "Start plays no sound";
}

TEST_F(QuestList_, TheListOpensOnlyWithQuestsStacksAndClosesWhenEmptied)
{
    root->showQuests("set");
    EXPECT_EQ(layer().count(), 0) << "no quests, no list";

    send("setQuests", {quest(1), quest(2)});
    struct Case {
        QString type;
        QString title;
    };
    // The type only picks the title; an unknown one still opens the list, with an empty title.
    for (const Case& c : {Case{"new", "New quests"}, Case{"failed", "Quest time is up ..."},
             Case{"progressed", "Progressed quests"}, Case{"odd", ""}}) {
        root->showQuests(c.type);
        EXPECT_EQ(screen(layer().count() - 1)->title(), c.title) << c.type.toStdString();
    }
    EXPECT_EQ(layer().count(), 4) << "each opening puts a screen on top";
    screen(3)->onClickClose();
    EXPECT_EQ(layer().count(), 0) << "closing empties the whole layer";

    root->showQuests("set");
    // Cancelling one of two quests keeps the list open; it closes by itself when the second goes.
    send("canceledQuests", {QJsonObject{{"id", 1}}});
    EXPECT_EQ(layer().count(), 1);
    send("canceledQuests", {QJsonObject{{"id", 2}}});
    EXPECT_EQ(layer().count(), 0) << "the last quest gone";
    // The service has no quests at this point, and the one that arrives next does not bring up a
    // list by itself.
    root->showQuests("set");
    send("setQuests", {quest(3)});
    EXPECT_EQ(layer().count(), 0) << "new quests replace the old ones in an emptied list";
}

TEST_F(QuestList_, TheLobbyButtonClearsTheNewsAndOpensTheList)
{
    // New quests raise the isNew mark, and the button both lowers it and opens the list with the
    // plain title.
    send("setQuests", {quest(1)});
    ASSERT_TRUE(quests().isNew());
    GroupLobby::getInstance().menu()->onClickButtonQuests();
    EXPECT_FALSE(quests().isNew());
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->title(), "Quests");
}

} // namespace
