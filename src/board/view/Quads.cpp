/*
 * Computes the transform that fits the board into an item, and walks the display tree depth first,
 * passing transform and opacity down, to list its images as quads.
 */
#include "board/view/Quads.h"

#include "board/sprites/Node.h"

#include <algorithm>

namespace board {

QTransform fitBoard(QSizeF item)
{
    const double scale = std::min(item.width() / boardSize.width(), item.height() / boardSize.height());
    if (scale <= 0)
        return QTransform::fromScale(0, 0);
    // The translation comes before the scale, so its offsets are in item units. An item of 1460 x
    // 1200 gives scale 2, a board of 1460 x 1076 and offsets 0 and 62.
    QTransform fit;
    fit.translate(
        (item.width() - boardSize.width() * scale) / 2, (item.height() - boardSize.height() * scale) / 2);
    fit.scale(scale, scale);
    return fit;
}

namespace {

void collect(const Node& node, const QTransform& toItem, double alpha, std::vector<Quad>& out)
{
    if (!node.visible())
        return;
    const QTransform here = node.transform() * toItem;
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25, and zero drops the whole
    // subtree.
    alpha *= node.alpha();
    if (alpha <= 0)
        return;
    if (node.hasImage())
        out.push_back({node.imageRect(), here, node.region(), float(alpha)});
    for (const Node* child : node.children())
        collect(*child, here, alpha, out);
}

} // namespace

std::vector<Quad> flatten(const Node& root, const QTransform& toItem)
{
    std::vector<Quad> out;
    collect(root, toItem, 1, out);
    return out;
}

} // namespace board
