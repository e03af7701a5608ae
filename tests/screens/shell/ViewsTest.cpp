/*
 * Loads the real root QML over a started client and checks what a player would see and press. The
 * tests change the client through its singletons or the root screen, find the resulting items by
 * object name, and compare their visibility, place on the stage and reaction to keys. The stage is
 * 1280 by 720, so its centre is at 640, 360. Views are deleted late, so every lookup first clears
 * out those already given up.
 */
#include "screens/shell/ShellFixture.h"

#include "core/layout/SLobbyM.h"
#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/registry/CC.h"
#include "skins/Look.h"

#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The started client in its root QML, on the offscreen platform.
class Views : public RootShell {
protected:
    void SetUp() override
    {
        // The client must be up before the QML loads, since the scene shows the state of its root
        // screen. A failed assertion in here also keeps the test body from running with a null
        // window.
        start();
        engine.addImportPath("qrc:/qt/qml");
        installLook(engine);
        engine.setInitialProperties({{"device", QSizeF(1280, 720)}});
        engine.load(QUrl("qrc:/qt/qml/Tesselo/Screens/shell/Main.qml"));
        ASSERT_FALSE(engine.rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine.rootObjects()[0]);
        ASSERT_NE(window, nullptr);
    }

    /// The item of that name in the scene below within, the whole scene by default;
    /// views that went are gone first.
    QQuickItem* find(const char* name, QQuickItem* within = nullptr) const
    {
        // Without this a view on its way out could still be found. Successive message boxes share
        // one name, so a test might press keys on the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return search(name, within ? within : window->contentItem());
    }
    // Goes depth first: a child, then everything below it, then the next sibling. The first match
    // wins and the starting item itself is not tested. Names such as buttonClose can occur more
    // than once, so callers pass the view they mean.
    static QQuickItem* search(const char* name, QQuickItem* item)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem* found = search(name, child))
                return found;
        }
        return nullptr;
    }
    bool shows(const char* name, QQuickItem* within) const
    {
        // An item that does not exist counts as not shown. For one that does, isVisible also takes
        // its parents into account, so a part inside a hidden group is not shown either.
        QQuickItem* item = find(name, within);
        return item && item->isVisible();
    }
    QRectF onStage(const QQuickItem* item) const
    {
        // Maps through the scales of the item and its parents, so the result is the rectangle as
        // drawn and not the item's own width and height.
        return item->mapRectToScene({0, 0, item->width(), item->height()});
    }
    static void press(QQuickItem* item, Qt::Key key)
    {
        // Goes straight to the item and not through the window's focus, which is why focus needs
        // its own check. The item must not be null.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(item, &down);
    }

    std::shared_ptr<MessageBox> box(const QString& text, DialogOptions options = {})
    {
        auto made = SPopUps::getInstance().dialog(CC::getInstance().GroupPopUp, text, std::move(options));
        // The queue puts a box on screen only after this delay, so the view can be looked up as
        // soon as box returns.
        client.advance(SPopUps::nextAfterPush);
        return made;
    }

    // Destroyed before the client, which belongs to the base class, so the scene goes while the
    // objects it shows still exist.
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

