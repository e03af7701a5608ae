/*
 * Checks the Node scene tree: mapping of points through nested transforms, bounds of visible
 * images, child order, and the dirty flag that a change raises at the root. The nodes are plain
 * stack objects linked by pointer, so addChild takes no ownership.
 */
#include "board/sprites/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using board::Node;

constexpr double tolerance = 1e-9;

void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

TEST(Node, MapsThroughPlaceTurnScaleAndPivot)
{
    Node root;
    Node field;
    root.addChild(&field);
    field.setPosition({100, 50});
    field.setScale(0.5);
    Node tile;
    field.addChild(&tile);
    tile.setPosition({20, 0});
    tile.setRotation(std::numbers::pi / 2);
    tile.setPivot({0, 10});

    // The pivot sits at the tile's place; a quarter turn clockwise sends +x to +y.
    expectNear(tile.localToGlobal({0, 10}), {110, 50});
    // (10, 10) less the pivot is (10, 0), turned (0, 10), moved (20, 10), halved by the field (10,
    // 5), and the field's place makes it (110, 55).
    expectNear(tile.localToGlobal({10, 10}), {110, 55});
    expectNear(tile.globalToLocal({110, 55}), {10, 10});
}

TEST(Node, BoundsCoverVisibleImagesInTheGivenSpace)
{
    Node root;
    Node field;
    root.addChild(&field);
    field.setScale(2);
    Node a;
    Node b;
    field.addChild(&a);
    field.addChild(&b);
    // The 20x10 source at scale 0.5 covers 10x5, and the offset of half that size centres it on
    // the node.
    a.setImage({0, 0, 20, 10}, 0.5, {-5, -2.5});
    b.setPosition({30, 0});
    b.setImage({0, 0, 20, 10}, 0.5, {-5, -2.5});

    EXPECT_EQ(field.bounds(&field), QRectF(-5, -2.5, 40, 5));
    // Without an argument the field's own scale of 2 counts too, which doubles the rectangle
    // above.
    EXPECT_EQ(field.bounds(), QRectF(-10, -5, 80, 10));
    b.setVisible(false);
    EXPECT_EQ(field.bounds(&field), QRectF(-5, -2.5, 10, 5));
    EXPECT_TRUE(Node().bounds().isNull());
}

TEST(Node, KeepsItsStackingOrderAndLeavesItsParentWhenDestroyed)
{
    Node root;
    Node a;
    Node b;
    root.addChild(&a);
    root.addChild(&b);
    {
        Node c;
        root.addChildAt(&c, 0);
        EXPECT_EQ(root.childIndex(&c), 0);
        // An index past the end means the last place.
        root.setChildIndex(&c, 99);
        EXPECT_EQ(root.childIndex(&c), 2);
    }
    EXPECT_EQ(root.numChildren(), 2);
    // Moving a node into another parent takes it from the first.
    b.addChild(&a);
    EXPECT_EQ(root.childIndex(&a), -1);
    EXPECT_EQ(a.parent(), &b);
}

TEST(Node, RaisesTheRootsFlagOnAChangeOnly)
{
    Node root;
    Node child;
    root.addChild(&child);
    root.clearDirty();
    child.setX(0);
    EXPECT_FALSE(root.dirty()) << "setting the same value is no change";
    child.setAlpha(0.5);
    EXPECT_TRUE(root.dirty());
    root.clearDirty();
    child.setVisible(false);
    EXPECT_TRUE(child.dirty());
    EXPECT_DOUBLE_EQ(child.sceneAlpha(), 0.5);
    EXPECT_FALSE(child.sceneVisible());
}

} // namespace
