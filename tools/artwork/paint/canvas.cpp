/*
 * Draws shapes, shading and images into a QImage through canvases that share one QPainter. A shape
 * passes through the warp and then the placement to reach the image. A derived canvas copies the
 * settings but keeps the surface, and each drawing call goes through painter(), which sets clip,
 * transform and mode for that canvas. The image must outlive all of these canvases, since the
 * painter stays open on it until the last one is gone.
 */
#include "paint/canvas.h"

namespace sv::artwork {

struct Canvas::Surface {
    QPainter painter;
    // Holding the list keeps its address from being reused, so painter() can tell by the pointer
    // alone whether the clip has changed.
    std::shared_ptr<const std::vector<Shape>> appliedClips;
};

Canvas::Canvas(QImage& image) : surface(std::make_shared<Surface>()) {
    surface->painter.begin(&image);
    surface->painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

Canvas Canvas::transformed(const QTransform& local) const {
    Canvas result = *this;
    result.placement = local * placement;
    // The bend stays where it was: if local moves by 100 and the warp shifts x from 100 to 110, a
    // local 0 goes to 100, 110 and back to 10. This needs an invertible local.
    if (warp)
        result.warp = [outer = warp, local, back = local.inverted()](QPointF point) {
            return back.map(outer(local.map(point)));
        };
    return result;
}

Canvas Canvas::at(QPointF origin, double degrees, double scale) const {
    return transformed(QTransform::fromTranslate(origin.x(), origin.y()).rotate(degrees).scale(scale, scale));
}

Canvas Canvas::flipped(double side) const {
    return transformed(QTransform::fromScale(side, 1));
}

Canvas Canvas::warped(Warp bend) const {
    Canvas result = *this;
    result.warp = std::move(bend);
    return result;
}

Canvas Canvas::clipped(const Shape& shape) const {
    auto narrower = clips ? *clips : std::vector<Shape>();
    // The clip is fixed in image coordinates here, so turning or warping the canvas later does not
    // move it.
    narrower.push_back(placement.map(bent(shape)));
    Canvas result = *this;
    result.clips = std::make_shared<const std::vector<Shape>>(std::move(narrower));
    return result;
}

Canvas Canvas::glowing() const {
    Canvas result = *this;
    result.mode = QPainter::CompositionMode_Screen;
    return result;
}

void Canvas::fill(const Shape& shape, const QBrush& brush) const {
    painter().fillPath(bent(shape), brush);
}

void Canvas::line(const Shape& shape, const QBrush& brush, double width) const {
    QPainterPathStroker stroker(QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    stroker.setCurveThreshold(0.02);
    painter().fillPath(stroker.createStroke(bent(shape)), brush);
}

void Canvas::line(QPointF from, QPointF to, const QBrush& brush, double width) const {
    Shape shape(from);
    shape.lineTo(to);
    line(shape, brush, width);
}

void Canvas::soft(QPointF centre, double radiusX, double radiusY, const QColor& colour) const {
    QRadialGradient gradient(0, 0, 100);
    // The fade eases in and out: at stop 0.4 the alpha is scaled by 1 - 0.16 * 2.2 = 0.648.
    for (const double stop : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0})
        gradient.setColorAt(stop, faded(colour, colour.alphaF() * (1 - stop * stop * (3 - 2 * stop))));
    // Only the centre is bent, so the spot itself stays an ellipse.
    const QPointF middle = warp ? warp(centre) : centre;
    warped({})
        .at(middle)
        .transformed(QTransform::fromScale(radiusX / 100, radiusY / 100))
        .fill(disc({}, 100), gradient);
}

void Canvas::solid(const Shape& shape, const QColor& colour, double depth) const {
    solid(shape, colour, shaded(colour, 0.55), depth);
}

void Canvas::solid(const Shape& shape, const QColor& colour, const QColor& shadow, double depth) const {
    fill(shape, shadow);
    // The form below is already bent, so the warp is dropped here or it would be applied twice.
    const Canvas inside = clipped(shape).warped({});
    const Shape form = bent(shape);
    // Mirroring makes the determinant negative; turning the x shift around keeps the light on the
    // same side of the image.
    const QPointF towardsLight(placement.determinant() < 0 ? depth : -depth, -depth * 0.25);
    // Each copy adds 28% of the colour and shifts further, so the far side gets fewer layers and
    // stays in shadow. Where all eight overlap, 0.72 to the power of 8, about 7%, of the shadow
    // remains.
    for (const double reach : {0.3, 0.55, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5})
        inside.fill(form.translated(towardsLight * reach), faded(colour, 0.28));
    for (const double reach : {2.0, 2.4, 2.8})
        inside.fill(form.translated(towardsLight * reach), faded(lit(colour, 0.3), 0.08));
    line(shape, faded(shaded(shadow, 0.6), 0.75), std::min(1.7, depth * 0.25));
}

void Canvas::sparkle(QPointF centre, double radius, const QColor& colour) const {
    soft(centre, radius * 0.8, radius * 0.8, faded(colour, colour.alphaF() * 0.5));
    fill(star(centre, radius, 4, 0.14), faded(lit(colour, 0.7), colour.alphaF()));
}

void Canvas::image(const QRectF& target, const QImage& picture, double opacity) const {
    QPainter& active = painter();
    active.setOpacity(opacity);
    active.setRenderHint(QPainter::Antialiasing, false);
    active.drawImage(target, picture);
    // painter() does not reset opacity or hints, so they are put back here for the canvases that
    // share it.
    active.setRenderHint(QPainter::Antialiasing);
    active.setOpacity(1);
}

QPointF Canvas::toImage(QPointF point) const {
    return placement.map(warp ? warp(point) : point);
}

Shape Canvas::bent(Shape shape) const {
    // Only the stored points move, control points included, so a straight line between two of them
    // stays straight.
    for (int i = 0; warp && i < shape.elementCount(); ++i) {
        const QPointF moved = warp(shape.elementAt(i));
        shape.setElementPositionAt(i, moved.x(), moved.y());
    }
    return shape;
}

QPainter& Canvas::painter() const {
    QPainter& active = surface->painter;
    if (surface->appliedClips != clips) {
        // The clip paths are in image coordinates already, so they must be set without a
        // transform.
        active.resetTransform();
        active.setClipping(false);
        for (std::size_t i = 0; clips && i < clips->size(); ++i)
            active.setClipPath((*clips)[i], i == 0 ? Qt::ReplaceClip : Qt::IntersectClip);
        surface->appliedClips = clips;
    }
    active.setTransform(placement);
    active.setCompositionMode(mode);
    return active;
}

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

} // namespace sv::artwork
