#include "camera/pickers/camera_stages.h"

#include <array>

namespace sv {
namespace {

template <typename T>
T at(const std::array<T, 5>& table, int camera) {
    return table[size_t(qBound(1, camera, 5) - 1)];
}

} // namespace

namespace fiveCameraStage {

QPointF marker(int camera) {
    return at<QPointF>({{{0.1, 0.16}, {0.1, 0.84}, {0.9, 0.84}, {0.9, 0.16}, {0.5, 0.96}}}, camera);
}

QPointF lens(int camera) {
    return at<QPointF>({{{0.438, 0.795}, {0.415, 0.655}, {0.66, 0.7}, {0.855, 0.565}, {0.5, 0.9}}}, camera);
}

double wedgeHalfWidth(int camera, const QString& jibCut) {
    if (camera == 2)
        return 0.07;
    return camera == 4 && jibCut == "overhead" ? 0.11 : 0.025;
}

} // namespace fiveCameraStage

namespace publicStudioStage {

QPointF diagramMarker(int camera) {
    return at<QPointF>({{{0.488, 0.677}, {0.306, 0.523}, {0.707, 0.523}, {0.524, 0.371}, {0.463, 0.83}}},
                       camera);
}

QPointF mapMarker(int camera) {
    return at<QPointF>({{{0.891, 0.271}, {0.841, 0.228}, {0.942, 0.228}, {0.891, 0.123}, {0.891, 0.331}}},
                       camera);
}

double legendLeft(int camera) {
    // Cameras 4 and 5 follow the strip's rhythm; the first three were placed by hand.
    return camera >= 4 ? 0.306 + (camera - 1) * 0.132 : at<double>({0.306, 0.434, 0.566, 0, 0}, camera);
}

double legendWidth(int camera) {
    return camera >= 4 ? 0.13 : 0.122;
}

} // namespace publicStudioStage

} // namespace sv
