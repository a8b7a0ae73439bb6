#pragma once

#include "paint/colour.h"
#include "paint/shapes.h"

#include <QPainter>

#include <functional>
#include <optional>

namespace sv::artwork {

/// A painter together with a coordinate system, a clip and a blend mode. It is a value: each `with…`
/// call gives a new canvas and leaves this one as it was, so nothing has to be saved and restored.
class Canvas {
public:
    /// Bends shapes before they are placed: how a head turns and a torso sways.
    using Warp = std::function<QPointF(QPointF)>;

    explicit Canvas(QImage& image);

    [[nodiscard]] Canvas transformed(const QTransform& local) const;
    [[nodiscard]] Canvas at(QPointF origin, double degrees = 0, double scale = 1) const;
    /// Mirrored for `side` -1, unchanged for 1.
    [[nodiscard]] Canvas flipped(double side) const;
    [[nodiscard]] Canvas warped(Warp bend) const;
    [[nodiscard]] Canvas clipped(const Shape& shape) const;
    /// Paints light: everything drawn only brightens.
    [[nodiscard]] Canvas glowing() const;

    void fill(const Shape& shape, const QBrush& brush) const;
    void line(const Shape& shape, const QBrush& brush, double width) const;
    void line(QPointF from, QPointF to, const QBrush& brush, double width) const;
    /// An airbrushed spot that fades out at its radii.
    void soft(QPointF centre, double radiusX, double radiusY, const QColor& colour) const;
    /// A rounded body lit from the upper left, with an ink line; its shadow side is about `depth` wide.
    void solid(const Shape& shape, const QColor& colour, double depth) const;
    void solid(const Shape& shape, const QColor& colour, const QColor& shadow, double depth) const;
    void sparkle(QPointF centre, double radius, const QColor& colour) const;
    void image(const QRectF& target, const QImage& picture, double opacity = 1) const;

    /// Where a point of this canvas lies in the image.
    [[nodiscard]] QPointF toImage(QPointF point) const;

private:
    struct Surface;
    [[nodiscard]] Shape bent(Shape shape) const;
    [[nodiscard]] QPainter& painter() const;

    std::shared_ptr<Surface> surface;
    QTransform placement;
    Warp warp;
    std::shared_ptr<const std::vector<Shape>> clips; // in image coordinates
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

QImage blankImage(QSize size);

} // namespace sv::artwork
