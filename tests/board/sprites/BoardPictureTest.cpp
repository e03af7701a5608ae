/*
 * Renders a posed match off screen and writes two PNG files, the atlas and a still of the board,
 * when an environment variable names a folder. It hangs tiles, panels, ghost, counter, arrow and
 * sparks under one root node, then walks that tree and paints the visible nodes from the atlas.
 * The assertions cover loading and saving only; how the pictures look is left to the eye.
 */
#include "Sheet.h"

#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"

#include <QDir>
#include <QPainter>

#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using board::Dom;
using board::Node;

// Where the pictures go; without it the test does nothing.
constexpr const char* picturesFolder = "TESSELO_BOARD_PICTURES";

/// Lays out a match as a still, so the art can be judged beside the look's sheet.
TEST(BoardPicture, SavesTheAtlasAndAStillOfAMatch)
{
    const QString folder = qEnvironmentVariable(picturesFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "set " << picturesFolder << " to a folder to save the pictures";
    QDir().mkpath(folder);
    // Loaded apart from sheet::art(), which is drawn at factor 1; this one is at factor 2 to match
    // the doubled size of the still.
    board::BoardArt art;
    ASSERT_TRUE(art.load(QStringLiteral(":/board/board.svg"), 2));
    ASSERT_TRUE(art.atlas().save(folder + QStringLiteral("/board-atlas.png")));

    const board::Metrics& m = art.metrics();
    Node root;
    board::FixedSprites sprites(art, root);
    sprites.opPanel.setVisible(true);
    sprites.myPanel.setVisible(true);
    // Keeps each Dom alive until the tree is painted. Declared after root and sprites, the tiles
    // are destroyed before them.
    std::vector<std::unique_ptr<Dom>> tiles;
    // The parent is set first because setParent converts scale and position to keep the tile's
    // place on screen; values set before it would be changed.
    const auto tile = [&](int n1, int n2, bool hidden, Node& into, QPointF at, double scale, double turn) {
        auto dom = std::make_unique<Dom>(art, root, n1, n2, 0, hidden);
        dom->setParent(into);
        dom->setScale(scale);
        dom->setRotation(turn);
        dom->setPosition(at);
        tiles.push_back(std::move(dom));
    };
    for (int i = 0; i < 21; ++i)
        tile(0, 0, true, root, {m.domx1 + i * m.domd1, m.domy1}, m.doms1, 0);
    const int hand[][2] = {{0, 4}, {1, 1}, {3, 6}, {2, 5}, {6, 6}, {0, 1}, {5, 3}};
    for (int i = 0; i < 7; ++i)
        tile(hand[i][0], hand[i][1], false, root, {m.domx2 + i * m.domd2, m.domy2}, m.doms2, 0);
    for (int i = 0; i < 9; ++i)
        tile(0, 0, true, root, {m.domx2 + (7 + i) * m.domd2, m.domy2}, m.doms2, 0);
    const double quarter = std::numbers::pi / 2;
    sprites.field.setPosition({m.floatX1, m.floatY1});
    sprites.field.setScale(0.8);
    // Places are tile centres in the field's units. From the 4:3 on, lying tiles are 118 apart,
    // and a lying tile and an upright double 59 + 29 = 88: the 6:4 at 118 puts the 6:6 at 206 and
    // the 2:6 at 294.
    const struct {
        int n1, n2;
        double x, y, turn;
    } chain[] = {{3, 5, -2 * 59, 0, quarter}, {5, 5, -59 - 29, 0, 0}, {4, 3, 0, 0, quarter},
        {6, 4, 2 * 59, 0, quarter}, {6, 6, 2 * 59 + 88, 0, 0}, {2, 6, 2 * 59 + 88 + 88, 0, quarter},
        {1, 2, 2 * 59 + 88 + 88 + 29, 88, 0}};
    for (const auto& t : chain)
        tile(t.n1, t.n2, false, sprites.field, {t.x, t.y}, 1, t.turn);
    sprites.ghost.setup(5, 1);
    // A ghost is made with alpha 0 and would not show without this.
    sprites.ghost.setAlpha(1);
    sprites.ghost.setPosition({-2 * 59 - 118, 0});
    sprites.ghost.setRotation(quarter);
    const double pile[][3]
        = {{690, 505, 0.1}, {640, 507, -0.2}, {590, 510, 1.5}, {660, 470, 1.2}, {700, 440, 1.6}};
    for (const auto& p : pile)
        tile(0, 0, true, root, {p[0], p[1]}, m.doms2, p[2]);
    sprites.showCount(5);
    root.addChild(&sprites.counter);
    sprites.arrow.setPosition({540, m.arrowY1});
    root.addChild(&sprites.arrow);
    sprites.turnIndicator.setPosition({45, m.panel2y + 10});
    sprites.turnIndicator.start();
    // Steps frame by frame so that sparks are in mid-flight in the still; one jump to 2000 ms
    // would count as a single short step.
    for (int ms = 0; ms <= 2000; ms += 25)
        sprites.turnIndicator.step(std::chrono::milliseconds(ms));
    root.addChild(&sprites.turnIndicator.layer());

    QImage still(QSize(730, 538) * 2, QImage::Format_ARGB32_Premultiplied);
    still.fill(Qt::black);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&still);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(2, 2);
        // Kept because setTransform replaces the painter's transform: each node's scene transform
        // is applied first, then this doubling.
        const QTransform board = painter.transform();
        // A node is painted before its children and these in their order, so later ones lie on
        // top. A hidden node takes its whole subtree with it.
        std::function<void(const Node&)> walk = [&](const Node& node) {
            if (!node.visible())
                return;
            if (node.hasImage()) {
                painter.setTransform(node.sceneTransform() * board);
                painter.setOpacity(node.sceneAlpha());
                painter.drawImage(node.imageRect(), art.atlas(), node.region());
            }
            for (const Node* child : node.children())
                walk(*child);
        };
        walk(root);
    }
    ASSERT_TRUE(still.save(folder + QStringLiteral("/board-still.png")));
}

} // namespace
