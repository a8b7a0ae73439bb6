/*
 * Fills small video frames with one colour, converts them with rgbPicture and compares the size
 * and two corner pixels of the image. The frames are built in memory, so no decoder or file is
 * involved.
 */
#include "camera/console/wall/rgb_picture.h"

#include <gtest/gtest.h>

#include <QVideoFrameFormat>

namespace sv::test {
namespace {

/// A frame of one colour, given by its coded luma and chroma samples.
QVideoFrame plainFrame(QVideoFrameFormat::PixelFormat pixels, QSize size, int y, int u, int v) {
    // The colour space and range decide what the samples mean: in video range, luma 16 is black
    // and 235 is white.
    QVideoFrameFormat format(size, pixels);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(QVideoFrameFormat::ColorRange_Video);
    QVideoFrame frame(format);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    std::fill_n(frame.bits(0), frame.mappedBytes(0), uchar(y));
    // NV12 keeps both chroma samples in one plane, as alternating u and v bytes; YUV420P has a
    // plane for each.
    if (pixels == QVideoFrameFormat::Format_NV12) {
        for (int i = 0; i + 1 < frame.mappedBytes(1); i += 2) {
            frame.bits(1)[i] = uchar(u);
            frame.bits(1)[i + 1] = uchar(v);
        }
    } else {
        std::fill_n(frame.bits(1), frame.mappedBytes(1), uchar(u));
        std::fill_n(frame.bits(2), frame.mappedBytes(2), uchar(v));
    }
    // The frame must be unmapped before the conversion can map it for reading.
    frame.unmap();
    return frame;
}

TEST(RgbPicture, ConvertsAtTheSizeShown) {
    struct Case {
        QVideoFrameFormat::PixelFormat pixels;
        int y, u, v;
        QRgb color;
        QSize shown, size;
    };
    // The 64x36 picture shrinks by a whole factor that still covers the view, and never grows. For
    // 10x18 the height allows 2, giving 32x18; for 40x20 even 2 would be too small, so it stays
    // 64x36.
    const Case cases[] = {
        {QVideoFrameFormat::Format_YUV420P, 235, 128, 128, qRgb(255, 255, 255), {64, 36}, {64, 36}},
        {QVideoFrameFormat::Format_YUV420P, 16, 128, 128, qRgb(0, 0, 0), {200, 100}, {64, 36}},
        {QVideoFrameFormat::Format_YUV420P, 81, 90, 240, qRgb(255, 0, 0), {32, 18}, {32, 18}},
        {QVideoFrameFormat::Format_YUV420P, 41, 240, 110, qRgb(0, 0, 255), {16, 9}, {16, 9}},
        // Covers the view, whose shape differs from the picture's.
        {QVideoFrameFormat::Format_YUV420P, 145, 54, 34, qRgb(0, 255, 0), {10, 18}, {32, 18}},
        {QVideoFrameFormat::Format_NV12, 81, 90, 240, qRgb(255, 0, 0), {40, 20}, {64, 36}},
        {QVideoFrameFormat::Format_NV12, 41, 240, 110, qRgb(0, 0, 255), {64, 36}, {64, 36}},
    };
    for (const Case& c : cases) {
        const QImage image = rgbPicture(plainFrame(c.pixels, {64, 36}, c.y, c.u, c.v), c.shown);
        EXPECT_EQ(image.size(), c.size) << c.shown.width();
        // Opposite corners also catch a conversion that stops short of the last row or column.
        for (const QPoint at : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
            const QRgb got = image.pixel(at);
            // The three channel differences are summed, which leaves room for rounding: 81, 90,
            // 240 works out at a red of about 254, not 255.
            EXPECT_LE(std::abs(qRed(got) - qRed(c.color)) + std::abs(qGreen(got) - qGreen(c.color)) +
                          std::abs(qBlue(got) - qBlue(c.color)),
                      9)
                << QColor(got).name().toStdString() << " " << c.shown.width();
        }
    }
}

TEST(RgbPicture, GivesNothingForAnEmptyFrame) {
    EXPECT_TRUE(rgbPicture(QVideoFrame(), {100, 100}).isNull());
}

} // namespace
} // namespace sv::test
