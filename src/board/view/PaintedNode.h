#pragma once

#include "board/view/Quads.h"

#include <QImage>
#include <QSGRenderNode>

class QQuickWindow;

namespace board {

/// The whole board painted by the software renderer, which draws no geometry of its
/// own material: one node that paints the quads from a shared copy of the atlas.
class PaintedNode : public QSGRenderNode {
public:
    PaintedNode(QQuickWindow* window, qint64 atlasKey);

    bool hasAtlas(qint64 atlasKey) const { return atlasKey_ == atlasKey; }
    void setContent(const QImage& atlas, qint64 atlasKey, std::vector<Quad> quads, QRectF bounds);

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }

private:
    QQuickWindow* window_;
    QImage atlas_;
    qint64 atlasKey_;
    std::vector<Quad> quads_;
    QRectF bounds_;
};

} // namespace board
