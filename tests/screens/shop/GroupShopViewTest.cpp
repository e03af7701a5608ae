/*
 * Loads the shop's QML over a real GroupShop and checks which buttons can be pressed and which
 * parts are visible. A test sets the catalogue, calls load() and then switches tabs on the screen
 * object, while item() finds the matching visual items by object name. Warnings are collected from
 * before the component loads until the view is gone, so a broken binding fails a test whose own
 * checks all hold.
 */
#include "screens/shop/GroupShop.h"

#include "services/economy/ShopFixture.h"
#include "skins/Look.h"
#include "support/QmlWarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

/// The shop's view over a real shop screen, in an engine of its own; every warning
/// fails the test.
class ShopView : public ShopTest {
protected:
    // Members are destroyed in reverse order, so the view goes before the screen it is bound to,
    // and the engine goes last. Keep this order when adding members.
    QQmlEngine engine;
    std::unique_ptr<QmlWarnings> warnings;
    std::shared_ptr<GroupShop> screen;
    std::unique_ptr<QQuickItem> view;

    void load()
    {
        screen = std::make_shared<GroupShop>();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        installLook(engine);
        // The collector must exist before the component is made, or warnings from loading and from
        // the first bindings would be missed.
        warnings = std::make_unique<QmlWarnings>(engine);
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Tesselo/Screens/shop/GroupShop.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // popUp is handed over as an initial property so that bindings find it at their first
        // evaluation. The view gets a plain pointer; the shared pointer above keeps the screen
        // alive.
        view.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"popUp", QVariant::fromValue<QObject*>(screen.get())}})));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        // No window gives the view a size, and a list without height would make no rows to look
        // for.
        view->setSize({1280, 720});
    }
    void TearDown() override
    {
        view.reset();
        // No event loop runs here, so deferred deletions are delivered by hand. Warnings raised
        // while items die are then still counted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (warnings) {
            EXPECT_TRUE(warnings->empty()) << warnings->text();
        }
        warnings.reset();
    }
    /// The first item below from with that name, searched among the items on screen
    /// (a list's rows are no children of the list but of its content item).
    static QQuickItem* below(QQuickItem* from, const QString& name)
    {
        // The search goes depth first: a match deep inside an earlier child wins over a later
        // child that bears the name itself.
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = below(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem* item(const QString& tab, const QString& path)
    {
        QQuickItem* at = below(view.get(), tab);
        // Each step searches below the last find: "list/0/button" is the button in the row named 0
        // of the tab's list. A step that finds nothing ends the walk with null.
        for (const QString& name : path.split(u'/')) {
            if (!at)
                return nullptr;
            at = below(at, name);
            // A list makes its rows at the next layout pass, which nothing triggers here. Forcing
            // it lets the next step of the path find them; items without that method are left
            // alone.
            if (at && at->metaObject()->indexOfMethod("forceLayout()") >= 0)
                QMetaObject::invokeMethod(at, "forceLayout");
        }
        return at;
    }
};

TEST_F(ShopView, OnlyWhatIsPricedInChipsCanBePressedAndEveryTabDraws)
{
    setProducts(
        {entry(1, 990 * 2, Product::chipPack, 5000), entry(2, 5000, Product::vipStatus, 7, Product::chips),
            entry(3, 9990, Product::vipStatus, 30), entry(4, 500, Product::gift, 1, Product::chips)});
    products().showShop(SProducts::giftsTab);
    load();
    screen->selectTab(SProducts::chipsTab);
    QQuickItem* pack = item("GroupShopChips", "list/0/button");
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->isEnabled()) << "a price in money";
    screen->selectTab(SProducts::vipTab);
    QQuickItem* vipInChips = item("GroupShopVIP", "list/0/button");
    QQuickItem* vipInMoney = item("GroupShopVIP", "list/1/button");
    ASSERT_TRUE(vipInChips && vipInMoney);
    EXPECT_TRUE(vipInChips->isEnabled());
    EXPECT_FALSE(vipInMoney->isEnabled());
    // isVisible() also depends on the parents, so the VIP tab has to be the one on screen for the
    // money row to report true.
    EXPECT_FALSE(item("GroupShopVIP", "list/0/groupMcMoney")->isVisible());
    EXPECT_TRUE(item("GroupShopVIP", "list/1/groupMcMoney")->isVisible());
    screen->selectTab(SProducts::giftsTab);
    QQuickItem* button = item("GroupShopGifts", "buttonGift");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled()) << "nothing chosen yet";
}

TEST_F(ShopView, AnEmptyCatalogueLeavesATidyScreen)
{
    setProducts({});
    load();
    EXPECT_FALSE(item("GroupShopChips", "headline")->isVisible());
    EXPECT_EQ(item("GroupShopChips", "list")->property("count").toInt(), 0);
}

} // namespace
