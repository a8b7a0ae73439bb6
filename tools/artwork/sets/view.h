#pragma once

#include <QSizeF>
#include <QTransform>
#include <QVector3D>

namespace sv::artwork {

/// Where a camera stands. The world is measured in centimetres from the lead performer's feet:
/// x to the right, y downwards (so heights are negative), z away from the audience.
struct Camera {
    QVector3D target;
    double coverage = 200; ///< how much of the world the picture's height spans at the target
    double distance = 300;
    double yaw = 0, pitch = 0; ///< degrees; a positive pitch looks down
    QPointF aim{0.5, 0.5};     ///< where the target lies in the picture
};

/// A camera's perspective, for a picture of a given size.
class View {
public:
    View(const Camera& camera, QSizeF picture);

    /// Maps drawings on the plane through `origin`, spanned by `across` and `down`, into the picture.
    [[nodiscard]] QTransform plane(QVector3D origin, QVector3D across, QVector3D down) const;
    [[nodiscard]] QPointF project(QVector3D point) const;

private:
    /// Homogeneous picture coordinates of a direction.
    [[nodiscard]] QVector3D image(QVector3D direction) const;

    QVector3D right, below, forward, position;
    QPointF centre;
    double focal;
};

inline QVector3D world(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

} // namespace sv::artwork
