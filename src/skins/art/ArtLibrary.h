#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>

/// The client's art: SVG pieces, one per name, drawn at the size in which they are
/// shown. A stretchable piece is redrawn at the asked size with its rectangles widened
/// and heightened, so its rounded corners keep their shape; a fixed piece scales
/// uniformly. Pieces are read when first asked for and drawings are cached.
class ArtLibrary {
public:
    /// Pieces are read from folder (a resource path such as ":/art") as NAME.svg.
    explicit ArtLibrary(QString folder);

    bool contains(const QString& name) const;
    /// The natural size of a piece in pixels at a 1280x720 screen; empty when unknown.
    QSizeF naturalSize(const QString& name) const;
    bool stretchable(const QString& name) const;

    /// Draws a piece into pixels. For a stretchable piece, layout is the size it is
    /// laid out at, in the piece's own units; pixels is the size of the image. A fixed
    /// piece keeps its proportions and is centred. A null image for an unknown piece.
    QImage draw(const QString& name, QSizeF layout, QSize pixels) const;

    /// The SVG of a stretchable piece laid out at size (exposed for tests).
    static QByteArray stretch(const QByteArray& svg, QSizeF natural, QSizeF size);

private:
    struct Piece {
        QByteArray svg;
        QSizeF natural;
        bool stretchable = false;
    };
    const Piece* piece(const QString& name) const;

    QString folder_;
    mutable QHash<QString, Piece> pieces_;
    mutable QCache<QString, QImage> drawn_{64 * 1024 * 1024 / 4};
};
