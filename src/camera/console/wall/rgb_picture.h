#pragma once

#include <QImage>
#include <QVideoFrame>

namespace sv {

/// The picture as opaque RGB, at its full size or at a half or a quarter of it where that still covers
/// `shown`; null when the frame cannot be read. The rest of the scaling is left to drawing. Planar and
/// semi-planar YUV are converted here, other formats through Qt. Blocks: for a worker.
QImage rgbPicture(QVideoFrame frame, QSize shown);

} // namespace sv
