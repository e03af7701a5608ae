#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

namespace board {

class Node;

/// One image of the display tree as the view draws it: the node's image rectangle in
/// its own units, the transform from those units to the item's, the region of the
/// atlas it shows, and the opacity it has after every container's.
struct Quad {
    QRectF rect;
    QTransform toItem;
    QRectF region;
    float alpha = 1;
};

/// The board's logical size, fitted into the item as a whole.
inline constexpr QSizeF boardSize(730, 538);

/// Scales the board uniformly to fit an item of this size and centres it.
QTransform fitBoard(QSizeF item);

/// Every visible image of the tree in drawing order, bottom first: a node's own image
/// below its children, children in their stacking order. Fully transparent images are
/// left out, since they would draw nothing.
std::vector<Quad> flatten(const Node& root, const QTransform& toItem);

} // namespace board
