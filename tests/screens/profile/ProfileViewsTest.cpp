#include "screens/profile/GroupUserInfo.h"
#include "screens/profile/ProfileFixture.h"
#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// Both profile views over real, answered profiles, in an engine of their own; every
/// warning fails the test.
class ProfileViews : public ProfileTest {
protected:
    QQmlEngine engine;
    std::unique_ptr<QmlWarnings> warnings;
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
        ProfileTest::TearDown();
    }

    QQuickItem* make(const QString& file, PopUp* popUp)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/profile/") + file));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        view.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"popUp", QVariant::fromValue<QObject*>(popUp)}})));
        EXPECT_TRUE(view) << component.errorString().toStdString();
        return view.get();
    }
    static QQuickItem* search(const QString& name, QQuickItem* item)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = search(name, child))
                return found;
        }
        return nullptr;
    }
    QQuickItem* find(const QString& path)
    {
        for (const char* list : {"listAchievements", "listGifts"}) {
            if (QQuickItem* found = search(QString::fromLatin1(list), view.get()))
                QMetaObject::invokeMethod(found, "forceLayout");
        }
        QQuickItem* at = view.get();
        for (const QString& name : path.split(u'/'))
            at = at ? search(name, at) : nullptr;
        return at;
    }
    /// The cell component that a strip's cell shows.
    QString cellType(const QString& path)
    {
        QQuickItem* slot = find(path);
        if (!slot || slot->childItems().isEmpty())
            return {};
        QQuickItem* loader = slot->childItems().first();
        QQuickItem* cell = loader->childItems().isEmpty() ? nullptr : loader->childItems().first();
        return cell ? QString::fromLatin1(cell->metaObject()->className()).section(u'_', 0, 0) : QString();
    }
};

TEST_F(ProfileViews, TheScreenShowsItsCellsAndHidesTheDuelOnTheOwnProfile)
{
    GUserInfo* screen = show(other(), reply(otherUid, many(achievement(3), 2), many(gift(20), 3)));
    make("GUserInfo.qml", screen);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(cellType("listAchievements/0"), "ItemRendererUserInfoAchievement");
    EXPECT_EQ(cellType("listAchievements/2"), "ItemRendererAchievementEmpty");
    EXPECT_EQ(cellType("listGifts/0"), "ItemRendererUserInfoListGifts");
    EXPECT_EQ(cellType("listGifts/3"), "ItemRendererMakeGift");
    EXPECT_TRUE(find("buttonDuel")->isVisible());
    EXPECT_EQ(find("labelWins")->property("text").toString(), "Win percentage : 50 %");

    GUserInfo* mine = show(own(), reply(ownUid));
    make("GUserInfo.qml", mine);
    EXPECT_FALSE(find("buttonDuel")->isVisible());
}

TEST_F(ProfileViews, ThePopUpLoadsWithItsArrows)
{
    auto about = std::make_shared<GroupUserInfo>();
    about->setUserInfo(other());
    about->request();
    answer(otherUid, reply(otherUid, {}, many(gift(20), 7)));
    make("GroupUserInfo.qml", about.get());
    ASSERT_TRUE(view);
    for (const char* arrow :
        {"buttonLeftAchievements", "buttonRightAchievements", "buttonLeft", "buttonRight"})
        EXPECT_NE(find(QString::fromLatin1(arrow)), nullptr) << arrow;
    EXPECT_EQ(cellType("listGifts/0"), "ItemRendererMakeGift");
    EXPECT_EQ(cellType("listGifts/1"), "ItemRendererUserInfoListGifts");
    EXPECT_EQ(about->width(), 500);
}

} // namespace
