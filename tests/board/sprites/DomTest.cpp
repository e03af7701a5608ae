/*
 * Checks a domino tile inside a small tree: the images it shows, where its pips and shadow land,
 * how it restacks and changes container, and how it leaves the board. A tile puts two sprites into
 * its container, a low one with the shadow and a high one with the face or cover and the pips, so
 * the stacking tests follow both. The Board struct supplies neighbours to stack against, and the
 * tiles are declared after it so that they are destroyed first.
 */
#include "Sheet.h"

#include "board/sprites/DImage.h"
#include "board/sprites/Dom.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using board::Dom;
using board::Node;
using sheet::expectNear;

/// A board root with the background and the logo a tile is made above.
struct Board {
    // Declared before its children and so destroyed after them.
    Node root;
    Node background;
    Node logo;
    Node above;
    Board()
    {
        root.addChild(&background);
        root.addChild(&logo);
        root.addChild(&above);
    }
};

// Positions are relative to the face sprite, so neither the tile's place nor its turn enters. The
// vector keeps the order of the pips, n1's before n2's, and the tests compare that order too.
std::vector<QPointF> pipPlaces(const Dom& tile)
{
    std::vector<QPointF> places;
    for (const auto& pip : tile.pips())
        places.push_back(pip->position());
    return places;
}

QRectF faceRegion(const Dom& tile)
{
    // The face sprite's first child is the face or the back.
    const auto* image = tile.faceSprite().children().front();
    return image->region();
}

TEST(Dom, DrawsThePipsOfEachHalfByTheTable)
{
    // The halves are centred on y -29 and y 29, with n1 on the negative side. In 2:5 the first two
    // places belong to the 2 and the other five to the 5.
    const struct {
        int n1, n2;
        std::vector<QPointF> places;
    } tiles[] = {
        {0, 0, {}},
        {1, 0, {{0, -29}}},
        {2, 5, {{15, -14}, {-15, -44}, {0, 29}, {15, 44}, {-15, 14}, {15, 14}, {-15, 44}}},
        {6, 3,
            {{15, -29}, {-15, -29}, {15, -14}, {-15, -44}, {15, -44}, {-15, -14}, {0, 29}, {15, 44},
                {-15, 14}}},
        {4, 6,
            {{15, -14}, {-15, -44}, {15, -44}, {-15, -14}, {15, 29}, {-15, 29}, {15, 44}, {-15, 14}, {15, 14},
                {-15, 44}}},
    };
    for (const auto& t : tiles) {
        Board board;
        Dom tile(sheet::art(), board.root, t.n1, t.n2, 3);
        EXPECT_EQ(pipPlaces(tile), t.places) << t.n1 << ":" << t.n2;
        EXPECT_TRUE(tile.opened);
    }
    Board board;
    EXPECT_EQ(Dom(sheet::art(), board.root, 6, 6).pips().size(), 12u);
}

TEST(Dom, ShowsItsBackUntilOpenedAndKeepsItsImageWhenReplaced)
{
    const QRectF face = sheet::art().region(QStringLiteral("dom_mc"), {2, 2, 2, 2});
    const QRectF back = sheet::art().region(QStringLiteral("cover_mc"), {2, 2, 2, 2});
    Board board;
    Dom tile(sheet::art(), board.root, 3, 4, 101, true);
    EXPECT_FALSE(tile.opened);
    EXPECT_TRUE(tile.pips().empty());
    EXPECT_EQ(faceRegion(tile), back);

    // Replacing a closed tile changes its id and values but leaves it closed; the pips are made
    // only by open().
    tile.replace(5, 2, 102, false);
    EXPECT_EQ(tile.id, 102);
    EXPECT_EQ(tile.n1, 5);
    EXPECT_TRUE(tile.pips().empty()) << "no pips on a back";
    EXPECT_EQ(faceRegion(tile), back);
    tile.open();
    EXPECT_TRUE(tile.opened);
    EXPECT_EQ(faceRegion(tile), face);
    // 5 + 2 pips. With the face image they make the 8 children below; a back left behind would
    // make 9.
    EXPECT_EQ(tile.pips().size(), 7u);
    EXPECT_EQ(tile.faceSprite().numChildren(), 8) << "the back is gone";

    // An opened tile gets its new pips at once, here 1 + 1.
    tile.replace(1, 1, 102, false);
    EXPECT_EQ(tile.pips().size(), 2u);
    EXPECT_EQ(faceRegion(tile), face);
    // Asking for a hidden tile drops the pips, but an opened one keeps its face image and does not
    // return to the back.
    tile.replace(1, 4, 102, true);
    EXPECT_TRUE(tile.pips().empty());
    EXPECT_EQ(faceRegion(tile), face);
}

