/*
 * Checks a scroll bar skin on a Flickable and a list skin, both made from QML snippets. The bar
 * must follow each change of the content height, and the list must keep its minimum width and fade
 * while disabled.
 */
#include "SkinHarness.h"

namespace {

using ListSkins = SkinHarness;

TEST_F(ListSkins, ScrollBarRestsWhileTheContentFits)
{
    auto view = make(R"(Flickable {
        width: 300; height: 200; contentHeight: 150
        T.ScrollBar.vertical: VScrollBarSkins { objectName: "bar" }
    })");
    ASSERT_TRUE(view);
    QQuickItem* bar = find(view.get(), "bar");
    ASSERT_TRUE(bar);
    QQuickItem* thumb = find(bar, "thumb");
    QQuickItem* up = find(bar, "decrementButton");
    QQuickItem* down = find(bar, "incrementButton");
    ASSERT_TRUE(thumb && up && down && find(bar, "track"));

    const auto expectResting = [&](bool resting, const char* when) {
        EXPECT_EQ(bar->property("skinState").toString(), resting ? "inactive" : "normal") << when;
        EXPECT_DOUBLE_EQ(bar->opacity(), resting ? 0.5 : 1) << when;
        EXPECT_EQ(thumb->isVisible(), !resting) << when;
        EXPECT_EQ(up->isEnabled(), !resting) << when;
        EXPECT_EQ(down->isEnabled(), !resting) << when;
    };
    expectResting(true, "fits");
    view->setProperty("contentHeight", 800);
    expectResting(false, "grown");
    // Content of 200 in a view of 200 is the boundary, and equal counts as fitting.
    view->setProperty("contentHeight", 200);
    expectResting(true, "fits exactly");

    view->setProperty("contentHeight", 800);
    // Calling the signal by name runs its handlers without a window or a pointer.
    QMetaObject::invokeMethod(down, "clicked");
    EXPECT_GT(view->property("contentY").toDouble(), 0) << "the arrow scrolls";

    // The content still overflows, 800 against 200, so disabled has to win over normal. Inactive
    // has the same opacity, and only skinState tells the two apart.
    bar->setEnabled(false);
    EXPECT_EQ(bar->property("skinState").toString(), "disabled");
    EXPECT_DOUBLE_EQ(bar->opacity(), 0.5);
}

TEST_F(ListSkins, ListIsNeverNarrowerThanItsMinimumAndFadesWhenDisabled)
{
    const char* list = R"(ListWithoutVerticalScrollerSkin {
        height: 200; model: 3
        delegate: Rectangle { width: %1; height: 30 }
    })";
    // %1 is the width of the delegate: 60 is raised to 112, while 300 is taken as it is.
    auto narrow = make(QString(list).arg(60));
    ASSERT_TRUE(narrow);
    EXPECT_DOUBLE_EQ(narrow->width(), 112);
    auto wide = make(QString(list).arg(300));
    EXPECT_DOUBLE_EQ(wide->width(), 300);

    narrow->setEnabled(false);
    EXPECT_DOUBLE_EQ(narrow->opacity(), 0.5);
    narrow->setEnabled(true);
    EXPECT_DOUBLE_EQ(narrow->opacity(), 1);
}

} // namespace
