#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

namespace sv {

/// Where things stand on the two stage pictures, as fractions of the picture's width and height.
namespace fiveCameraStage {
inline constexpr double aspect = 1.8;
inline constexpr QPointF subject = {0.51, 0.645};
QPointF marker(int camera);
QPointF lens(int camera);
/// Half the width of the camera's view at the subject.
double wedgeHalfWidth(int camera, const QString& jibCut);
} // namespace fiveCameraStage

namespace publicStudioStage {
inline constexpr double aspect = 1.7768331562167907;
inline constexpr double diagramDiameter = 0.039;
inline constexpr double mapDiameter = 0.024;
inline constexpr double legendTop = 0.913;
inline constexpr double legendHeight = 0.065;
/// The stage alone, without the picture's own map at its upper right and its legend along the bottom.
inline constexpr QRectF stageAlone{0, 0, 0.8, 0.89};
QPointF diagramMarker(int camera);
QPointF mapMarker(int camera);
double legendLeft(int camera);
double legendWidth(int camera);
} // namespace publicStudioStage

} // namespace sv
