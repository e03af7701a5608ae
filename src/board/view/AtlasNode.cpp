/*
 * Draws the board in Qt's scene graph as one indexed triangle list that samples a single texture.
 * The node owns the texture and lends it to its material; setting the texture or the quads marks
 * that part dirty so that the renderer picks it up. The matrix and the item's opacity reach the
 * shader as uniforms, while each vertex carries its own alpha.
 */
#include "board/view/AtlasNode.h"

#include <QSGMaterialShader>
#include <QSGTexture>

#include <cstring>

namespace board {

namespace {

// Written straight into the geometry's buffer, so the fields must match vertexLayout in order,
// count and type: 2 + 2 + 1 floats.
struct Vertex {
    float x, y;
    float u, v;
    float alpha;
};

const QSGGeometry::AttributeSet& vertexLayout()
{
    // Static, since the geometry keeps a reference to the set, and the set a pointer to this
    // array.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(
            0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(
            1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(
            2, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet layout = {3, sizeof(Vertex), attributes};
    return layout;
}

constexpr int cornersPerQuad = 4;
constexpr int indicesPerQuad = 6;

class AtlasShader : public QSGMaterialShader {
public:
    AtlasShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/Tesselo/Board/shaders/atlas.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/qt/qml/Tesselo/Board/shaders/atlas.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        QByteArray* buffer = state.uniformData();
        // A 4 by 4 matrix of 4-byte floats; the opacity follows directly, and the shaders' uniform
        // block must agree.
        constexpr int matrixBytes = 64;
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buffer->data(), matrix.constData(), matrixBytes);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(buffer->data() + matrixBytes, &opacity, sizeof opacity);
            changed = true;
        }
        return changed;
    }

    void updateSampledImage(
        RenderState& state, int, QSGTexture** texture, QSGMaterial* now, QSGMaterial*) override
    {
        auto* material = static_cast<AtlasMaterial*>(now);
        // Queues an upload still pending, so that the image is there when the draw samples it.
        if (material->texture)
            material->texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = material->texture;
    }
};

} // namespace

AtlasMaterial::AtlasMaterial() { setFlag(Blending); }

QSGMaterialType* AtlasMaterial::type() const
{
    // The address of this one object tells the renderer which materials can share a shader.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* AtlasMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new AtlasShader;
}

int AtlasMaterial::compare(const QSGMaterial* other) const
{
    const auto* that = static_cast<const AtlasMaterial*>(other);
    return texture == that->texture ? 0 : (texture < that->texture ? -1 : 1);
}

AtlasNode::AtlasNode()
    : geometry_(vertexLayout(), 0, 0, QSGGeometry::UnsignedIntType)
{
    geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
    // Geometry and material are members and no ownership flag is set, so the base class does not
    // delete them.
    setGeometry(&geometry_);
    setMaterial(&material_);
}

AtlasNode::~AtlasNode() = default;

void AtlasNode::setTexture(std::unique_ptr<QSGTexture> texture, qint64 atlasKey)
{
    texture_ = std::move(texture);
    atlasKey_ = atlasKey;
    // The assignment above destroyed the former texture, so the material must not keep its old
    // pointer.
    material_.texture = texture_.get();
    markDirty(DirtyMaterial);
}

void AtlasNode::setQuads(const std::vector<Quad>& quads, QSizeF atlasSize)
{
    geometry_.allocate(int(quads.size()) * cornersPerQuad, int(quads.size()) * indicesPerQuad);
    auto* vertex = static_cast<Vertex*>(geometry_.vertexData());
    quint32* index = geometry_.indexDataAsUInt();
    quint32 first = 0;
    for (const Quad& quad : quads) {
        const QRectF& r = quad.rect;
        const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
        // Pixels become fractions of the atlas: a region from 256 to 512 in a width of 1024 runs
        // from 0.25 to 0.5.
        const double left = quad.region.left() / atlasSize.width();
        const double right = quad.region.right() / atlasSize.width();
        const double top = quad.region.top() / atlasSize.height();
        const double bottom = quad.region.bottom() / atlasSize.height();
        const QPointF texels[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        for (int c = 0; c < cornersPerQuad; ++c) {
            const QPointF at = quad.toItem.map(corners[c]);
            *vertex++
                = {float(at.x()), float(at.y()), float(texels[c].x()), float(texels[c].y()), quad.alpha};
        }
        // Corners 1 and 2 are the diagonal both triangles share; the second quad gets 4, 5, 6, 6,
        // 5, 7.
        for (const quint32 corner : {0u, 1u, 2u, 2u, 1u, 3u})
            *index++ = first + corner;
        first += cornersPerQuad;
    }
    markDirty(DirtyGeometry);
}

} // namespace board
