/*
 * Turns a camera into three perpendicular axes and a position, and projects the world through
 * them. `image` is linear and leaves the division by depth to its users, which lets `plane` build
 * a whole perspective transform from three calls.
 */
#include "sets/view.h"

#include <QtMath>

namespace sv::artwork {

// At the target's distance, `coverage` centimetres fill the picture's height: with a height of
// 1000, 200 at 300 gives a focal length of 1500.
View::View(const Camera& camera, QSizeF picture)
    : centre(camera.aim.x() * picture.width(), camera.aim.y() * picture.height()),
      focal(picture.height() * camera.distance / camera.coverage) {
    const double yaw = qDegreesToRadians(camera.yaw), pitch = qDegreesToRadians(camera.pitch);
    forward = world(-std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    right = world(std::cos(yaw), 0, std::sin(yaw));
    // The order of the operands makes this axis point down, as y does.
    below = QVector3D::crossProduct(forward, right);
    position = camera.target - forward * static_cast<float>(camera.distance);
}

QVector3D View::image(QVector3D direction) const {
    const double depth = QVector3D::dotProduct(direction, forward);
    return world(focal * QVector3D::dotProduct(direction, right) + centre.x() * depth,
                 focal * QVector3D::dotProduct(direction, below) + centre.y() * depth, depth);
}

QTransform View::plane(QVector3D origin, QVector3D across, QVector3D down) const {
    const QVector3D start = image(origin - position);
    // Scaling all nine entries alike changes no mapped point; the minimum of 1 avoids dividing by
    // a depth near zero.
    const float unit = std::max(std::abs(start.z()), 1.0F);
    const QVector3D u = image(across) / unit, v = image(down) / unit, o = start / unit;
    return {u.x(), u.y(), u.z(), v.x(), v.y(), v.z(), o.x(), o.y(), o.z()};
}

QPointF View::project(QVector3D point) const {
    const QVector3D projected = image(point - position);
    return projected.toPointF() / projected.z();
}

} // namespace sv::artwork
