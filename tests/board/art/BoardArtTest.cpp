/*
 * Checks BoardArt, which renders an SVG sheet into an atlas image and reads layout metrics from
 * marker shapes that are not drawn. The first tests load small generated sheets, whose positions
 * are simple enough to work out the expected numbers by hand; the BoardSheet tests load the real
 * sheet once and check its sizes, spacing and room for the hands. Marker rectangles and bounds are
 * in logical units, while atlas regions are in pixels, so the two differ by the factor given at
 * loading.
 */
#include "board/art/BoardArt.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using board::BoardArt;

const QString sheetPath = QStringLiteral(":/board/board.svg");
constexpr double tolerance = 1e-6;

/// A small sheet: every piece a plain square, the markers inside a moved group so that
/// the group's move must be counted, and sizes that do not halve evenly.
QByteArray smallSheet(const QString& extra = {}, const QString& leaveOut = {})
{
    QString svg = QStringLiteral(
        R"x(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="700" viewBox="0 0 900 700">)x");
    int i = 0;
    for (const QString& piece : BoardArt::pieceNames()) {
        if (piece == leaveOut)
            continue;
        // The value closes the width attribute and opens height, so the single placeholder for the
        // width sets both.
        const QString size = piece == QLatin1String("background_mc") ? QStringLiteral("730\" height=\"538")
                                                                     : QStringLiteral("20\" height=\"30");
        // Twenty pieces go in a row, 40 apart, starting at y = 560 below the 538-high background.
        // A third row would end at 680 + 30 = 710, past the sheet's 700, so the layout has room
        // for 40 pieces.
        const double x = piece == QLatin1String("background_mc") ? 0 : 20 + (i % 20) * 40;
        const double y = piece == QLatin1String("background_mc") ? 0 : 560 + (i / 20) * 60;
        svg += QStringLiteral(R"x(<g id="%1"><rect x="%2" y="%3" width="%4" fill="#00ff00"/></g>)x")
                   .arg(piece)
                   .arg(x)
                   .arg(y)
                   .arg(size);
        ++i;
    }
    // Everything in this group lands 10 to the right and 20 down from its own numbers, which the
    // expected values below include.
    svg += QStringLiteral(R"x(<g transform="translate(10 20)">)x");
    const auto marker = [&](const char* id, double x, double y, double w, double h, double scale) {
        if (QString::fromLatin1(id) == leaveOut)
            return;
        svg += QStringLiteral(
            R"x(<rect id="%1" x="0" y="0" width="%2" height="%3" transform="matrix(%4 0 0 %4 %5 %6)" fill="#ff00ff"/>)x")
                   .arg(QString::fromLatin1(id))
                   .arg(w)
                   .arg(h)
                   .arg(scale)
                   .arg(x)
                   .arg(y);
    };
    marker("d1_mc", 6, 432, 56, 116, 0.5);
    marker("d2_mc", 41, 432, 56, 116, 0.5);
    marker("o1_mc", 2, -11, 56, 116, 0.55);
    marker("o2_mc", 34.5, -11, 56, 116, 0.55);
    marker("logo_mc", 290, 90, 150, 40, 1);
    marker("exit_mc", 700, -8, 60, 60, 0.9);
    marker("counter_mc", 560, 340, 60, 60, 1);
    marker("panel1_mc", -10, -20, 730, 80, 1);
    marker("panel2_mc", -10, 406, 730, 112, 1);
    marker("start_mc", 345, 223, 20, 20, 1);
    svg += QStringLiteral("</g>") + extra + QStringLiteral("</svg>");
    return svg.toUtf8();
}

TEST(BoardArt, ReadsTheMetricsOffTheMarkers)
{
    BoardArt art;
    ASSERT_TRUE(art.loadData(smallSheet(), 1));
    // d1_mc and d2_mc give hand 2 its place and hand 1 its scale, and o1_mc and o2_mc the reverse.
    // So o1_mc at (2, -11), moved by the group to (12, 9), places hand 1 once half the box is
    // added.
    const board::Metrics& m = art.metrics();
    // The slot boxes are half-size tiles at the other hand's scale.
    EXPECT_NEAR(m.domw, 29, tolerance);
    EXPECT_NEAR(m.domh, 59, tolerance);
    EXPECT_NEAR(m.doms1, 0.5, tolerance);
    EXPECT_NEAR(m.doms2, 0.55, tolerance);
    // Centres from whole halves: 30.8 x 63.8 gives 15 and 31.
    EXPECT_NEAR(m.domx1, 12 + 15, tolerance);
    EXPECT_NEAR(m.domy1, 9 + 31, tolerance);
    EXPECT_NEAR(m.domx2, 16 + 14, tolerance);
    EXPECT_NEAR(m.domy2, 452 + 29, tolerance);
    // The step between tiles is the distance between the two slots less 3: 34.5 - 2 = 32.5 for
    // hand 1 and 41 - 6 = 35 for hand 2.
    EXPECT_NEAR(m.domd1, 32.5 - 3, tolerance);
    EXPECT_NEAR(m.domd2, 35 - 3, tolerance);
    EXPECT_NEAR(m.floatX1, 365, tolerance);
    EXPECT_NEAR(m.floatY1, 253, tolerance);
    EXPECT_NEAR(m.floatX0, 365, tolerance);
    EXPECT_NEAR(m.floatX2, 385, tolerance);
    EXPECT_NEAR(m.floatY2, 213, tolerance);
    EXPECT_NEAR(m.floatWidth1, 680, tolerance);
    EXPECT_NEAR(m.floatWidth2, 600, tolerance);
    EXPECT_NEAR(m.floatHeight1, 426 - 0 - 80 - 60, tolerance);
    EXPECT_NEAR(m.floatHeight2, m.floatHeight1 + 80 + 70, tolerance);
    EXPECT_NEAR(m.panel2y, 426, tolerance);
    // The arrow is 30 high, so the 15 centres it on the middle of the 112-high panel.
    EXPECT_NEAR(m.arrowY1, 426 + 56 - 15, tolerance);
    EXPECT_NEAR(m.arrowY2, 426 + 112 - 10 - 30, tolerance) << "the whole arrow above the board's bottom";
    EXPECT_NEAR(art.marker(QStringLiteral("exit_mc")).scale, 0.9, tolerance);
    EXPECT_EQ(art.marker(QStringLiteral("exit_mc")).rect.topLeft(), QPointF(710, 12));
}

TEST(BoardArt, FactorTwoDoublesThePixelsButNotTheLogicalSizes)
{
    BoardArt one;
    BoardArt two;
    ASSERT_TRUE(one.loadData(smallSheet(), 1));
    ASSERT_TRUE(two.loadData(smallSheet(), 2));
    EXPECT_EQ(one.atlas().size(), QSize(900, 700));
    EXPECT_EQ(two.atlas().size(), QSize(1800, 1400));
    for (const QString& piece : BoardArt::pieceNames()) {
        const QMarginsF margin = BoardArt::cutMargin(piece);
        EXPECT_EQ(one.region(piece, margin).size(), two.region(piece, margin).size() / 2)
            << piece.toStdString();
    }
    EXPECT_EQ(two.region(QStringLiteral("dot_mc"), {2, 2, 2, 2}).topLeft(),
        one.region(QStringLiteral("dot_mc"), {2, 2, 2, 2}).topLeft() * 2);
    // Only the opponent panel's height is taken over the factor.
    EXPECT_NEAR(two.metrics().floatHeight1 - one.metrics().floatHeight1, 80.0 / 2, tolerance);
    // floatHeight2 does not follow floatHeight1: at factor 2 the first stays at 436 while the
    // second grows from 286 to 326.
    EXPECT_NEAR(two.metrics().floatHeight2, one.metrics().floatHeight2, tolerance);
    EXPECT_NEAR(two.metrics().domx2, one.metrics().domx2, tolerance);
}

TEST(BoardArt, CutsRegionsWithTheirMargins)
{
    BoardArt art;
    ASSERT_TRUE(art.loadData(smallSheet(), 2));
    // Margins are in logical units, so at factor 2 the badge's 10 on a side become 20 pixels, and
    // the arrow's 4, at the right and bottom only, become 8.
    const QRectF badge = art.region(QStringLiteral("b3_mc"));
    EXPECT_EQ(
        art.badgeRegion(3), QRectF(badge.x() - 20, badge.y() - 20, badge.width() + 40, badge.height() + 40));
    const QRectF arrow = art.region(QStringLiteral("arrow_mc"));
    EXPECT_EQ(art.region(QStringLiteral("arrow_mc"), BoardArt::cutMargin(QStringLiteral("arrow_mc"))),
        QRectF(arrow.x(), arrow.y(), arrow.width() + 8, arrow.height() + 8));
    // Badges are numbered from 1, and a number outside the range gives an empty region, as does an
    // unknown name.
    EXPECT_TRUE(art.badgeRegion(0).isEmpty());
    EXPECT_TRUE(art.badgeRegion(BoardArt::badgeCount + 1).isEmpty());
    EXPECT_TRUE(art.region(QStringLiteral("nothing_mc")).isEmpty());
}

TEST(BoardArt, LeavesTheMarkersOutOfTheAtlas)
{
    BoardArt art;
    ASSERT_TRUE(art.loadData(smallSheet(), 2));
    // start_mc lies on the background; the piece beneath shows instead.
    const QPoint start = (art.marker(QStringLiteral("start_mc")).rect.center() * 2).toPoint();
    EXPECT_EQ(art.atlas().pixelColor(start), QColor(0, 255, 0));
    // exit_mc reaches past the background, where nothing else is drawn.
    const QPoint bare(740 * 2, 30 * 2);
    // exit_mc spans 710 to 764 across and 12 to 66 down, so (740, 30) is inside it and right of
    // the background's edge at 730.
    EXPECT_EQ(art.atlas().pixelColor(bare).alpha(), 0);
}

TEST(BoardArt, RefusesASheetItCannotTrustAndKeepsWhatItHad)
{
    // The entity b expands to 40 letters and is used in the attributes of the rects, so a parser
    // would meet it; even at this small size the document type alone is enough for refusal.
    const QByteArray entities
        = QByteArrayLiteral(
              R"x(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]>)x")
        + smallSheet().replace("<rect ", "<rect data-x=\"&b;\" ");
    const struct {
        const char* what;
        QByteArray svg;
        int factor;
    } refused[] = {
        {"not well-formed", smallSheet().left(400), 1},
        {"a DTD", entities, 1},
        {"a piece missing", smallSheet({}, QStringLiteral("dom_mc")), 1},
        {"a marker missing", smallSheet({}, QStringLiteral("d2_mc")), 1},
        {"factor 3", smallSheet(), 3},
    };
    BoardArt art;
    // A good load comes first so that a failed one has something to lose: loadData must reject a
    // sheet before it replaces the metrics and the factor.
    ASSERT_TRUE(art.loadData(smallSheet(), 1));
    for (const auto& sheet : refused) {
        EXPECT_FALSE(art.loadData(sheet.svg, sheet.factor)) << sheet.what;
        EXPECT_EQ(art.factor(), 1) << sheet.what;
        EXPECT_NEAR(art.metrics().domw, 29, tolerance) << sheet.what;
    }
    EXPECT_FALSE(BoardArt().load(QStringLiteral(":/board/none.svg"), 1));
}

class BoardSheet : public ::testing::Test {
protected:
    // The sheet is loaded once, at factor 2, and shared by the suite, so its tests may only read
    // from art.
    static void SetUpTestSuite()
    {
        art = new BoardArt;
        ASSERT_TRUE(art->load(sheetPath, 2));
    }
    static void TearDownTestSuite()
    {
        delete art;
        art = nullptr;
    }
    static QSizeF logical(const QString& piece) { return art->bounds(piece).size(); }

    static BoardArt* art;
};

BoardArt* BoardSheet::art = nullptr;

TEST_F(BoardSheet, HoldsEveryPieceAtTheSizeTheBoardExpects)
{
    const struct {
        const char* piece;
        QSizeF size;
    } sizes[] = {
        {"background_mc", {730, 538}},
        {"dom_mc", {56, 116}},
        {"cover_mc", {56, 116}},
        {"panel_mc", {730, 112}},
    };
    for (const auto& expected : sizes) {
        const QSizeF size = logical(QString::fromLatin1(expected.piece));
        EXPECT_NEAR(size.width(), expected.size.width(), tolerance) << expected.piece;
        EXPECT_NEAR(size.height(), expected.size.height(), tolerance) << expected.piece;
    }
    EXPECT_EQ(logical(QStringLiteral("exit2_mc")), logical(QStringLiteral("exit3_mc")));
    for (int n = 2; n <= BoardArt::badgeCount; ++n)
        EXPECT_EQ(logical(QStringLiteral("b%1_mc").arg(n)), logical(QStringLiteral("b1_mc"))) << n;
    // The preview and the shadow reach around a tile, the pip fits the spacing of 15.
    EXPECT_GE(logical(QStringLiteral("ghost_mc")).width(), 56);
    EXPECT_GE(logical(QStringLiteral("shadow_mc")).height(), 116);
    EXPECT_LT(logical(QStringLiteral("dot_mc")).width(), 15);
    // Centred images need pieces centred on their own middle.
    for (const char* centred :
        {"dom_mc", "cover_mc", "shadow_mc", "ghost_mc", "dot_mc", "spark_mc", "ember_mc"}) {
        const QRectF box = art->bounds(QString::fromLatin1(centred));
        // The centre must fall on whole coordinates: a 56-wide tile at x = 10 has it at 38, but at
        // 10.5 it would be 38.5 and fail.
        EXPECT_NEAR(box.center().x() - std::round(box.center().x()), 0, tolerance) << centred;
        EXPECT_NEAR(box.center().y() - std::round(box.center().y()), 0, tolerance) << centred;
    }
}

TEST_F(BoardSheet, LaysItsPiecesApartWithinTheSheet)
{
    const QRectF sheet(QPointF(), art->size() * art->factor());
    QList<QPair<QString, QRectF>> cuts;
    for (const QString& piece : BoardArt::pieceNames())
        cuts.append({piece, art->region(piece, BoardArt::cutMargin(piece))});
    // The cuts include their margins, so these must not overlap a neighbour either; edges that
    // merely touch pass, as QRectF does not count that as intersecting.
    for (int i = 0; i < cuts.size(); ++i) {
        EXPECT_TRUE(sheet.contains(cuts[i].second)) << cuts[i].first.toStdString();
        for (int j = i + 1; j < cuts.size(); ++j)
            EXPECT_FALSE(cuts[i].second.intersects(cuts[j].second))
                << cuts[i].first.toStdString() << " and " << cuts[j].first.toStdString();
    }
}

TEST_F(BoardSheet, DrawsNoMarker)
{
    const QImage& atlas = art->atlas();
    for (const QString& name : BoardArt::markerNames()) {
        const QPoint centre = (art->marker(name).rect.center() * art->factor()).toPoint();
        const QColor seen = atlas.pixelColor(centre);
        EXPECT_FALSE(seen.red() > 200 && seen.blue() > 200 && seen.green() < 120) << name.toStdString();
    }
    // A blank atlas would pass the loop above, so a spot on the tile, 40 pixels or 20 units below
    // its centre, must be opaque.
    const QPoint tile
        = (art->bounds(QStringLiteral("dom_mc")).center() * art->factor()).toPoint() + QPoint(0, 40);
    EXPECT_EQ(atlas.pixelColor(tile).alpha(), 255);
}

TEST_F(BoardSheet, FitsTwentyOneTilesInEachHand)
{
    constexpr int tiles = 21;
    constexpr double tileWidth = 56;
    constexpr double tileHeight = 116;
    const board::Metrics& m = art->metrics();
    const QRectF myPanel = art->marker(QStringLiteral("panel2_mc")).rect;
    const QRectF opPanel = art->marker(QStringLiteral("panel1_mc")).rect;
    const QRectF exit = art->marker(QStringLiteral("exit_mc")).rect;

    const double myHalf = tileWidth * m.doms2 / 2;
    EXPECT_GE(m.domx2 - myHalf, myPanel.left());
    // Twenty steps lead from the first tile's centre to the last. With the small sheet's numbers
    // the edge would be at 30 + 20 * 32 + 15.4 = 685.4, inside a panel ending at 730.
    EXPECT_LE(m.domx2 + (tiles - 1) * m.domd2 + myHalf, myPanel.right());
    EXPECT_GT(m.domd2, 2 * myHalf) << "neighbours must not overlap";
    EXPECT_GE(m.domy2 - tileHeight * m.doms2 / 2, myPanel.top());
    EXPECT_LE(m.domy2 + tileHeight * m.doms2 / 2, myPanel.bottom());

    const double opHalf = tileWidth * m.doms1 / 2;
    EXPECT_GE(m.domx1 - opHalf, opPanel.left());
    // The upper hand shares its strip with the exit marker, so whichever comes first, that marker
    // or the panel's end, is the limit.
    EXPECT_LE(m.domx1 + (tiles - 1) * m.domd1 + opHalf, std::min(exit.left(), opPanel.right()));
    EXPECT_GT(m.domd1, 2 * opHalf);
    EXPECT_GE(m.domy1 - tileHeight * m.doms1 / 2, opPanel.top());
    EXPECT_LE(m.domy1 + tileHeight * m.doms1 / 2, opPanel.bottom());
    EXPECT_NEAR(opPanel.height(), 80, tolerance);
    EXPECT_NEAR(myPanel.height(), 112, tolerance);
}

} // namespace
