/*
 * Turns one SVG sheet into a pixel atlas and the geometry that goes with it. The text is parsed
 * twice: the whole sheet is measured, while a copy without its markers is painted, so markers give
 * places and scales but leave no pixels. Loading gathers its results in locals and touches the
 * members only after the last check, which is how a refused sheet leaves the former one in use.
 * Lookups then answer in board units, or in atlas pixels once multiplied by the factor.
 */
#include "board/art/BoardArt.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <optional>

namespace board {

namespace {

// Board units on each side of a tile piece, so 4 pixels in a double atlas.
constexpr double tileMargin = 2;

// Each marker's half size is taken in whole units, as the slots were laid out.
double half(double size) { return std::floor(size / 2); }

struct Stripped {
    QByteArray svg;
    /// The width each marker declares before its transform, which gives its scale.
    QHash<QString, double> declaredWidths;
};

/// The sheet without its markers. Empty when the text is not well-formed XML or
/// declares a DTD, whose entities could blow a small file up beyond any bound.
std::optional<Stripped> stripMarkers(const QByteArray& svg)
{
    Stripped out;
    QXmlStreamReader reader(svg);
    // Names and namespace declarations are copied as written.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&out.svg);
    // Depth inside a marker, 0 while copying. A marker holding one path runs 1, 2, 1, 0, so its
    // own end tag is swallowed too and the writer's tags stay balanced.
    int skipping = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            if (skipping > 0) {
                ++skipping;
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString id = attributes.value(QLatin1StringView("id")).toString();
            if (BoardArt::markerNames().contains(id)) {
                // A missing width, or one with a unit such as "40px", reads as 0, and loadData
                // refuses the sheet for it. A marker nested in another never gets here and is
                // refused the same way.
                out.declaredWidths.insert(id, attributes.value(QLatin1StringView("width")).toDouble());
                skipping = 1;
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (skipping > 0)
                --skipping;
            else
                writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (skipping == 0)
                writer.writeCharacters(reader.text().toString());
            break;
        // Comments and the XML declaration are dropped. The writer puts out UTF-8, which XML
        // assumes when nothing is declared.
        default:
            break;
        }
    }
    // The reader is also at its end after an error, so only this test tells a broken sheet from a
    // finished one.
    if (reader.hasError())
        return std::nullopt;
    return out;
}

// The renderer measures an element with its own transform but without its parents'.
QRectF sheetBounds(const QSvgRenderer& renderer, const QString& id)
{
    // For a rotated element this is the upright box around its turned corners.
    return renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
}

} // namespace

const QStringList& BoardArt::pieceNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("background_mc"), QStringLiteral("logo2_mc"),
            QStringLiteral("exit2_mc"), QStringLiteral("exit3_mc"), QStringLiteral("panel_mc"),
            QStringLiteral("arrow_mc"), QStringLiteral("dom_mc"), QStringLiteral("cover_mc"),
            QStringLiteral("shadow_mc"), QStringLiteral("dot_mc"), QStringLiteral("whitedot_mc"),
            QStringLiteral("ghost_mc"), QStringLiteral("spark_mc"), QStringLiteral("ember_mc")};
        for (int n = 1; n <= badgeCount; ++n)
            list.append(QStringLiteral("b%1_mc").arg(n));
        return list;
    }();
    return names;
}

const QStringList& BoardArt::markerNames()
{
    // No name may stand in both lists: its drawing would be stripped while its region still
    // pointed at the empty place.
    static const QStringList names{QStringLiteral("d1_mc"), QStringLiteral("d2_mc"), QStringLiteral("o1_mc"),
        QStringLiteral("o2_mc"), QStringLiteral("logo_mc"), QStringLiteral("exit_mc"),
        QStringLiteral("counter_mc"), QStringLiteral("panel1_mc"), QStringLiteral("panel2_mc"),
        QStringLiteral("start_mc")};
    return names;
}

QMarginsF BoardArt::cutMargin(const QString& piece)
{
    static const QHash<QString, QMarginsF> margins = [] {
        QHash<QString, QMarginsF> table;
        const QMarginsF tile(tileMargin, tileMargin, tileMargin, tileMargin);
        for (const char* name :
            {"dom_mc", "cover_mc", "shadow_mc", "dot_mc", "whitedot_mc", "ghost_mc", "spark_mc", "ember_mc"})
            table.insert(QString::fromLatin1(name), tile);
        // The order is left, top, right, bottom, so the extra room is mostly to the right and
        // below.
        table.insert(QStringLiteral("logo2_mc"), {1, 1, 8, 8});
        table.insert(QStringLiteral("arrow_mc"), {0, 0, 4, 4});
        for (int n = 1; n <= badgeCount; ++n)
            table.insert(
                QStringLiteral("b%1_mc").arg(n), {badgeMargin, badgeMargin, badgeMargin, badgeMargin});
        return table;
    }();
    return margins.value(piece);
}

bool BoardArt::load(const QString& path, int factor)
{
    QFile file(path);
    // The size is tested first so that an oversized file is never read into memory. A missing file
    // has size 0 and fails at open instead.
    if (file.size() > maxSheetBytes || !file.open(QIODevice::ReadOnly))
        return false;
    return loadData(file.readAll(), factor);
}

