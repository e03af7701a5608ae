/*
 * Checks the board's permanent sprites as FixedSprites builds them: their stacking, their state at
 * the start, the panels and the count badge, and the exit button's press and release. Each test
 * builds a fresh root and set of sprites over the shared art. Expected places come largely from
 * the art's markers and metrics, so a redrawn board moves both sides of a comparison.
 */
#include "Sheet.h"

#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"

namespace {

using board::FixedSprites;
using board::Node;
using sheet::expectNear;

TEST(FixedSprites, StackOnTheRootInTheirOrder)
{
    const board::BoardArt& art = sheet::art();
    Node root;
    FixedSprites sprites(art, root);
    // Bottom to top, as the tree is drawn. The two effects stand in the tree through their layer
    // nodes, while the ghost hangs under the field and not under the root.
    const std::vector<const Node*> order{&sprites.background, &sprites.logo, &sprites.exitButton,
        &sprites.field, &sprites.opPanel, &sprites.myPanel, &sprites.counter, &sprites.hintSparkle.layer(),
        &sprites.turnIndicator.layer()};
    EXPECT_EQ(std::vector<const Node*>(root.children().begin(), root.children().end()), order);
    EXPECT_EQ(sprites.field.childIndex(&sprites.ghost), 0);
    // The lottery counter and the arrow are made without a parent; whoever needs them adds them to
    // the tree.
    EXPECT_EQ(sprites.lotteryCounter.parent(), nullptr);
    EXPECT_EQ(sprites.arrow.parent(), nullptr);
    expectNear(sprites.arrow.position(), {505, art.metrics().arrowY1});
    expectNear(sprites.logo.position(), art.marker(QStringLiteral("logo_mc")).rect.topLeft());
    EXPECT_FALSE(sprites.opPanel.visible());
    EXPECT_FALSE(sprites.myPanel.visible());
    EXPECT_FALSE(sprites.counterImage.visible());
    EXPECT_FALSE(sprites.hintSparkle.running());

    // A tile is made above the background and the logo.
    board::Dom tile(art, root, 1, 2);
    // Index 2 puts the tile's back under the exit button, the field and the panels, which move up
    // by one.
    EXPECT_EQ(root.childIndex(&tile.backSprite()), 2);
}

TEST(FixedSprites, PanelsCoverTheirMarkersAndTheCounterScalesAboutItsMiddle)
{
    const board::BoardArt& art = sheet::art();
    Node root;
    FixedSprites sprites(art, root);
    // Both panels start hidden.
    sprites.opPanel.setVisible(true);
    sprites.myPanel.setVisible(true);
    for (const auto& [panel, marker] :
        {std::pair{&sprites.opPanel, "panel1_mc"}, {&sprites.myPanel, "panel2_mc"}}) {
        const QRectF box = panel->bounds();
        const QRectF expected = art.marker(QString::fromLatin1(marker)).rect;
        expectNear(box.topLeft(), expected.topLeft());
        expectNear(box.bottomRight(), expected.bottomRight());
    }

    // The badge is centred one unit above the middle of its marker.
    const QPointF badgeCentre = art.marker(QStringLiteral("counter_mc")).rect.center() - QPointF(0, 1);
    sprites.showCount(9);
    EXPECT_TRUE(sprites.counterImage.visible());
    EXPECT_EQ(sprites.counterImage.region(), art.badgeRegion(9));
    // At scale 0 every point of the counter falls on its origin, so this case holds only if the
    // badge's middle is that origin. With another pivot the badge would drift as it grows.
    for (const double scale : {1.0, 1.1, 0.0}) {
        sprites.counter.setScale(scale);
        expectNear(sprites.counter.localToGlobal(sprites.counterImage.imageRect().center()), badgeCentre);
    }
    // Neither 0 nor 15 shows a badge, and the 0 has to hide the 9 shown before.
    sprites.showCount(0);
    EXPECT_FALSE(sprites.counterImage.visible());
    sprites.showCount(15);
    EXPECT_FALSE(sprites.counterImage.visible());
}

TEST(ExitButton, TriggersWhenATouchBeginsAndEndsOnIt)
{
    const board::BoardArt& art = sheet::art();
    Node root;
    FixedSprites sprites(art, root);
    board::ExitButton& button = sprites.exitButton;
    const QRectF box = art.marker(QStringLiteral("exit_mc")).rect;
    const QPointF on = box.center();
    const QPointF off(100, 300);
    const struct {
        const char* what;
        QPointF down, up;
        bool triggers;
    } taps[] = {
        {"on and on", on, on, true},
        {"on, slid off", on, off, false},
        {"off, slid on", off, on, false},
    };
    for (const auto& tap : taps) {
        // press answers whether the point is on the button and remembers it. release triggers only
        // if that press was on the button and the touch still is, and it clears the pressed state
        // in any case, so one tap cannot leak into the next.
        EXPECT_EQ(button.press(tap.down), tap.down == on) << tap.what;
        EXPECT_EQ(button.pressed(), tap.down == on) << tap.what;
        EXPECT_EQ(button.bounds(), QRectF(box.topLeft(), box.size())) << "one size in both states";
        EXPECT_EQ(button.release(tap.up), tap.triggers) << tap.what;
        EXPECT_FALSE(button.pressed());
    }
    // A hidden button takes no press, so the release at the same point has nothing to trigger.
    button.setVisible(false);
    EXPECT_FALSE(button.press(on));
    EXPECT_FALSE(button.release(on));
}

} // namespace
