/*
 * Checks how the board is fitted into an item and how a node tree becomes a flat list of quads,
 * with numbers small enough to work out by hand.
 */
#include "board/view/Quads.h"
#include "board/sprites/Node.h"

#include <gtest/gtest.h>

namespace {

using board::Node;

TEST(BoardQuads, TheBoardIsFittedWholeAndCentred)
{
    // The smaller ratio sets the scale and the slack is halved on each side: 365 x 538 gives
    // min(0.5, 1) = 0.5, so the board is 269 high and starts at (538 - 269) / 2 = 134.5.
    const struct {
        QSizeF item;
        QPointF topLeft;
        QPointF bottomRight;
    } cases[] = {
        {{730, 538}, {0, 0}, {730, 538}},
        {{1460, 538}, {365, 0}, {1095, 538}},
        {{365, 538}, {0, 134.5}, {365, 403.5}},
    };
    for (const auto& c : cases) {
        const QTransform fit = board::fitBoard(c.item);
        EXPECT_EQ(fit.map(QPointF(0, 0)), c.topLeft) << c.item.width();
        EXPECT_EQ(fit.map(QPointF(730, 538)), c.bottomRight) << c.item.width();
    }
}

TEST(BoardQuads, ImagesComeInStackingOrderWithTheirContainersAlphaAndPlace)
{
    Node root;
    Node panel;
    Node face;
    Node pip;
    Node hidden;
    Node clear;
    root.addChild(&panel);
    panel.addChild(&face);
    face.addChild(&pip);
    root.addChild(&hidden);
    root.addChild(&clear);
    // Put the panel on top: its images now follow the others.
    root.setChildIndex(&panel, 2);
    panel.setPosition({100, 10});
    panel.setAlpha(0.5);
    panel.setImage({0, 0, 40, 20}, 0.5);
    face.setPosition({10, 0});
    face.setAlpha(0.5);
    face.setImage({40, 0, 10, 10}, 1, {-5, -5});
    pip.setImage({50, 0, 2, 2}, 1);
    hidden.setVisible(false);
    hidden.setImage({0, 0, 1, 1}, 1);
    clear.setAlpha(0);
    clear.setImage({0, 0, 1, 1}, 1);

    const auto quads = board::flatten(root, QTransform::fromScale(2, 2));
    ASSERT_EQ(quads.size(), 3u) << "hidden and transparent images draw nothing";
    EXPECT_EQ(quads[0].region, QRectF(0, 0, 40, 20)) << "a container's image lies below its children";
    EXPECT_EQ(quads[1].region, QRectF(40, 0, 10, 10));
    EXPECT_EQ(quads[2].region, QRectF(50, 0, 2, 2));
    EXPECT_FLOAT_EQ(quads[0].alpha, 0.5f);
    // Alpha multiplies down the tree: panel 0.5 times face 0.5 times the pip's own untouched 1.
    EXPECT_FLOAT_EQ(quads[2].alpha, 0.25f);
    EXPECT_EQ(quads[0].toItem.mapRect(quads[0].rect), QRectF(200, 20, 40, 20));
    // The face stands at (110, 10), its image offset moves that to (105, 5), and the scale of 2
    // gives (210, 10) with 20 x 20.
    EXPECT_EQ(quads[1].toItem.mapRect(quads[1].rect), QRectF(210, 10, 20, 20));
}

} // namespace
