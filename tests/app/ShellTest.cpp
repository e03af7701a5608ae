/*
 * Loads the QML shell in two ways, straight through a QQmlApplicationEngine and through
 * ClientWindow, and inspects the resulting items by object name. The first tests cover the text
 * format of labels and the scaling of the stage; the later ones check that log entries reach the
 * gLog panel and that a QML error reaches SLogs.
 */
#include "app/ClientWindow.h"
#include "core/logs/SLogs.h"
#include "support/TestClient.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

class Shell : public ::testing::Test {
protected:
    TestClient client;
    QQmlApplicationEngine engine;

    void SetUp() override { engine.addImportPath("qrc:/qt/qml"); }

    QQuickWindow* loadRoot()
    {
        // Initial properties take effect only for objects loaded afterwards, so this has to come
        // before load().
        engine.setInitialProperties({{"device", QSizeF(1280, 720)}});
        engine.load(QUrl("qrc:/qt/qml/Tesselo/Screens/shell/Main.qml"));
        return engine.rootObjects().isEmpty() ? nullptr
                                              : qobject_cast<QQuickWindow*>(engine.rootObjects()[0]);
    }
};

TEST_F(Shell, LabelsShowMarkupAsItStands)
{
    QQmlComponent label(&engine);
    // Qt Quick's own Text defaults to AutoText, which would take this string as markup and fetch
    // the image.
    label.setData("import QtQuick\nimport Tesselo.Skins\nText { text: '<img src=\"http://a/b.png\">' }", {});
    std::unique_ptr<QObject> made(label.create());
    ASSERT_TRUE(made) << label.errorString().toStdString();
    EXPECT_EQ(made->property("textFormat").toInt(), 0) << "Text.PlainText";
}

TEST_F(Shell, StageKeepsTheDeviceLayoutAndScalesToTheWindow)
{
    QQuickWindow* window = loadRoot();
    ASSERT_TRUE(window);
    auto* stage = window->findChild<QQuickItem*>("Main");
    ASSERT_TRUE(stage);
    EXPECT_EQ(window->size(), QSize(1280, 720));

    // The scale is the smaller of the two ratios and the rest is split evenly: 640x720 gives
    // min(0.5, 1) = 0.5, a picture 360 high, and (720 - 360) / 2 = 180 above it.
    const struct {
        QSize window;
        QRectF shown;
    } cases[] = {
        {{1920, 1080}, {0, 0, 1920, 1080}},
        {{1280, 1080}, {0, 180, 1280, 720}},
        {{640, 720}, {0, 180, 640, 360}},
    };
    for (const auto& c : cases) {
        window->resize(c.window);
        EXPECT_EQ(stage->size(), QSizeF(1280, 720));
        EXPECT_EQ(stage->mapRectToScene(QRectF(0, 0, 1280, 720)), c.shown) << c.window.width();
    }
    auto* panel = stage->findChild<QQuickItem*>("gLog");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
}

} // namespace

namespace {

TEST(ClientWindow, ShowsTheRootAndHandsItTheLogPanel)
{
    QTemporaryDir data;
    ClientWindow client(Settings{}, data.path());
    QString error;
    ASSERT_TRUE(client.show(&error)) << error.toStdString();
    auto* panel = client.window()->findChild<QQuickItem*>("gLog");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->property("text").toString().contains("tesselo.onInitialize()\n"
                                                            "tesselo.onAddedToStage()\n"));
    EXPECT_FALSE(panel->isVisible());

    SLogs::getInstance().add("a breadcrumb");
    SLogs::getInstance().show();
    EXPECT_TRUE(panel->property("text").toString().endsWith("a breadcrumb\n"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(client.window()->title(), "Tesselo");
}

TEST(ClientWindow, ErrorOfAQmlActionIsTheClientsUncaughtError)
{
    QTemporaryDir data;
    ClientWindow client(Settings{}, data.path());
    ASSERT_TRUE(client.show(nullptr));
    // The component has to belong to the client's engine, since the error of its action is
    // reported through the engine that runs it.
    QQmlComponent action(qmlEngine(client.window()));
    action.setData("import QtQuick\nItem { Component.onCompleted: { throw new Error('bad action') } }", {});
    std::unique_ptr<QObject> made(action.create());
    // create() runs Component.onCompleted before it returns, so the error is expected in the log
    // at once.
    const QString log = SLogs::getInstance().text();
    EXPECT_TRUE(log.contains("onUncaughtError: ")) << log.toStdString();
    EXPECT_TRUE(log.contains("bad action"));
}

} // namespace
