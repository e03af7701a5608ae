/*
 * Drives the board view inside a real window and checks what it draws, which input it passes on,
 * when it asks for frames and what the scene reader reports of it. The fixture puts a BoardItem
 * over a fake stage and waits until the window is shown, the stage set up and the drawing at rest.
 * The tests then change the stage or send events to the window, and read back pixels, recorded
 * touches and keys, or frame counts.
 */
#include "FakeStage.h"

#include "board/view/BoardItem.h"
#include "support/drive/Scene.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
using Touch = FakeStage::Touch;

/// Keeps the graphics driver's libraries loaded to the end, so that the leak check
/// can still name them: what they leak is theirs, and the suppressions know it.
void keepGraphicsDriverLoaded()
{
    // Visits each shared object loaded now; returning 0 goes on to the next.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const QByteArray path(info->dlpi_name);
            // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE marks a library already present as
            // never to be unloaded. The main program has an empty name and matches none of these.
            if (path.contains("/dri/") || path.contains("mesa") || path.contains("LLVM"))
                dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// The view in a window half the board's size with a bar of 50 pixels on either side,
/// over the fake stage. Without a display it draws through the software renderer,
/// with one through the graphics one; both must show the same.
class DriveBoardItem : public ::testing::Test {
protected:
    // The board is 730 by 538, so 465 is 365 + 2 * 50 and 269 is half of 538. A board point (x, y)
    // lies at (50 + x / 2, y / 2) in the window.
    static constexpr QSize windowSize{465, 269};
    // Half alpha need not round alike in both renderers, so each channel may be off by this much.
    static constexpr int colourTolerance = 4;

    // Declared before the window, so that the window and the view in it are destroyed while the
    // stage still exists.
    FakeStage stage;
    std::unique_ptr<QQuickWindow> window;
    // Not owned here: the view is a child of the window's content item and goes with it.
    board::BoardItem* item = nullptr;

    // The order matters. The stage is set up some time after the window is shown, so both are
    // waited for. The graphics libraries are pinned after that, since only loaded ones can be
    // found. quiet() comes last, so that a test starts with no frame pending.
    void SetUp() override
    {
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::black);
        window->resize(windowSize);
        item = new board::BoardItem(window->contentItem());
        item->setSize(windowSize);
        item->setStage(&stage);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return stage.isSetUp(); }));
        keepGraphicsDriverLoaded();
        quiet();
    }

    /// Made once: Qt keeps a list of the devices and never lets one go.
    static QPointingDevice* touchScreen()
    {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    bool software() const
    {
        return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }

    /// Runs the event loop as the client does, sleeping whenever nothing is to be done.
    static void run(std::chrono::milliseconds time)
    {
        QEventLoop loop;
        QTimer::singleShot(time, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// Waits until the window has drawn nothing for a while.
    void quiet()
    {
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        // Each frame starts the 200 ms anew, so this does not return while the stage is moving; a
        // test has to set moving to false first.
        while (swapped.wait(200)) { }
    }

    /// Waits for the view to draw by itself what changed.
    void drawn()
    {
        // The spy is made after the change, which works because the view draws from the event
        // loop, and that first runs inside wait. Nothing may run the loop between the change and
        // this call.
        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        EXPECT_TRUE(swapped.wait(1000)) << "no frame after a change";
        quiet();
    }

    QColor pixel(const QImage& picture, QPointF boardPoint) const
    {
        // Reads the picture in window coordinates, so it counts on one image pixel to one window
        // unit.
        return picture.pixelColor(item->toWindow(boardPoint).toPoint());
    }

    void expectColour(QColor actual, QColor expected, const char* where) const
    {
        EXPECT_NEAR(actual.red(), expected.red(), colourTolerance) << where;
        EXPECT_NEAR(actual.green(), expected.green(), colourTolerance) << where;
        EXPECT_NEAR(actual.blue(), expected.blue(), colourTolerance) << where;
    }

    // Rounds to whole pixels. The tests use even board coordinates, which survive the way there
    // and back: {140, 220} becomes (120, 110) and returns as {140, 220}; odd ones would come back
    // changed.
    QPoint at(QPointF boardPoint) const { return item->toWindow(boardPoint).toPoint(); }
};

TEST_F(DriveBoardItem, DrawsTheTreeInStackingOrderWithItsAlphas)
{
    // One point in each square outside the other, and one where they overlap.
    const QPointF redOnly(150, 150);
    const QPointF both(250, 250);
    const QPointF blueOnly(350, 350);
    // Blue at alpha 0.5 over the black window, and below it the same blue over red.
    const QColor halfBlue(0, 0, 128);
    const QColor halfBoth(128, 0, 128);

    QImage picture = window->grabWindow();
    expectColour(pixel(picture, redOnly), Qt::red, "red alone");
    expectColour(pixel(picture, both), halfBoth, "half blue over red");
    expectColour(pixel(picture, blueOnly), halfBlue, "half blue over the window");
    expectColour(picture.pixelColor(10, windowSize.height() / 2), Qt::black, "the bar beside the board");

    // Moves red above blue, and as red is opaque the blend in the overlap gives way to plain red.
    stage.rootNode.setChildIndex(&stage.red, 1);
    drawn();
    picture = window->grabWindow();
    expectColour(pixel(picture, both), Qt::red, "red on top");

    stage.blue.setVisible(false);
    drawn();
    picture = window->grabWindow();
    // With blue hidden the black window shows through.
    expectColour(pixel(picture, blueOnly), Qt::black, "hidden");
}

TEST_F(DriveBoardItem, ANewAtlasOrALostSceneGraphIsTexturedAgain)
{
    stage.paint(Qt::green, Qt::blue);
    // A new atlas comes with the sprites that use it.
    stage.blue.setAlpha(1);
    drawn();
    expectColour(pixel(window->grabWindow(), {150, 150}), Qt::green, "the new atlas");

    // With both hints off, hiding the window lets Qt release the scene graph and the graphics
    // resources. The view then has to make its texture again from the stage's atlas, though the
    // atlas itself has not changed.
    window->setPersistentSceneGraph(false);
    window->setPersistentGraphics(false);
    window->hide();
    // Gives the release time to happen before the window returns.
    run(50ms);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    quiet();
    const QImage picture = window->grabWindow();
    expectColour(pixel(picture, {150, 150}), Qt::green, "after the scene graph came back");
    // Plain blue and no blend, as its alpha was set to 1 above.
    expectColour(pixel(picture, {250, 250}), Qt::blue, "after the scene graph came back");
}

TEST_F(DriveBoardItem, TheStageIsSetUpOnceOnTheGuiThreadForItsRenderer)
{
    // A single entry shows that there was one call; its value is the factor, 1 for the software
    // renderer and 2 for a graphics one.
    EXPECT_EQ(stage.setUpFactors, std::vector<int>{software() ? 1 : 2});
    EXPECT_TRUE(stage.setUpOnGuiThread);

    FakeStage ready;
    // This direct call leaves the one entry that the check below allows.
    ready.setUp(2);
    item->setStage(&ready);
    run(50ms);
    EXPECT_EQ(ready.setUpFactors.size(), 1u) << "a stage already set up is not set up again";
    // Takes the view off the local stage before that goes out of scope.
    item->setStage(nullptr);
}

TEST_F(DriveBoardItem, TheMouseAndOneFingerReachTheStageInBoardUnits)
{
    QTest::mousePress(window.get(), Qt::LeftButton, {}, at({100, 200}));
    QTest::mouseMove(window.get(), at({140, 220}));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at({140, 220}));
    // The points come back in board units, although the events were sent in window pixels.
    const std::vector<Touch> mouse{{"begin", {100, 200}}, {"move", {140, 220}}, {"end", {140, 220}}};
    EXPECT_EQ(stage.touches, mouse);

    stage.touches.clear();
    QPointingDevice* device = touchScreen();
    // Each such statement sends one touch event, at its end, when the temporary sequence is
    // destroyed.
    QTest::touchEvent(window.get(), device).press(0, at({300, 300}));
    QTest::touchEvent(window.get(), device).move(0, at({310, 300}));
    // A second finger comes and goes without a word to the stage.
    QTest::touchEvent(window.get(), device).press(1, at({500, 100}));
    QTest::touchEvent(window.get(), device).move(1, at({520, 100}));
    QTest::touchEvent(window.get(), device).release(1, at({520, 100}));
    // The first finger goes on after the second has left, so the stage must get this move as part
    // of the same drag.
    QTest::touchEvent(window.get(), device).move(0, at({320, 300}));
    QTest::touchEvent(window.get(), device).release(0, at({320, 300}));
    const std::vector<Touch> finger{
        {"begin", {300, 300}}, {"move", {310, 300}}, {"move", {320, 300}}, {"end", {320, 300}}};
    EXPECT_EQ(stage.touches, finger);
}

TEST_F(DriveBoardItem, ALostGrabOrACancelledTouchCancelsTheDrag)
{
    QPointingDevice* device = touchScreen();
    // Each case presses, loses the grab and then lifts. The lift must add no "end" after the
    // "cancel"; it also leaves no button or finger down for the next case.
    const struct {
        const char* way;
        std::function<void()> press;
        std::function<void()> takeAway;
        std::function<void()> lift;
    } cases[] = {
        {"mouse ungrab",
            [&] {
                QTest::mousePress(window.get(), Qt::LeftButton, {}, at({100, 100}));
            },
            [&] { item->ungrabMouse(); },
            [&] {
                QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at({100, 100}));
            }},
        {"touch ungrab",
            [&] {
                QTest::touchEvent(window.get(), device).press(0, at({100, 100}));
            },
            [&] { item->ungrabTouchPoints(); },
            [&] {
                QTest::touchEvent(window.get(), device).release(0, at({100, 100}));
            }},
        {"touch cancel",
            [&] {
                QTest::touchEvent(window.get(), device).press(0, at({100, 100}));
            },
            [&] {
                // Sent to the window and not to the item, so the way from the window to the view
                // is tested too.
                QTouchEvent cancel(QEvent::TouchCancel, device);
                QCoreApplication::sendEvent(window.get(), &cancel);
            },
            [&] {
                QTest::touchEvent(window.get(), device).release(0, at({100, 100}));
            }},
    };
    for (const auto& c : cases) {
        stage.touches.clear();
        c.press();
        c.takeAway();
        c.lift();
        // A cancel has no place of its own, so its point is the default one.
        const std::vector<Touch> cancelled{{"begin", {100, 100}}, {"cancel", {}}};
        EXPECT_EQ(stage.touches, cancelled) << c.way;
    }
}

