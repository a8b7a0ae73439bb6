/*
 * Turns encoded bytes, or a QImage, into frames scaled to the demanded size in a format ready to
 * draw. The size is read ahead of the pixels, so that a JPEG can be decoded smaller, and frames
 * are then read until the animation ends or its budget is spent. Bytes that yield no frame throw.
 */
#include "ui/pictures/picture_decoder.h"

#include "base/errors.h"

#include <QBuffer>
#include <QImageReader>

namespace sv {
namespace {

using namespace std::chrono_literals;

/// An animation that needs more is cut short.
constexpr qsizetype animationBudget = 48 * 1024 * 1024;

QImage prepared(const QImage& image, QSize size) {
    const QImage drawable = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return drawable.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// JPEG can skip detail while it decodes, which makes a camera's photo many times cheaper.
void skipDetail(QImageReader& reader, QSize natural, QSize wanted) {
    // Doubles while the result is still wide enough: 4000 pixels for a wanted 900 stop at 4, since
    // 4000 / 4 is 1000 but 4000 / 8 is only 500.
    int divisor = 1;
    while (divisor < 8 && natural.width() / (divisor * 2) >= wanted.width())
        divisor *= 2;
    // The scaled size applies before the picture is turned, so it comes from the reader's size and
    // not from the upright one.
    if (divisor > 1 && reader.format() == "jpeg")
        reader.setScaledSize((reader.size() / divisor).expandedTo({1, 1}));
}

} // namespace

qsizetype DecodedPicture::memory() const {
    // The first frame stands for the rest: they share one size, and both drawable formats take 4
    // bytes a pixel.
    return frames.isEmpty() ? 0 : frames.size() * frames.first().image.sizeInBytes();
}

DecodedPicture decodePicture(const QByteArray& bytes, const PictureDemand& demand) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);

    DecodedPicture picture{.natural = reader.size(), .frames = {}};
    // The reader gives the size before turning. This flag is also set in the value for 270
    // degrees, so both quarter turns swap the sides.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        picture.natural.transpose();
    if (!picture.natural.isEmpty()) {
        const QSize size = demand.decodeSize(picture.natural);
        skipDetail(reader, picture.natural, size);
        // The budget is checked before each read, so the frame that crosses it is kept.
        for (QImage image; picture.memory() < animationBudget && reader.read(&image);) {
            const std::chrono::milliseconds delay(reader.nextImageDelay());
            picture.frames.append({prepared(image, size), delay > 10ms ? delay : 100ms});
            // An image count of 0 also ends the loop after the first frame.
            if (!reader.supportsAnimation() || picture.frames.size() >= reader.imageCount())
                break;
        }
    }
    if (picture.frames.isEmpty())
        throw FormatError("The picture cannot be decoded.");
    return picture;
}

DecodedPicture scalePicture(const QImage& image, const PictureDemand& demand) {
    return {image.size(), {{prepared(image, demand.decodeSize(image.size()))}}};
}

} // namespace sv
