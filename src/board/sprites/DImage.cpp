/*
 * Gives a region of the atlas its logical size and anchor: the constructor, setRegion and
 * setAnchor all end in apply, which sets scale and offset together.
 */
#include "board/sprites/DImage.h"

#include "board/art/BoardArt.h"

namespace board {

DImage::DImage(QRectF region, int factor, Anchor anchor)
    : factor_(factor > 0 ? factor : 1)
    , anchor_(anchor)
{
    apply(region);
}

std::unique_ptr<DImage> DImage::cut(const BoardArt& art, const QString& piece, Anchor anchor)
{
    return cut(art, piece, BoardArt::cutMargin(piece), anchor);
}

std::unique_ptr<DImage> DImage::cut(
    const BoardArt& art, const QString& piece, QMarginsF margin, Anchor anchor)
{
    return std::make_unique<DImage>(art.region(piece, margin), art.factor(), anchor);
}

void DImage::setRegion(QRectF region) { apply(region); }

void DImage::setAnchor(Anchor anchor)
{
    anchor_ = anchor;
    apply(region());
}

void DImage::apply(QRectF region)
{
    // With factor 2, a centred region of 80 by 40 gets subScale 0.5 and offset (-20, -10), putting
    // the node's origin on its middle.
    const double subScale = 1.0 / factor_;
    const QPointF offset = anchor_ == Anchor::Centre
        ? QPointF(-region.width() * subScale / 2, -region.height() * subScale / 2)
        : QPointF();
    setImage(region, subScale, offset);
}

void DImage::setWidth(double pixels)
{
    // An empty region would mean dividing by zero, so the scale then stays as it was.
    if (region().width() > 0)
        setScale(pixels / region().width(), scaleY());
}

void DImage::setHeight(double pixels)
{
    if (region().height() > 0)
        setScale(scaleX(), pixels / region().height());
}

} // namespace board