TEST(Dom, KeepsItsShadowLowerRightAndItsPipsUprightAtAnyTurn)
{
    // The shadow's centre lies 5 units from the tile's at 45 degrees, about 3.54 on each axis, and
    // shrinks with the tile: about 1.94 at scale 0.55.
    const double shadowOffset = 5 / std::numbers::sqrt2;
    // A negative turn and one of more than a full circle are among the cases.
    for (const double turn : {0.0, 0.4, std::numbers::pi / 2, 2.0, std::numbers::pi, -2.5, 7.0}) {
        for (const double scale : {1.0, 0.55}) {
            Board board;
            Dom tile(sheet::art(), board.root, 6, 5);
            tile.setPosition({200, 100});
            tile.setScale(scale);
            tile.setRotation(turn);
            const Node& shadow = *tile.backSprite().children().front();
            const QPointF shadowCentre = shadow.localToGlobal(shadow.imageRect().center());
            expectNear(shadowCentre - QPointF(200, 100), QPointF(shadowOffset, shadowOffset) * scale);
            for (const auto& pip : tile.pips()) {
                // A line along the pip's own x axis, which must stay level on screen. QLineF gives
                // angles from 0 to 360, so the remainder brings 359.999 close to 0 as well.
                const QLineF right(pip->localToGlobal({0, 0}), pip->localToGlobal({1, 0}));
                EXPECT_NEAR(std::remainder(right.angle(), 360.0), 0, 1e-6) << turn;
            }
            // The pips' places turn with the tile: the first pip of n1 lies on its upper half.
            const QPointF first = tile.pips().front()->localToGlobal({0, 0});
            // The pip sits at (15, -29) in the tile and is turned, scaled and then moved by the
            // tile's position. A quarter turn at scale 1 takes it to (229, 115).
            const QPointF expected = QPointF(200, 100)
                + QPointF(
                      15 * std::cos(turn) + 29 * std::sin(turn), 15 * std::sin(turn) - 29 * std::cos(turn))
                    * scale;
            expectNear(first, expected);
        }
    }
}

TEST(Dom, LaysItsShadowLowAndItsFaceOnTop)
{
    Board board;
    Dom first(sheet::art(), board.root, 1, 2);
    Dom second(sheet::art(), board.root, 3, 4);
    const auto index = [&](const Node& node) { return board.root.childIndex(&node); };
    // A new back goes in at index 2, above the background and the logo, so the second tile pushes
    // the first one's back up to 3. The face goes to the top.
    EXPECT_EQ(index(second.backSprite()), 2);
    EXPECT_EQ(index(first.backSprite()), 3);
    EXPECT_EQ(index(second.faceSprite()), board.root.numChildren() - 1);
    EXPECT_GT(index(first.faceSprite()), index(board.above));

    // With an index, goUp puts the back there, and the face goes to the top of the container
    // again.
    first.goUp(4);
    EXPECT_EQ(index(first.backSprite()), 4);
    EXPECT_EQ(index(first.faceSprite()), board.root.numChildren() - 1);

    Node panel;
    Node well;
    panel.addChild(&well);
    board.root.addChild(&panel);
    second.setParent(panel);
    // In a new container the back takes index 1, just above the well; the goUp() without an index
    // below then puts it under the well.
    EXPECT_EQ(panel.childIndex(&second.backSprite()), 1);
    EXPECT_EQ(panel.childIndex(&second.faceSprite()), panel.numChildren() - 1);
    EXPECT_EQ(&second.container(), &panel);
    second.goUp();
    EXPECT_EQ(panel.childIndex(&second.backSprite()), 0) << "goUp acts on the tile's own container";
}

