/*
 * Paints the board in the software renderer: setContent stores the atlas, its key and the quads
 * and marks the node dirty, and render draws them in list order, so later quads cover earlier
 * ones.
 */
#include "board/view/PaintedNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace board {

PaintedNode::PaintedNode(QQuickWindow* window, qint64 atlasKey)
    : window_(window)
    , atlasKey_(atlasKey)
{ }

void PaintedNode::setContent(const QImage& atlas, qint64 atlasKey, std::vector<Quad> quads, QRectF bounds)
{
    atlas_ = atlas;
    atlasKey_ = atlasKey;
    quads_ = std::move(quads);
    bounds_ = bounds;
    markDirty(DirtyMaterial);
}

void PaintedNode::render(const RenderState* state)
{
    QSGRendererInterface* renderer = window_->rendererInterface();
    auto* painter
        = static_cast<QPainter*>(renderer->getResource(window_, QSGRendererInterface::PainterResource));
    // Until setContent has given an image the atlas is null, and nothing is painted.
    if (!painter || atlas_.isNull())
        return;
    // The clip must be set before the transform, which it would otherwise follow.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    const QTransform base = matrix()->toTransform();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Quad& quad : quads_) {
        // setTransform replaces the painter's transform, so the node's matrix is multiplied in for
        // each quad. The left factor applies first: quad units to item, then the node's matrix.
        painter->setTransform(quad.toItem * base);
        painter->setOpacity(inheritedOpacity() * quad.alpha);
        painter->drawImage(quad.rect, atlas_, quad.region);
    }
}

} // namespace board
