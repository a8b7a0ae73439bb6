/*
 * Does the arithmetic of a framing: a move ends in the clamp, so its view stays inside the
 * picture, and comparison tolerates rounding.
 */
#include "camera/ptz/ptz_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sv {

PtzState PtzState::clamped() const {
    // The view spans 1/zoom of the picture, so the zoom is settled first: at zoom 2 the margin is
    // 0.25, and a pan of 0.1 becomes 0.25.
    const double z = std::clamp(zoom, 1.0, maximumZoom);
    const double margin = 0.5 / z;
    return {std::clamp(pan, margin, 1 - margin), std::clamp(tilt, margin, 1 - margin), z};
}

PtzState PtzState::move(double dPan, double dTilt, double factor) const {
    // Steps are divided by the zoom before the change: at zoom 2, a step of 0.1 shifts the centre
    // by 0.05.
    return PtzState{pan + dPan / zoom, tilt + dTilt / zoom, zoom * factor}.clamped();
}

QString PtzState::toString() const {
    return QString("P %1 · T %2 · Z %3x")
        .arg(std::lround(pan * 100))
        .arg(std::lround(tilt * 100))
        .arg(zoom, 0, 'f', 1);
}

QString PtzState::lens(double focal) const {
    return QString::number(std::lround(focal * zoom)) + "mm";
}

bool PtzState::operator==(const PtzState& other) const {
    const auto close = [](double a, double b) { return std::abs(a - b) < 0.0001; };
    return close(pan, other.pan) && close(tilt, other.tilt) && close(zoom, other.zoom);
}

PtzState ptzHome(int n) {
    static constexpr std::array<PtzState, 5> ptzHomes{
        {{0.39, 0.27, 3.2}, {0.5, 0.5, 1.15}, {0.63, 0.4, 2}, {0.5, 0.5, 1}, {0.5, 0.5, 1}}};
    // An n outside 1 to 5 makes at() throw.
    return ptzHomes.at(size_t(n - 1));
}

} // namespace sv
