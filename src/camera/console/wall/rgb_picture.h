#pragma once

#include <QImage>
#include <QVideoFrame>

namespace sv {

/// The picture as opaque RGB, scaled down so that it still covers `shown` and never up; null when the frame
/// cannot be read. Planar and semi-planar YUV are converted here at the size needed, halving before the
/// conversion where that suffices; other formats go through Qt. Blocks: for a worker.
QImage rgbPicture(QVideoFrame frame, QSize shown);

} // namespace sv
