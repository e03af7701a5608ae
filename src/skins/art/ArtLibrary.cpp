/*
 * Reads SVG pieces from a folder, checks them once and draws them into images. Every question goes
 * through piece, which loads a name on first use and remembers the result, failures included, so a
 * file that appears or changes later is not noticed. A stretchable piece has its SVG rewritten for
 * the asked layout before it is rendered; a fixed one is rendered as stored. The const methods
 * fill two mutable stores, one of pieces and one of finished drawings.
 */
#include "skins/art/ArtLibrary.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr qint64 maxPieceBytes = 2 * 1024 * 1024;
constexpr int maxSide = 8192;

// The fallback stands for a missing attribute and also for text that is not a plain number: a root
// width of "120px" gives 0, and the piece is refused.
double number(const QXmlStreamAttributes& a, QLatin1StringView name, double fallback = 0)
{
    bool ok = false;
    const double v = a.value(name).toDouble(&ok);
    return ok ? v : fallback;
}

// Ten significant digits hide binary rounding, so 0.1 + 0.2 is written as 0.3.
QString text(double v) { return QString::number(v, 'g', 10); }

} // namespace

ArtLibrary::ArtLibrary(QString folder)
    : folder_(std::move(folder))
{ }

// The pointer leads into the hash, so it holds only until another piece is inserted; the callers
// here use it at once. An entry with an empty svg marks a refused name and is answered with null,
// without reading the file again.
const ArtLibrary::Piece* ArtLibrary::piece(const QString& name) const
{
    if (auto it = pieces_.constFind(name); it != pieces_.constEnd())
        return it->svg.isEmpty() ? nullptr : &*it;
    Piece p;
    QFile file(folder_ + u'/' + name + QStringLiteral(".svg"));
    if (file.size() <= maxPieceBytes && file.open(QIODevice::ReadOnly))
        p.svg = file.readAll();
    // The whole file must be well-formed and declare no DTD, whose entities could blow
    // it up; the root's size is the piece's natural size.
    QXmlStreamReader reader(p.svg);
    bool rootSeen = false;
    while (!p.svg.isEmpty() && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            p.svg.clear();
            break;
        }
        if (token == QXmlStreamReader::StartElement && !rootSeen) {
            rootSeen = true;
            const auto a = reader.attributes();
            p.natural = QSizeF(number(a, QLatin1StringView("width")), number(a, QLatin1StringView("height")));
            p.stretchable = a.value(QLatin1StringView("data-stretch")) == QLatin1String("rects");
        }
    }
    // A parse error ends the loop just as the end of the file does, so it has to be asked for
    // separately.
    if (reader.hasError())
        p.svg.clear();
    if (p.natural.isEmpty())
        p.svg.clear();
    auto it = pieces_.insert(name, p);
    return it->svg.isEmpty() ? nullptr : &*it;
}

bool ArtLibrary::contains(const QString& name) const { return piece(name) != nullptr; }

QSizeF ArtLibrary::naturalSize(const QString& name) const
{
    const Piece* p = piece(name);
    return p ? p->natural : QSizeF();
}

bool ArtLibrary::stretchable(const QString& name) const
{
    const Piece* p = piece(name);
    return p && p->stretchable;
}

