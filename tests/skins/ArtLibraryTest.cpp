/*
 * Checks how SVG pieces are stretched, drawn and refused. Stretching rewrites the document's text,
 * so those tests parse the result and compare attributes. Drawing goes through a library that
 * finds pieces by file name in a folder, here a temporary one that put fills.
 */
#include "skins/art/ArtLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The data-stretch mark is what makes a piece stretchable. This one holds each kind of content: a
// full-size rectangle, an ellipse and a group anchored to the right.
const QByteArray button
    = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="100" height="40" viewBox="0 0 100 40" data-stretch="rects">
  <rect x="0" y="0" width="100" height="40" rx="16" fill="#FF8A1E"/>
  <ellipse cx="10" cy="8" rx="5" ry="2"/>
  <g data-anchor="right"><rect x="90" y="10" width="6" height="6"/></g>
</svg>)";

const QByteArray square
    = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="10" height="10" viewBox="0 0 10 10">
  <rect x="0" y="0" width="10" height="10" fill="#FF0000"/>
</svg>)";

struct Art : ::testing::Test {
    // The folder is declared before the library because members are made in order and the library
    // needs its path.
    QTemporaryDir dir;
    ArtLibrary library{dir.path()};

    void put(const QString& name, const QByteArray& svg)
    {
        QFile file(dir.filePath(name + ".svg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg);
    }

    // Attributes of the elements of a document, in order.
    static std::vector<QXmlStreamAttributes> elements(const QByteArray& svg)
    {
        std::vector<QXmlStreamAttributes> all;
        QXmlStreamReader reader(svg);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                all.push_back(reader.attributes());
        }
        return all;
    }
};

TEST_F(Art, StretchGrowsRectanglesAndMovesAnchoredGroups)
{
    const QByteArray stretched = ArtLibrary::stretch(button, {100, 40}, {250, 60});
    const auto e = elements(stretched);
    // The elements are the svg, the face, the ellipse, the group and the rectangle inside the
    // group.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].value("viewBox"), QLatin1String("0 0 250 60"));
    EXPECT_EQ(e[0].value("width"), QLatin1String("250"));
    EXPECT_EQ(e[1].value("width"), QLatin1String("250"));
    EXPECT_EQ(e[1].value("height"), QLatin1String("60"));
    EXPECT_EQ(e[1].value("rx"), QLatin1String("16")) << "corners keep their radius";
    EXPECT_EQ(e[2].value("cx"), QLatin1String("10")) << "a glint stays where it is";
    // The width grows from 100 to 250, so the group moves by 150; it is not anchored downwards, so
    // the height adds nothing.
    EXPECT_EQ(e[3].value("transform"), QLatin1String("translate(150 0)"));
    EXPECT_EQ(e[4].value("width"), QLatin1String("6")) << "an anchored group moves, it does not stretch";
}

TEST_F(Art, ShrinkingNeverGivesNegativeSizes)
{
    // The piece loses 90 in width and 30 in height. The small 6 by 6 rectangle would go below zero
    // if it took part in that, so it keeps its size.
    const auto e = elements(ArtLibrary::stretch(button, {100, 40}, {10, 10}));
    EXPECT_EQ(e[1].value("width"), QLatin1String("10"));
    EXPECT_EQ(e[4].value("height"), QLatin1String("6"));
}

TEST_F(Art, PiecesAreDrawnAtTheAskedResolution)
{
    put("MCButton", button);
    put("MCSquare", square);
    EXPECT_TRUE(library.stretchable("MCButton"));
    EXPECT_FALSE(library.stretchable("MCSquare"));
    EXPECT_EQ(library.naturalSize("MCSquare"), QSizeF(10, 10));

    // The piece is laid out at 250 by 60 and drawn with two pixels to a unit. Pixel 480 is unit
    // 240, which the unstretched width of 100 would not reach.
    const QImage wide = library.draw("MCButton", {250, 60}, {500, 120});
    ASSERT_EQ(wide.size(), QSize(500, 120));
    EXPECT_GT(qAlpha(wide.pixel(480, 60)), 200) << "the face reaches the far end";

    // A fixed piece keeps its proportions inside a wider image.
    const QImage fixed = library.draw("MCSquare", {}, {40, 20});
    // The 10 by 10 piece fills a 20 by 20 square of the image, so column 2 stays clear while
    // column 20 is covered.
    EXPECT_EQ(qAlpha(fixed.pixel(2, 10)), 0);
    EXPECT_GT(qAlpha(fixed.pixel(20, 10)), 200);
}

TEST_F(Art, UnknownBrokenOrHostileFilesDrawNothing)
{
    put("MCBroken", "<svg width='10' height='10'");
    // The svg element here is well formed and uses no entity; the declaration in front of it is
    // enough for a refusal.
    put("MCEntities", R"(<!DOCTYPE svg [<!ENTITY a "aaaa">]><svg width="10" height="10"/>)");
    for (const char* name : {"MCMissing", "MCBroken", "MCEntities"}) {
        EXPECT_FALSE(library.contains(name)) << name;
        EXPECT_TRUE(library.draw(name, {}, {10, 10}).isNull()) << name;
    }
    put("MCSquare", square);
    EXPECT_TRUE(library.draw("MCSquare", {}, {100000, 10}).isNull()) << "absurd sizes are refused";
}

} // namespace