TEST_F(DriveBoardItem, OnlyTheRightBracketReachesTheStage)
{
    // Key events go to the item with active focus; without it the A would fail to arrive for the
    // wrong reason.
    item->forceActiveFocus();
    QTest::keyClick(window.get(), Qt::Key_A);
    QTest::keyClick(window.get(), Qt::Key_BracketRight);
    // One entry in all: nothing from the A, and nothing more from the release that is part of each
    // click.
    EXPECT_EQ(stage.keys, std::vector<int>{board::BoardItem::bracketRightCode});
}

TEST_F(DriveBoardItem, AnIdleBoardDrawsNoFrames)
{
    // Two counts are watched, the frames the window shows and those the stage is asked for; both
    // must stand still for a second.
    QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
    const int framesBefore = stage.frames;
    run(1s);
    EXPECT_EQ(swapped.count(), 0);
    EXPECT_EQ(stage.frames, framesBefore);

    // A host call sets the board moving between frames; frames run until it rests.
    QTimer::singleShot(0, [&] { stage.moving = true; });
    run(300ms);
    // A low bar, so that a slow machine passes: more than 3 frames in 300 ms.
    EXPECT_GT(stage.frames, framesBefore + 3);
    stage.moving = false;
    // Lets the last frames pass, then forgets them, so that only frames drawn at rest would be
    // counted.
    quiet();
    swapped.clear();
    run(500ms);
    EXPECT_EQ(swapped.count(), 0);
}

