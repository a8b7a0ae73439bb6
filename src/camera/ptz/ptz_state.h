#pragma once

#include <QString>

namespace sv {

/// The framing of one camera: the point of the picture at the centre of the view, in fractions of the
/// picture, and the magnification.
struct PtzState {
    static constexpr double maximumZoom = 4;

    double pan = 0.5;
    double tilt = 0.5;
    double zoom = 1;

    /// The nearest framing that keeps the view inside the picture.
    PtzState clamped() const;
    /// The steps are shares of the visible view, whatever the zoom. The result is clamped.
    PtzState move(double dPan, double dTilt, double factor) const;

    /// As "P 39 · T 27 · Z 3.2x".
    QString toString() const;
    /// As "77mm", for a camera that has `focal` at zoom 1.
    QString lens(double focal) const;

    /// Equal within 0.0001.
    bool operator==(const PtzState& other) const;
};

/// Where camera `n`, from 1 to 5, starts.
PtzState ptzHome(int n);

} // namespace sv