TEST_F(Views, MessageBoxIsCentredAtTheQueuesScaleAndTakesItsKeys)
{
    int oks = 0;
    int cancels = 0;
    auto first = box("Leave your table and move to another hall?",
        {.onOk = [&] { ++oks; }, .title = "Attention", .labelCancel = "Cancel"});
    QQuickItem* view = find("GroupPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->hasActiveFocus());
    EXPECT_GT(first->width(), 16) << "the view reports its size";
    const QRectF shown = onStage(view);
    EXPECT_NEAR(shown.center().x(), 640, 1);
    EXPECT_NEAR(shown.center().y(), 360, 1);
    // It grows into place from 0.9 of its size.
    EXPECT_NEAR(view->width(), first->width() * first->scale(), 1);
    for (const char* part : {"labelTitle", "labelText", "buttonOk", "buttonCancel", "buttonClose"})
        EXPECT_TRUE(shows(part, view)) << part;
    EXPECT_FALSE(shows("groupLeft", view));

    press(view, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    // Gives the queue time to let go of the first box; the lookup below then finds the second.
    client.advance(SPopUps::nextAfterRemoval);
    box("Second", {.onCancel = [&] { ++cancels; }, .labelCancel = "Cancel"});
    press(find("GroupPopUp"), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 1);
}

TEST_F(Views, LongTextWrapsInsideTheBox)
{
    // Some 1,800 characters of words that can wrap at spaces, then 300 letters without a space,
    // which fit only if the text also breaks inside a word.
    box(QString("A notice that goes on and on. ").repeated(60) + QString(300, 'W'),
        {.title = "Attention", .imageLeft = "MCIconQuestion"});
    QQuickItem* view = find("GroupPopUp");
    ASSERT_TRUE(view);
    QQuickItem* text = find("labelText", view);
    ASSERT_TRUE(text);
    const QRectF box = onStage(view);
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), 720);
    const QRectF label = onStage(text);
    EXPECT_TRUE(box.contains(label)) << "label within the box " << label.x() << "," << label.y() << " "
                                     << label.width() << "x" << label.height() << " in " << box.x() << ","
                                     << box.y() << " " << box.width() << "x" << box.height();
    // The label's rectangle can lie inside the box while its text runs over the edge, so the size
    // of the text itself is compared too, with 1 allowed for rounding.
    EXPECT_LE(text->property("contentHeight").toReal(), text->height() + 1);
    EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 1);
    EXPECT_TRUE(shows("groupLeft", view));
}

TEST_F(Views, ToastWithoutAPictureShowsAndSitsWhereTheRootScreenPutIt)
{
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    auto toast = SPopUpsSmall::getInstance().small({}, "3");
    client.advance(SPopUpsSmall::nextToast);
    QQuickItem* view = find("GroupPopUpSmall");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(toast->ready()) << "no picture counts as a failed one";
    EXPECT_TRUE(shows("bg", view));
    EXPECT_EQ(find("labelText", view)->property("text").toString(), "3");

    // The place is given in layout units, and unit turns these into pixels on the stage. The
    // distance of 9 from the bottom is also multiplied by s, the shift of -900 is not. With s at 1
    // and unit at 0.5, the bottom would be at 715.5 and the centre at 190.
    const double unit = SLobbyM::getInstance().scale();
    const double s = SLobbyM::getInstance().s();
    const QRectF shown = onStage(view);
    EXPECT_NEAR(shown.bottom(), 720 - 9 * s * unit, 1);
    EXPECT_NEAR(shown.center().x(), 640 - 900 * unit, 1);
}

TEST_F(Views, OverlayShowsUntilTheLoginAndTheLogPanelClosesFromItsButton)
{
    QQuickItem* overlay = find("GroupConnection");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    client.platform().push_.sendToken("device-42");
    client.advance(0ms);
    serveLanguages();
    client.acceptLogin(7);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(find("groupLobby")->isVisible());

    SLogs::getInstance().show();
    QQuickItem* panel = find("gLog");
    ASSERT_TRUE(panel && panel->isVisible());
    // Emits the button's signal directly, without a pointer event, so this tests what the button
    // is connected to and not whether it can be hit.
    QMetaObject::invokeMethod(find("buttonClose", panel), "clicked");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Views, FullSizeScreensFillTheStageAndGoWithTheirHide)
{
    root->showSettings();
    QQuickItem* settings = find("GSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(onStage(settings), QRectF(0, 0, 1280, 720));
    root->hideSettings();
    // The hide takes the screen off its layer; the turn of the loop releases it, and the lookup
    // then clears out its view.
    client.advance(0ms);
    EXPECT_EQ(find("GSettings"), nullptr);
}

TEST_F(Views, PromotionTakesEnterAndEscape)
{
    GroupCrossPromo& promo = *root->groupCrossPromo();
    promo.show();
    QQuickItem* view = find("GroupCrossPromo");
    ASSERT_TRUE(view && view->isVisible());
    // Enter opens the page and leaves the promotion up, so the same view can still take Escape.
    press(view, Qt::Key_Return);
    EXPECT_EQ(client.platform().device_.opened.size(), 1u);
    press(view, Qt::Key_Escape);
    EXPECT_FALSE(promo.visible());
    EXPECT_FALSE(view->isVisible());
}

} // namespace
