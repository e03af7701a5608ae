/*
 * Checks the scene helpers against a small QML window built from a string: finding items by a path
 * of names and indexes, reading their texts, telling shown items from hidden ones and scrolling a
 * row into view. SetUp() gives each test a new engine and window, and the paths start at the
 * window's content item.
 */
#include "support/drive/Scene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A lobby-like scene: a pop-up with a long list of rows and a hidden close button,
/// and a menu whose buttons a Repeater makes.
const char* const sceneQml = R"(
import QtQuick
Window {
    width: 400; height: 300
    Item {
        objectName: "GroupRooms"
        anchors.fill: parent
        ListView {
            objectName: "listTables"
            width: 200; height: 120
            model: 50
            delegate: Rectangle {
                required property int index
                width: 200; height: 40
                Text { text: "table " + parent.index }
            }
        }
        Rectangle { objectName: "buttonClose"; visible: false; width: 40; height: 40 }
        Rectangle { objectName: "faded"; opacity: 0; width: 40; height: 40 }
        Rectangle { objectName: "away"; x: 500; width: 40; height: 40 }
    }
    Column {
        objectName: "menu"
        y: 200
        Repeater { model: 3; Rectangle { width: 10; height: 10; objectName: "menuButton" } }
        Item {
            objectName: "label"
            width: 60; height: 20
            Text { text: "Play"; property bool echo: true }
            Text { text: "Play" }
        }
    }
}
)";

class DriveScene : public ::testing::Test {
protected:
    // Declared before the window so that it is destroyed after it; QML objects must not outlive
    // their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData(sceneQml, {});
        // The cast gives null both when the QML fails to load and when its root is not a window.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
    }
    QList<QQuickItem*> find(const QString& path) const
    {
        return scene::find(window->contentItem(), path.split('/'));
    }
    // Null when nothing matches the path and also when no match is shown.
    QQuickItem* one(const QString& path) const { return scene::firstShown(find(path)); }
};

TEST_F(DriveScene, RowsAreFoundByIndexEvenBeforeTheViewMadeThem)
{
    QQuickItem* second = one("GroupRooms/listTables/1");
    ASSERT_TRUE(second);
    EXPECT_EQ(scene::texts(second), QStringList{"table 1"});

    // Three rows of height 40 fit the list's 120. Row 40 starts at 40 x 40 = 1600, far below what
    // the view has made so far.
    QQuickItem* far = one("listTables/40");
    ASSERT_TRUE(far) << "made by scrolling to it";
    EXPECT_EQ(scene::texts(far), QStringList{"table 40"});
    // The model's 50 rows have the indexes 0 to 49.
    EXPECT_TRUE(find("listTables/50").isEmpty());

    // An index picks one item, while the name shared by the three buttons returns all of them.
    EXPECT_EQ(find("menu/2").size(), 1);
    EXPECT_EQ(find("menu/menuButton").size(), 3);
    EXPECT_TRUE(find("menuButton/GroupRooms").isEmpty()) << "each name below the one before";
}

TEST_F(DriveScene, ALabelsDropIsNotReadAsASecondText)
{
    // Both Text items read "Play"; the one with the echo property is skipped, which leaves one
    // entry.
    EXPECT_EQ(scene::texts(one("menu/label")), QStringList{"Play"});
}

TEST_F(DriveScene, HiddenTransparentOrOffTheWindowIsNotShown)
{
    EXPECT_TRUE(one("GroupRooms"));
    // One path for each reason: visible is false, opacity is 0, x is 500 in a window 400 wide, and
    // no such name.
    for (const char* path : {"GroupRooms/buttonClose", "faded", "away", "nothing"})
        EXPECT_FALSE(one(path)) << path;
}

TEST_F(DriveScene, ScrollingBringsARowIntoTheList)
{
    QQuickItem* row = one("listTables/3");
    ASSERT_TRUE(row);
    QQuickItem* list = one("listTables");
    const auto inList = [&] {
        // Mapped into the list itself and not its moving content, so that scrolling changes the
        // result. Row 3 spans 120 to 160 at first, and its bottom of 160 exceeds the height of
        // 120.
        const QRectF r = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        return r.top() >= 0 && r.bottom() <= list->height();
    };
    EXPECT_FALSE(inList());
    EXPECT_TRUE(scene::scrollIntoView(row));
    EXPECT_TRUE(inList());
    EXPECT_FALSE(scene::scrollIntoView(row)) << "already in view";
}

} // namespace
