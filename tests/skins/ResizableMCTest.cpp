/*
 * Checks when a ResizableMC takes its art piece and how the piece follows the group's size. Tests
 * make a group in QML, change its size or mc, then read the pieces showing and the source of the
 * stretched image. The piece is taken from the name known at completion, while the size may come
 * or change later.
 */
#include "SkinHarness.h"

namespace {

using ResizableMC = SkinHarness;

// Looks at direct children only; an item without a stretches property reads as false and is passed
// over.
QQuickItem* pieceOf(QQuickItem* group)
{
    for (QQuickItem* child : group->childItems()) {
        if (child->property("stretches").toBool())
            return child;
    }
    return nullptr;
}

QString sourceOf(QQuickItem* piece)
{
    return piece->childItems().isEmpty() ? QString() : piece->childItems()[0]->property("source").toString();
}

TEST_F(ResizableMC, SizeGivenBeforeCompletionStretchesThePieceAndLaterSizesRestretchIt)
{
    auto group = make("ResizableMC { mc: 'MCButtonOrangeUp' }", {{"width", 120}, {"height", 40}});
    ASSERT_TRUE(group);
    QQuickItem* piece = pieceOf(group.get());
    ASSERT_TRUE(piece);
    EXPECT_EQ(shownArt(group.get()), QStringList{"MCButtonOrangeUp"});
    EXPECT_EQ(piece->size(), QSizeF(120, 40));
    // The size is part of the image's source, so a new size must change the source as well as the
    // item.
    EXPECT_TRUE(sourceOf(piece).endsWith("MCButtonOrangeUp@120x40")) << sourceOf(piece).toStdString();

    group->setWidth(200);
    EXPECT_EQ(piece->size(), QSizeF(200, 40));
    EXPECT_TRUE(sourceOf(piece).endsWith("MCButtonOrangeUp@200x40")) << sourceOf(piece).toStdString();
}

TEST_F(ResizableMC, WithoutASizeShowsNothingUntilItIsGivenOne)
{
    auto group = make("ResizableMC { mc: 'MCButtonGreenUp' }");
    ASSERT_TRUE(group);
    EXPECT_EQ(shownArt(group.get()), QStringList{});

    group->setWidth(90);
    EXPECT_EQ(shownArt(group.get()), QStringList{}) << "a width alone is not a size";
    group->setHeight(30);
    EXPECT_EQ(shownArt(group.get()), QStringList{"MCButtonGreenUp"});
}

TEST_F(ResizableMC, PieceNamedAfterCompletionIsNeverTaken)
{
    auto late = make("ResizableMC { width: 120; height: 40 }");
    ASSERT_TRUE(late);
    late->setProperty("mc", "MCButtonOrangeUp");
    EXPECT_EQ(shownArt(late.get()), QStringList{});

    auto early = make("ResizableMC { width: 120; height: 40; mc: 'MCButtonOrangeUp' }");
    ASSERT_TRUE(early);
    early->setProperty("mc", "MCButtonGreenUp");
    EXPECT_EQ(shownArt(early.get()), QStringList{"MCButtonOrangeUp"}) << "the first piece stays";
}

} // namespace