TEST_F(DriveBoardItem, AMovingBoardRunsAtMostItsFrameRate)
{
    constexpr int rate = 40;
    item->setFrameRate(rate);
    stage.moving = true;
    item->update();
    // A short run-in, so that the start of the movement is not part of the measured second.
    run(200ms);
    const int framesBefore = stage.frames;
    run(1s);
    stage.moving = false;
    const int frames = stage.frames - framesBefore;
    // 45 at most, the 5 allowing for timers that are not exact, and 20 at least.
    EXPECT_LE(frames, rate + 5);
    EXPECT_GE(frames, rate / 2) << "a capped board still moves";
}

TEST_F(DriveBoardItem, QmlHandsOverAStageAndTheViewLetsItGoWithIt)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto owned = std::make_unique<FakeStage>();
    // A context property does not take ownership, so the stage can be destroyed below while the
    // engine and the view live on.
    engine.rootContext()->setContextProperty(QStringLiteral("fake"), owned.get());
    QQmlComponent component(&engine);
    component.setData("import Tesselo.Board\nBoardItem { stage: fake }", {});
    std::unique_ptr<QObject> made(component.create());
    auto* view = qobject_cast<board::BoardItem*>(made.get());
    // Also fails if the import or the type is not found, and then prints what QML said.
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_EQ(view->stage(), owned.get());

    // Both accessors must go to null, or the view would go on calling a stage that no longer
    // exists.
    owned.reset();
    EXPECT_EQ(view->stage(), nullptr);
    EXPECT_EQ(view->stageObject(), nullptr);

    view->setStageObject(window.get());
    EXPECT_EQ(view->stage(), nullptr) << "a QObject that is no stage is refused";
}

