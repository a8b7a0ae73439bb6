#pragma once

#include <QPainterPath>

#include <vector>

namespace sv::artwork {

using Points = std::vector<QPointF>;
using Shape = QPainterPath;

/// Reads SVG path data with the absolute commands M, L, Q, C and Z.
Shape path(const char* data);
/// Completes a half outline that starts and ends on the axis x = 0 with its mirror image.
Shape symmetric(const char* rightHalf);
Shape scaled(const Shape& shape, double x, double y = 1);
Shape oval(QPointF centre, double radiusX, double radiusY);
Shape disc(QPointF centre, double radius);
Shape box(double left, double top, double width, double height, double corner = 0);
Shape polygon(const Points& corners);
/// A star whose valleys lie at `waist` times its radius.
Shape star(QPointF centre, double radius, int tips, double waist);
Shape heart(QPointF centre, double radius);

/// `count` points of the smooth curve through the given ones.
Points curveThrough(const Points& points, int count);
/// A brush stroke along the curve through `spine`, with round ends; `widths` are spread evenly along it.
Shape stroke(const Points& spine, const std::vector<double>& widths);

inline QPointF between(QPointF from, QPointF to, double amount) {
    return from + (to - from) * amount;
}
QPointF onCircle(double degrees, double radius);

} // namespace sv::artwork
