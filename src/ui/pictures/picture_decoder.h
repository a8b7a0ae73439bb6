#pragma once

#include "ui/pictures/picture_geometry.h"

#include <QImage>

#include <chrono>

namespace sv {

/// Pixels that are ready to be drawn.
struct DecodedPicture {
    struct Frame {
        QImage image;
        std::chrono::milliseconds delay = {};
    };

    /// The upright size of the original.
    QSize natural;
    /// One frame, or those of an animation.
    QList<Frame> frames;

    qsizetype memory() const;
};

/// Decodes by content, never by name, and turns the picture upright. Blocks; throws `FormatError`.
DecodedPicture decodePicture(const QByteArray& bytes, const PictureDemand& demand);

/// The same for pixels that are decoded already.
DecodedPicture scalePicture(const QImage& image, const PictureDemand& demand);

} // namespace sv
