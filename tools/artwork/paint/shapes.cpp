/*
 * Builds outlines from path text, simple measures or a few points. symmetric parses half a figure
 * with path and mirrors it, which is how heart is made. stroke runs curveThrough over its spine,
 * sets points to both sides with onCircle and closes them with polygon. No state is kept between
 * calls.
 */
#include "paint/shapes.h"

#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace sv::artwork {
namespace {

/// The Catmull-Rom spline through `values`, at 0 ≤ t ≤ 1.
template <typename T>
T splineAt(const std::vector<T>& values, double t) {
    const int last = static_cast<int>(values.size()) - 1;
    // The clamp keeps t = 1 at the end of the last span. With four values, t = 0.5 gives span 1
    // and u = 0.5; a single value is returned as it is. The list must not be empty.
    const int span = std::clamp(static_cast<int>(t * last), 0, std::max(last - 1, 0));
    const double u = t * last - span;
    const auto at = [&](int index) { return values[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
    const T a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (b * 3 - a - c * 3 + d) * u) * u) * (u / 2);
}

} // namespace

Shape path(const char* data) {
    const char* const end = data + std::strlen(data);
    const auto point = [&] {
        double xy[2] = {};
        for (double& value : xy)
            data = std::from_chars(data + std::strspn(data, " ,"), end, value).ptr;
        return QPointF(xy[0], xy[1]);
    };
    Shape shape;
    while (data < end) {
        // Characters other than the five letters are skipped one by one, so each further set of
        // points needs its letter repeated.
        const char command = *data++;
        if (command == 'M') {
            shape.moveTo(point());
        } else if (command == 'L') {
            shape.lineTo(point());
        } else if (command == 'Q') {
            // Read into a variable first, because C++ does not fix the order in which arguments
            // are evaluated.
            const QPointF control = point();
            shape.quadTo(control, point());
        } else if (command == 'C') {
            const QPointF first = point(), second = point();
            shape.cubicTo(first, second, point());
        } else if (command == 'Z') {
            shape.closeSubpath();
        }
    }
    return shape;
}

Shape symmetric(const char* rightHalf) {
    Shape shape = path(rightHalf);
    // Reversed, so that the mirrored half starts where the right half ended and leads back to the
    // beginning.
    shape.connectPath(scaled(shape, -1).toReversed());
    shape.closeSubpath();
    return shape;
}

Shape scaled(const Shape& shape, double x, double y) {
    return QTransform::fromScale(x, y).map(shape);
}

Shape oval(QPointF centre, double radiusX, double radiusY) {
    Shape shape;
    shape.addEllipse(centre, radiusX, radiusY);
    return shape;
}

Shape disc(QPointF centre, double radius) {
    return oval(centre, radius, radius);
}

Shape box(double left, double top, double width, double height, double corner) {
    Shape shape;
    shape.addRoundedRect(QRectF(left, top, width, height).normalized(), corner, corner);
    return shape;
}

Shape polygon(const Points& corners) {
    Shape shape;
    // Unlike the default odd-even rule, this keeps areas solid that the outline goes round twice.
    shape.setFillRule(Qt::WindingFill);
    shape.addPolygon(QList<QPointF>(corners.begin(), corners.end()));
    shape.closeSubpath();
    return shape;
}

Shape star(QPointF centre, double radius, int tips, double waist) {
    Points corners;
    for (int i = 0; i < tips * 2; ++i)
        corners.push_back(centre + onCircle(180.0 * i / tips - 90, i % 2 == 0 ? radius : radius * waist));
    return polygon(corners);
}

Shape heart(QPointF centre, double radius) {
    static const char* const half = "M0,-45 C20,-105 105,-90 100,-25 C96,25 35,60 0,95";
    return scaled(symmetric(half), radius / 100, radius / 100).translated(centre);
}

// count must be at least 2, since the spacing divides by count - 1.
Points curveThrough(const Points& points, int count) {
    Points curve;
    for (int i = 0; i < count; ++i)
        curve.push_back(splineAt(points, i / (count - 1.0)));
    return curve;
}

Shape stroke(const Points& spine, const std::vector<double>& widths) {
    constexpr int steps = 28;
    const Points curve = curveThrough(spine, steps);
    Points left, right;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const QPointF along = curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0];
        const double heading = qRadiansToDegrees(std::atan2(along.y(), along.x()));
        // The spline can dip below zero between widths: 10, 0, 0 gives -0.625 at t = 0.75. Widths
        // are diameters, hence the halving.
        const double radius = std::max(0.0, splineAt(widths, static_cast<double>(i) / (steps - 1))) / 2;
        // Rounds the start with points 165 down to 105 degrees off the heading, behind the first
        // point. A width of zero there gets no cap and ends in a tip.
        for (int cap = 165; i == 0 && radius > 0 && cap > 90; cap -= 15) {
            left.push_back(curve[i] + onCircle(heading - cap, radius));
            right.push_back(curve[i] + onCircle(heading + cap, radius));
        }
        // Every point gets a pair at 90 degrees; the last one goes on to 15 degrees to round the
        // end.
        for (int cap = 90; cap >= (i + 1 == curve.size() && radius > 0 ? 15 : 90); cap -= 15) {
            left.push_back(curve[i] + onCircle(heading - cap, radius));
            right.push_back(curve[i] + onCircle(heading + cap, radius));
        }
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return polygon(left);
}

QPointF onCircle(double degrees, double radius) {
    return QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))) * radius;
}

} // namespace sv::artwork