// Copies the SVG token by token and adds the growth where it belongs. From a natural size of
// 100x40 to a size of 160x40, dw is 60 and dh is 0: a free rect 90 wide becomes 150 wide, while a
// group anchored right keeps its widths and moves 60 to the right.
QByteArray ArtLibrary::stretch(const QByteArray& svg, QSizeF natural, QSizeF size)
{
    const double dw = size.width() - natural.width();
    const double dh = size.height() - natural.height();
    QByteArray out;
    // Names are copied as written, namespace declarations included.
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&out);
    int depth = 0;
    // The anchors of the groups that hold each open element: (right, bottom).
    std::vector<std::pair<bool, bool>> anchors;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            QXmlStreamAttributes attrs = reader.attributes();
            const QStringView tag = reader.qualifiedName();
            // Elements take over their parent's anchor, so a rect deep inside an anchored group is
            // not stretched either.
            auto anchor = anchors.empty() ? std::pair{false, false} : anchors.back();
            if (depth == 2 && tag == QLatin1String("g")) {
                const QStringView a = attrs.value(QLatin1StringView("data-anchor"));
                anchor = {a.contains(QLatin1String("right")), a.contains(QLatin1String("bottom"))};
            }
            // Rectangles stretch; an anchored group moves as a whole instead.
            const bool stretches = tag == QLatin1String("rect") && !anchor.first && !anchor.second;
            QXmlStreamAttributes rewritten;
            for (const QXmlStreamAttribute& at : attrs) {
                const QStringView n = at.qualifiedName();
                QString value = at.value().toString();
                // The view box must change together with the size, or the renderer would scale the
                // whole drawing and the corners with it.
                if (depth == 1 && (n == QLatin1String("width") || n == QLatin1String("height")))
                    value = text(n == QLatin1String("width") ? size.width() : size.height());
                else if (depth == 1 && n == QLatin1String("viewBox"))
                    value = QStringLiteral("0 0 %1 %2").arg(text(size.width()), text(size.height()));
                else if (stretches && n == QLatin1String("width"))
                    value = text(std::max(0.0, value.toDouble() + dw));
                else if (stretches && n == QLatin1String("height"))
                    value = text(std::max(0.0, value.toDouble() + dh));
                rewritten.append(n.toString(), value);
            }
            // The shift goes in front of a transform the group already has, so it is measured in
            // the root's units: "translate(60 0) scale(2)" moves the group by 60, where the
            // reverse order would move it by 120.
            if (depth == 2 && (anchor.first || anchor.second)) {
                const QString shift = QStringLiteral("translate(%1 %2) ")
                                          .arg(text(anchor.first ? dw : 0), text(anchor.second ? dh : 0));
                bool had = false;
                for (auto& at : rewritten) {
                    if (at.qualifiedName() == QLatin1String("transform")) {
                        at = QXmlStreamAttribute(QStringLiteral("transform"), shift + at.value().toString());
                        had = true;
                    }
                }
                if (!had)
                    rewritten.append(QStringLiteral("transform"), shift.trimmed());
            }
            anchors.push_back(anchor);
            writer.writeStartElement(tag.toString());
            writer.writeAttributes(rewritten);
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
            anchors.pop_back();
            --depth;
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    return out;
}

QImage ArtLibrary::draw(const QString& name, QSizeF layout, QSize pixels) const
{
    const Piece* p = piece(name);
    if (!p || pixels.isEmpty() || pixels.width() > maxSide || pixels.height() > maxSide)
        return {};
    const bool stretched = p->stretchable && !layout.isEmpty();
    const QSizeF drawnSize = stretched ? layout : p->natural;
    // The key holds the size drawn and not the layout asked for, so a fixed piece shares one
    // drawing per pixel size whatever layout comes with it.
    const QString key = QStringLiteral("%1|%2x%3|%4x%5")
                            .arg(name)
                            .arg(drawnSize.width())
                            .arg(drawnSize.height())
                            .arg(pixels.width())
                            .arg(pixels.height());
    if (const QImage* cached = drawn_.object(key))
        return *cached;

    QSvgRenderer renderer(stretched ? stretch(p->svg, p->natural, layout) : p->svg);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 100x50 piece in a 300x100 image is drawn at 200x100, with 50 transparent pixels left
        // on either side.
        QSizeF target = drawnSize.scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        const QPointF at((pixels.width() - target.width()) / 2, (pixels.height() - target.height()) / 2);
        renderer.render(&painter, QRectF(at, target));
    }
    // The cost is the pixel count, at four bytes each, against a limit of 16777216. The cache
    // deletes at once an image that costs more, such as one of 8192x8192, so the local image is
    // returned and not the cached one.
    drawn_.insert(key, new QImage(image), int(image.sizeInBytes() / 4));
    return image;
}
