/*
 * Builds and updates a scene graph node that draws one textured rectangle with rounded corners.
 * The node owns its geometry and material; the material owns the texture and carries the box's
 * size and radii. setImage changes the texture, place changes the vertices and the shape, and both
 * mark what they touched as dirty. At render time the shader copies the material's shape and
 * texture to the GPU. A texture has to be set before the node is rendered, as the shader
 * dereferences it.
 */
#include "ui/pictures/picture_node.h"

#include <QQuickWindow>
#include <QSGMaterial>
#include <QSGTexture>

#include <array>
#include <cstring>

namespace sv {
namespace {

struct Material : QSGMaterial {
    std::unique_ptr<QSGTexture> texture;
    /// Width, height, top radius and bottom radius of the box.
    std::array<float, 4> shape = {};

    // The shader finds the corners by the item's own coordinates, which batching would take away.
    Material() { setFlag(Blending | RequiresFullMatrix); }

    // The address of the static is the identity: every material of this type returns the same
    // pointer, which lets the renderer share one shader pipeline among them.
    QSGMaterialType* type() const override {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Two materials are equal only when they are the same object, since each has its own texture
    // and shape. std::less gives unrelated pointers a total order, which a plain < does not
    // promise.
    int compare(const QSGMaterial* other) const override {
        return this == other ? 0 : std::less{}(this, other) ? -1 : 1;
    }
};

struct Shader : QSGMaterialShader {
    Shader() {
        setShaderFileName(VertexStage, ":/qt/qml/Starvale/Ui/pictures/picture.vert.qsb");
        setShaderFileName(FragmentStage, ":/qt/qml/Starvale/Ui/pictures/picture.frag.qsb");
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        char* uniforms = state.uniformData()->data();
        const float opacity = state.opacity();
        // These offsets must match the uniform block of both shaders: the matrix takes bytes 0 to
        // 63, the shape 64 to 79 and the opacity 80 to 83.
        std::memcpy(uniforms, state.combinedMatrix().constData(), 64);
        std::memcpy(uniforms + 64, static_cast<Material*>(material)->shape.data(), 16);
        std::memcpy(uniforms + 80, &opacity, 4);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        *texture = static_cast<Material*>(material)->texture.get();
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* Material::createShader(QSGRendererInterface::RenderMode) const {
    return new Shader;
}

} // namespace

PictureNode::PictureNode() {
    setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4));
    setMaterial(new Material);
    setFlags(OwnsGeometry | OwnsMaterial);
}

void PictureNode::setImage(QQuickWindow& window, const QImage& image) {
    // The key is stored and compared in one step, so an unchanged image costs no new texture.
    if (std::exchange(imageKey_, image.cacheKey()) == image.cacheKey())
        return;
    auto& texture = static_cast<Material*>(material())->texture;
    texture.reset(window.createTextureFromImage(image));
    texture->setFiltering(QSGTexture::Linear);
    markDirty(DirtyMaterial);
}

void PictureNode::place(const QRectF& crop, const QRectF& target, QSizeF box, double topRadius,
                        double bottomRadius) {
    // Only the part of the target inside the box is drawn, and the crop shrinks in proportion.
    // With a full crop, a target from x -50 with width 200 and a box 100 wide, across is 0.005, so
    // the texels start at 0.25 and span 0.5.
    const QRectF shown = target & QRectF({}, box);
    const double across = crop.width() / target.width();
    const double down = crop.height() / target.height();
    const QRectF texels(crop.x() + (shown.x() - target.x()) * across,
                        crop.y() + (shown.y() - target.y()) * down, shown.width() * across,
                        shown.height() * down);
    QSGGeometry::updateTexturedRectGeometry(geometry(), shown, texels);

    // A radius stops at half the shorter side: in a box of 100 by 40, a radius of 30 becomes 20.
    const double roundest = std::min(box.width(), box.height()) / 2;
    static_cast<Material*>(material())->shape = {float(box.width()), float(box.height()),
                                                 float(std::min(topRadius, roundest)),
                                                 float(std::min(bottomRadius, roundest))};
    markDirty(DirtyGeometry | DirtyMaterial);
}

} // namespace sv
