#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace board {

/// What the rest of the board reads off its art, in board units: the size of a laid
/// tile, the slots of both hands, where the field rests and how large it may grow in
/// each mode, and the two lines of the hint arrow.
struct Metrics {
    /// Half the width and half the length of a tile laid in the chain.
    double domw = 0;
    double domh = 0;
    /// Centres of the opponent's first slot and of mine.
    double domx1 = 0;
    double domy1 = 0;
    double domx2 = 0;
    double domy2 = 0;
    /// Steps between the opponent's slots and between mine.
    double domd1 = 0;
    double domd2 = 0;
    /// Tile scales: the opponent's hand, and my hand with the boneyard.
    double doms1 = 0;
    double doms2 = 0;
    /// The field's rest position when the board is set up; a deal moves it.
    double floatX0 = 0;
    double floatY0 = 0;
    /// The field's rest position in a match and in the single game.
    double floatX1 = 0;
    double floatY1 = 0;
    double floatX2 = 0;
    double floatY2 = 0;
    /// The largest size the chain may take on screen, in a match and in the single game.
    double floatWidth1 = 0;
    double floatHeight1 = 0;
    double floatWidth2 = 0;
    double floatHeight2 = 0;
    /// Top of my panel: a finger above it is over the table.
    double panel2y = 0;
    /// The hint arrow's upper and lower lines.
    double arrowY1 = 0;
    double arrowY2 = 0;
};

/// A marker of the art: the box it covers on the board, and the horizontal scale it
/// is drawn at.
struct Marker {
    QRectF rect;
    double scale = 1;
};

/// The board's art sheet: one SVG that holds every piece apart from the others, and
/// markers that only tell places, sizes and scales. Owns the atlas, the whole sheet
/// drawn once at one or two times its size without the markers, and answers where each
/// piece lies in it. Knows nothing of sprites: those cut their images from here.
class BoardArt {
public:
    /// The pieces drawn into the atlas and the markers left out of it.
    static const QStringList& pieceNames();
    static const QStringList& markerNames();
    /// The frame each fixed image is cut with, in board units.
    static QMarginsF cutMargin(const QString& piece);
    /// The counter badges show the numbers 1 to this.
    static constexpr int badgeCount = 14;
    static constexpr double badgeMargin = 10;

    /// Reads the sheet, measures it and draws the atlas at factor 1 or 2. Refuses, and
    /// keeps what it held, a sheet that is not well-formed XML, declares a DTD, or
    /// lacks a piece or a marker.
    bool load(const QString& path, int factor);
    bool loadData(const QByteArray& svg, int factor);

    bool loaded() const { return factor_ != 0; }
    int factor() const { return factor_; }
    const Metrics& metrics() const { return metrics_; }
    const QImage& atlas() const { return atlas_; }
    /// The sheet's size in board units.
    QSizeF size() const { return size_; }

    bool contains(const QString& piece) const { return pieces_.contains(piece); }
    /// Where the piece lies on the sheet, in board units; empty when unknown.
    QRectF bounds(const QString& piece) const { return pieces_.value(piece); }
    /// The piece's region in atlas pixels, widened by margin (board units).
    QRectF region(const QString& piece, QMarginsF margin = {}) const;
    /// The badge of a number from 1 to badgeCount, with its margin; empty otherwise.
    QRectF badgeRegion(int number) const;
    Marker marker(const QString& name) const { return markers_.value(name); }

private:
    static constexpr qint64 maxSheetBytes = 4 * 1024 * 1024;
    static constexpr double maxSheetSide = 4096;

    Metrics measure() const;

    int factor_ = 0;
    QSizeF size_;
    QImage atlas_;
    Metrics metrics_;
    QHash<QString, QRectF> pieces_;
    QHash<QString, Marker> markers_;
};

} // namespace board