TEST_F(DriveBoardItem, TheDriverSeesTheShownBoardInWindowPixels)
{
    // The view is shown and its stage set up, but that alone does not make a board to report.
    EXPECT_FALSE(scene::board(window->contentItem())) << "no board under way";

    // What the stage reports is in its own board units; the values below are in window pixels.
    stage.underWay = true;
    // A tile is a pair of values where these are known and nullopt where not, with its place
    // beside it.
    stage.seen.hand = {{std::pair(2, 5), {100, 500}}};
    stage.seen.boneyard = {{std::nullopt, {600, 300}}};
    stage.seen.tower = {{std::nullopt, {300, 100}}, {std::pair(1, 1), {320, 100}}};
    stage.seen.chain = {{5, 2}, {2, 2}};
    stage.seen.leftEnd = {200, 250};
    stage.seen.rightEnd = {400, 250};
    stage.seen.myTurn = true;
    stage.seen.still = true;
    const auto seen = scene::board(window->contentItem());
    ASSERT_TRUE(seen);
    // Half size, 50 pixels in from the left.
    const QJsonObject expected{
        {"hand", QJsonArray{QJsonObject{{"tile", QJsonArray{2, 5}}, {"x", 100}, {"y", 250}}}},
        {"boneyard", QJsonArray{QJsonObject{{"x", 350}, {"y", 150}}}},
        {"tower",
            QJsonArray{QJsonObject{{"tile", QJsonValue::Null}, {"x", 200}, {"y", 50}},
                QJsonObject{{"tile", QJsonArray{1, 1}}, {"x", 210}, {"y", 50}}}},
        {"chain", QJsonArray{QJsonArray{5, 2}, QJsonArray{2, 2}}},
        {"ends",
            QJsonObject{{"left", QJsonObject{{"x", 150}, {"y", 125}}},
                {"right", QJsonObject{{"x", 250}, {"y", 125}}}}},
        {"myTurn", true},
        {"pulling", false},
        {"still", true},
    };
    EXPECT_EQ(*seen, expected);

    // The stage still says that a board is under way; hiding the view is enough to report none.
    item->setVisible(false);
    EXPECT_FALSE(scene::board(window->contentItem())) << "no board shown";
}

} // namespace