bool BoardArt::loadData(const QByteArray& svg, int factor)
{
    // Factor 0 is kept for "nothing loaded", which loaded() tests.
    if (factor != 1 && factor != 2)
        return false;
    const auto stripped = stripMarkers(svg);
    if (!stripped)
        return false;
    QSvgRenderer whole(svg);
    QSvgRenderer drawn(stripped->svg);
    if (!whole.isValid() || !drawn.isValid())
        return false;
    const QSizeF sheet = whole.viewBoxF().size();
    // At the largest side and factor 2 the atlas is 8192 pixels square, 256 MiB at 4 bytes a
    // pixel.
    if (sheet.isEmpty() || sheet.width() > maxSheetSide || sheet.height() > maxSheetSide)
        return false;

    QHash<QString, QRectF> pieces;
    for (const QString& name : pieceNames()) {
        if (!whole.elementExists(name))
            return false;
        pieces.insert(name, sheetBounds(whole, name));
    }
    QHash<QString, Marker> markers;
    for (const QString& name : markerNames()) {
        const double declared = stripped->declaredWidths.value(name);
        if (!whole.elementExists(name) || declared <= 0)
            return false;
        const QRectF rect = sheetBounds(whole, name);
        // A marker declared 40 wide that measures 30 on the sheet has scale 0.75.
        markers.insert(name, {rect, rect.width() / declared});
    }

    // Rounded up to keep a last partial pixel: 100.3 units at factor 2 need 201 pixels.
    QImage atlas(QSize(std::ceil(sheet.width() * factor), std::ceil(sheet.height() * factor)),
        QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory.
    atlas.fill(Qt::transparent);
    {
        // The painter must be gone before the atlas is moved from.
        QPainter painter(&atlas);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn to the exact scaled size, not the rounded one, or region() would drift from the
        // pixels.
        drawn.render(&painter, QRectF(QPointF(), sheet * factor));
    }

    factor_ = factor;
    size_ = sheet;
    atlas_ = std::move(atlas);
    pieces_ = std::move(pieces);
    markers_ = std::move(markers);
    // Must come last: it reads the pieces, markers and factor just stored.
    metrics_ = measure();
    return true;
}

QRectF BoardArt::region(const QString& piece, QMarginsF margin) const
{
    const auto it = pieces_.constFind(piece);
    if (it == pieces_.constEnd())
        return {};
    // Widened before scaling: x 10, width 20 and margin 2 at factor 2 give x 16, width 48.
    const QRectF widened = it->marginsAdded(margin);
    return {widened.topLeft() * factor_, widened.size() * factor_};
}

QRectF BoardArt::badgeRegion(int number) const
{
    if (number < 1 || number > badgeCount)
        return {};
    const QString piece = QStringLiteral("b%1_mc").arg(number);
    return region(piece, cutMargin(piece));
}

Metrics BoardArt::measure() const
{
    // loadData has found every name used here, so no lookup falls back to a default.
    const QRectF d1 = markers_.value(QStringLiteral("d1_mc")).rect;
    const QRectF d2 = markers_.value(QStringLiteral("d2_mc")).rect;
    const QRectF o1 = markers_.value(QStringLiteral("o1_mc")).rect;
    const QRectF o2 = markers_.value(QStringLiteral("o2_mc")).rect;
    const QRectF panel1 = markers_.value(QStringLiteral("panel1_mc")).rect;
    const QRectF panel2 = markers_.value(QStringLiteral("panel2_mc")).rect;
    const QPointF start = markers_.value(QStringLiteral("start_mc")).rect.center();

    Metrics m;
    m.domw = d1.width() + 1;
    m.domh = d1.height() + 1;
    // A slot at x 10 and 25 wide has its centre at 22, not 22.5.
    m.domx1 = o1.x() + half(o1.width());
    m.domy1 = o1.y() + half(o1.height());
    m.domx2 = d1.x() + half(d1.width());
    m.domy2 = d1.y() + half(d1.height());
    // Left edge to left edge, less 3: slots at 100 and 143 give a step of 40.
    m.domd1 = o2.x() - o1.x() - 3;
    m.domd2 = d2.x() - d1.x() - 3;
    // Crossed on purpose: the slots' boxes are half a laid tile, drawn at the other
    // hand's scale.
    m.doms1 = markers_.value(QStringLiteral("d1_mc")).scale;
    m.doms2 = markers_.value(QStringLiteral("o1_mc")).scale;
    m.floatX1 = start.x();
    m.floatY1 = start.y();
    m.floatX0 = m.floatX1;
    m.floatY0 = m.floatY1;
    m.floatX2 = m.floatX1 + 20;
    m.floatY2 = m.floatY1 - 40;
    m.floatWidth1 = pieces_.value(QStringLiteral("background_mc")).width() - 50;
    // The opponent's panel height enters these two divided by the factor, unlike every
    // other size, so a double atlas leaves the field half that panel more room.
    m.floatHeight1 = panel2.y() - panel1.y() - panel1.height() / factor_ - 60;
    m.floatWidth2 = m.floatWidth1 - 80;
    // The panel height cancels out, leaving panel2.y - panel1.y + 10 at either factor. With tops 0
    // and 480 and height 80, floatHeight1 is 340 or 380, but this is 490 both times.
    m.floatHeight2 = m.floatHeight1 + panel1.height() / factor_ + 70;
    m.panel2y = panel2.y();
    // Gives the arrow's top, centred on the panel: top 480, height 100 and arrow height 30 give
    // 515.
    m.arrowY1 = panel2.y() + panel2.height() / 2 - pieces_.value(QStringLiteral("arrow_mc")).height() / 2;
    // The lower line keeps the whole arrow on the board: its bottom, not its top, lies
    // 10 above the panel's bottom edge, which is the board's own.
    m.arrowY2 = panel2.y() + panel2.height() - 10 - pieces_.value(QStringLiteral("arrow_mc")).height();
    return m;
}

} // namespace board
