#include "screens/quests/GQuests.h"

#include "services/economy/QuestsFixture.h"
#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// The quest list's view over a real screen and the quest service's list, in an engine
/// of its own; every warning fails the test.
class QuestsView : public QuestsTest {
protected:
    QQmlEngine engine;
    std::unique_ptr<QmlWarnings> warnings;
    std::shared_ptr<GQuests> screen = std::make_shared<GQuests>();
    std::unique_ptr<QQuickItem> view;

    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        warnings = std::make_unique<QmlWarnings>(engine);
    }
    void TearDown() override
    {
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(warnings->empty()) << warnings->text();
        warnings.reset();
        QuestsTest::TearDown();
    }
    void load()
    {
        screen->setDataProvider(&list());
        screen->setQuestType("set");
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/quests/GQuests.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        view.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"popUp", QVariant::fromValue<QObject*>(screen.get())}})));
        ASSERT_TRUE(view) << component.errorString().toStdString();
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
