#pragma once

#include "board/sprites/Node.h"

#include <QMarginsF>
#include <QString>

#include <memory>

namespace board {

class BoardArt;

/// One image of the board: a region of the atlas, shown at 1 / factor so that it
/// keeps the art's logical size whatever resolution the atlas was drawn at. Its width
/// and height are in atlas pixels; its scale multiplies the logical size. It draws
/// either from its top left corner or around its middle.
class DImage : public Node {
public:
    enum class Anchor { TopLeft, Centre };

    DImage(QRectF region, int factor, Anchor anchor = Anchor::TopLeft);
    /// The named piece widened by margin (board units); by default the piece's own cut.
    static std::unique_ptr<DImage> cut(
        const BoardArt& art, const QString& piece, Anchor anchor = Anchor::TopLeft);
    static std::unique_ptr<DImage> cut(
        const BoardArt& art, const QString& piece, QMarginsF margin, Anchor anchor);

    int factor() const { return factor_; }
    /// Shows another region of the atlas, with the same anchor.
    void setRegion(QRectF region);
    void setAnchor(Anchor anchor);

    double width() const { return region().width() * scaleX(); }
    double height() const { return region().height() * scaleY(); }
    void setWidth(double pixels);
    void setHeight(double pixels);

private:
    void apply(QRectF region);

    int factor_;
    Anchor anchor_;
};

} // namespace board
