#pragma once

#include "pipeline/entry.h"

#include <QPointF>

namespace sv::artwork {

// A figure is drawn around the point between its eyes, y downwards. A head is about 200 units tall.
inline constexpr double standingSole = 1420;
inline constexpr double seatedSole = 1120;

enum class Gesture { relaxed, open, peace, grip };

/// Joints of a limb on the side of positive x; the other side is drawn mirrored.
struct Arm {
    QPointF elbow, wrist;
    double handDegrees = 0; ///< 0 hangs down, 90 points across the body, 180 up
    Gesture gesture = Gesture::relaxed;
};

struct Leg {
    QPointF knee, ankle;
};

struct Pose {
    Arm leadArm, otherArm; ///< the lead hand holds the prop
    Leg leadLeg, otherLeg;
    double side = 1; ///< -1 mirrors the body
    double sway = 0; ///< how far the hips swing out
    double headTurn = 0, headTilt = 0;
    double wind = 0;
    bool seated = false;

    [[nodiscard]] double sole() const { return seated ? seatedSole : standingSole; }
};

Pose poseOf(const Entry& entry);

} // namespace sv::artwork