TEST(Dom, MovesIntoAContainerKeepingItsPlaceAndSizeOnScreen)
{
    Board board;
    Node field;
    field.setPosition({100, 50});
    field.setScale(0.5);
    board.root.addChild(&field);
    Dom tile(sheet::art(), board.root, 2, 3);
    tile.setPosition({200, 150});
    tile.setScale(0.55);
    tile.setRotation(0.3);
    const QRectF onScreen = tile.getBounds(board.root);

    // The field's origin is (100, 50) and its scale 0.5, so the place becomes (200 - 100) / 0.5 =
    // 200 and (150 - 50) / 0.5 = 200, and the scale 0.55 / 0.5 = 1.1.
    tile.setParent(field);
    EXPECT_NEAR(tile.scale(), 1.1, 1e-9);
    expectNear(tile.position(), {200, 200});
    // setParent also makes the new place the tile's current one, from which radius() measures, so
    // the radius starts at 0.
    expectNear({tile.userData.currentX, tile.userData.currentY}, {200, 200});
    EXPECT_NEAR(tile.radius(), 0, 1e-9);
    const QRectF after = tile.getBounds(board.root);
    expectNear(after.topLeft(), onScreen.topLeft());
    expectNear(after.bottomRight(), onScreen.bottomRight());

    tile.setPosition({203, 196});
    // 3 to the right and 4 up from (200, 200) is a distance of 5.
    EXPECT_NEAR(tile.radius(), 5, 1e-9);

    // And back out of it.
    tile.setParent(board.root);
    EXPECT_NEAR(tile.scale(), 0.55, 1e-9);
    // 100 + 203 * 0.5 and 50 + 196 * 0.5.
    expectNear(tile.position(), {201.5, 148});
}

TEST(Dom, ShowsAForeignImageThatOutlivesTheTile)
{
    // Declared before the board and the tiles because it must outlive them: change() hangs the
    // image under the face sprite, but its owner stays here.
    board::DImage counter(sheet::art().badgeRegion(7), sheet::art().factor());
    Board board;
    {
        Dom ball(sheet::art(), board.root, 0, 0, 0, true);
        ball.change(counter);
        EXPECT_TRUE(ball.special);
        EXPECT_FALSE(ball.backSprite().visible());
        EXPECT_EQ(counter.parent(), &ball.faceSprite());
        // The foreign image replaces the back rather than covering it.
        EXPECT_EQ(ball.faceSprite().numChildren(), 1);
        expectNear(counter.localToGlobal(counter.imageRect().center()), ball.position());
    }
    // The tile detaches the image as it is destroyed. Without that the image would keep a pointer
    // to a sprite that is gone, and the next tile could not take it over cleanly.
    EXPECT_EQ(counter.parent(), nullptr);
    EXPECT_EQ(counter.region(), sheet::art().badgeRegion(7));
    Dom next(sheet::art(), board.root, 0, 0, 1, true);
    next.change(counter);
    EXPECT_EQ(counter.parent(), &next.faceSprite());
}

TEST(Dom, DisposeTakesTheTileOffTheBoard)
{
    Board board;
    Dom tile(sheet::art(), board.root, 5, 5);
    // The three nodes of Board and the tile's back and face sprites.
    EXPECT_EQ(board.root.numChildren(), 5);
    tile.dispose();
    EXPECT_EQ(board.root.numChildren(), 3);
    EXPECT_TRUE(tile.disposed());
    // Calls after dispose must not bring the sprites back into the tree.
    tile.open();
    tile.goUp();
    EXPECT_EQ(board.root.numChildren(), 3);
}

TEST(DomDeathTest, AValueOutsideTheRangeLeavesTheTileAsItWas)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Board board;
    Dom tile(sheet::art(), board.root, 2, 3, 4);
    // Too high and too low, in either half. The checks inside the loop show that id, values and
    // the 2 + 3 pips are changed together or not at all.
    for (const auto& [n1, n2] : {std::pair{7, 0}, {-1, 3}, {0, 9}}) {
        EXPECT_DEBUG_DEATH(tile.replace(n1, n2, 9, false), "outside 0 to 6");
        EXPECT_EQ(tile.n1, 2);
        EXPECT_EQ(tile.n2, 3);
        EXPECT_EQ(tile.id, 4);
        EXPECT_EQ(tile.pips().size(), 5u);
    }
    Dom hidden(sheet::art(), board.root, 1, 1, 5, true);
    // n1 is a public field, so a bad value can get past the check in replace; open() has to check
    // again and leave the tile closed.
    hidden.n1 = 8;
    EXPECT_DEBUG_DEATH(hidden.open(), "outside 0 to 6");
    EXPECT_FALSE(hidden.opened);
    EXPECT_TRUE(hidden.pips().empty());
}

} // namespace
