/*
 * Loads the real quest list view over a GQuests screen and checks which parts of each row are
 * visible for a given quest status. Quests go in by message, load builds and lays out the view,
 * and shown reads the row back by item names.
 */
#include "screens/quests/GQuests.h"

#include "services/economy/QuestsFixture.h"
#include "support/QmlViews.h"

namespace {

/// The quest list's view over a real screen and the quest service's list.
class QuestsView : public ViewsOf<QuestsTest> {
protected:
    std::shared_ptr<GQuests> screen = std::make_shared<GQuests>();

    void load()
    {
        // The list and type are set before the view opens, so its first bindings already find
        // them.
        screen->setDataProvider(&list());
        screen->setQuestType("set");
        ASSERT_TRUE(openView("quests/GQuests.qml", screen.get()));
        // The grid makes cells only for the room it has, and forceLayout makes them now instead of
        // at the next frame.
        view->setSize({1280, 720});
        auto* grid = view->findChild<QQuickItem*>(QStringLiteral("list"));
        ASSERT_NE(grid, nullptr);
        QMetaObject::invokeMethod(grid, "forceLayout");
    }
    QQuickItem* child(const QString& name) { return view->findChild<QQuickItem*>(name); }
    /// The visible elements of the row of a quest.
    QStringList shown(int index)
    {
        QStringList names;
        auto* grid = child(QStringLiteral("list"));
        // Cells are children of the grid's content item and carry their row number as name;
        // isVisible is also false when a parent is hidden.
        for (QQuickItem* cell : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (cell->objectName() != QString::number(index))
                continue;
            for (const char* name : {"buttonStart", "mcProgressBar", "mcPrizeStar", "mcPrizeDice", "mcVIP"}) {
                auto* item = cell->findChild<QQuickItem*>(QString::fromLatin1(name));
                if (item && item->isVisible())
                    names << QString::fromLatin1(name);
            }
        }
        return names;
    }
};

TEST_F(QuestsView, EachStatusHasItsLook)
{
    // Rows count from 0 and quest ids from 1, so shown(0) is quest 1. The VIP prize of quest 2 is
    // 3'600'000 ms, one hour.
    send("setQuests",
        {quest(1, {{"status", 0}, {"count", 0}}), quest(2, {{"vipPrize", 3'600'000}}),
            quest(3, {{"status", 2}, {"count", 10}}),
            quest(4, {{"status", 4}, {"iconUri", "file:///etc/passwd"}})});
    load();
    EXPECT_EQ(shown(0), QStringList{"buttonStart"});
    EXPECT_EQ(shown(1), (QStringList{"mcPrizeDice", "mcVIP"}));
    EXPECT_EQ(shown(2), (QStringList{"mcProgressBar", "mcPrizeStar"}));
    EXPECT_EQ(shown(3), QStringList{"mcPrizeDice"});
    EXPECT_EQ(child("title")->property("text").toString(), "Quests");
}

} // namespace
