#pragma once

#include "board/view/Quads.h"

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>

#include <memory>

class QSGTexture;

namespace board {

/// The atlas as a texture, with a per-vertex opacity. It does not own the texture.
class AtlasMaterial : public QSGMaterial {
public:
    AtlasMaterial();
    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    QSGTexture* texture = nullptr;
};

/// The whole board as one geometry of textured quads, drawn in one call on a graphics
/// back end. It owns the atlas texture and the vertices; the item fills both while the
/// scene graph syncs, and the texture goes with the node when the scene graph does.
class AtlasNode : public QSGGeometryNode {
public:
    AtlasNode();
    ~AtlasNode() override;

    /// Takes over a texture made from the atlas with this cache key.
    void setTexture(std::unique_ptr<QSGTexture> texture, qint64 atlasKey);
    bool hasTexture(qint64 atlasKey) const { return texture_ && atlasKey_ == atlasKey; }
    /// The quads' corners and their places in an atlas of this size.
    void setQuads(const std::vector<Quad>& quads, QSizeF atlasSize);

private:
    QSGGeometry geometry_;
    AtlasMaterial material_;
    std::unique_ptr<QSGTexture> texture_;
    qint64 atlasKey_ = 0;
};

} // namespace board
