/*
 * Turns one video frame into an RGB image and shrinks it in the same pass. rgbPicture maps the
 * frame and picks a shrink of 4, 2 or 1; planesOf then finds the samples, matrixOf the factors,
 * and convert walks the output rows. For each row it gathers one luma and two chroma values per
 * output pixel, which convertRow turns into colour. A pixel format that planesOf does not know
 * goes through QVideoFrame::toImage and is scaled afterwards.
 */
#include "camera/console/wall/rgb_picture.h"

#include <QVideoFrameFormat>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sv {
namespace {

/// Where the samples of one picture lie. A chroma sample covers two by two luma samples.
struct Planes {
    const uchar* y;
    const uchar* u;
    const uchar* v;
    int yStride;
    int uvStride;
    /// From one chroma sample to the next: 1 when planar, 2 when interleaved.
    int uvStep;
};

/// Fixed-point factors, times 2^16, from the coded samples to R, G and B.
struct Matrix {
    // gu and gv are kept positive and subtracted in convertRow. yOffset is in plain sample units,
    // not times 2^16.
    int y, rv, gu, gv, bu, yOffset;
};

Matrix matrixOf(const QVideoFrameFormat& format, int height) {
    const auto space = format.colorSpace();
    // Without a word from the file, high definition is BT.709 and the rest BT.601.
    const bool hd = space == QVideoFrameFormat::ColorSpace_BT709 ||
                    (space == QVideoFrameFormat::ColorSpace_Undefined && height > 576);
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    // Limited range codes luma as 16 to 235 and chroma over 224 steps, so both are stretched to
    // 255. Luma 235 becomes 219 * 76309, which is 255 after the rounding and the shift in
    // convertRow.
    const double luma = full ? 1 : 255.0 / 219;
    const double chroma = full ? 1 : 255.0 / 224;
    const auto fixed = [](double factor) { return int(std::lround(factor * 65536)); };
    return {fixed(luma),
            fixed((hd ? 1.5748 : 1.402) * chroma),
            fixed((hd ? 0.187324 : 0.344136) * chroma),
            fixed((hd ? 0.468124 : 0.714136) * chroma),
            fixed((hd ? 1.8556 : 1.772) * chroma),
            full ? 0 : 16};
}

/// One row, each pixel from its own samples. Plain arithmetic over whole rows, which the compiler vectorises.
void convertRow(const Matrix& m, const uchar* __restrict y, const uchar* __restrict u,
                const uchar* __restrict v, QRgb* __restrict out, int width) {
    for (int x = 0; x < width; ++x) {
        // The added half of 2^16 makes the shifts below round to the nearest value instead of
        // down. Strong chroma can push a sum below 0 or above 255, hence the clamps.
        const int luma = (y[x] - m.yOffset) * m.y + (1 << 15);
        const int cb = u[x] - 128;
        const int cr = v[x] - 128;
        const int r = std::clamp((luma + m.rv * cr) >> 16, 0, 255);
        const int g = std::clamp((luma - m.gu * cb - m.gv * cr) >> 16, 0, 255);
        const int b = std::clamp((luma + m.bu * cb) >> 16, 0, 255);
        out[x] = 0xff000000u | uint(r) << 16 | uint(g) << 8 | uint(b);
    }
}

/// Each pixel is the mean of `shrink` by `shrink` luma samples, 1, 2 or 4, and takes the chroma under them.
QImage convert(const Planes& p, const Matrix& m, QSize size, int shrink) {
    const QSize out = size / shrink;
    QImage image(out, QImage::Format_RGB32);
    // One spare sample, for an odd width.
    std::vector<uchar> rows(3 * size_t(out.width() + 1));
    uchar* y = rows.data();
    uchar* u = y + out.width() + 1;
    uchar* v = u + out.width() + 1;
    for (int row = 0; row < out.height(); ++row) {
        const uchar* luma = p.y + qsizetype(row * shrink) * p.yStride;
        // Chroma has half the rows of luma: output row 5 reads chroma row 2 at shrink 1, row 5 at
        // shrink 2 and row 10 at shrink 4.
        const int chromaRow = row * shrink / 2;
        const uchar* cb = p.u + qsizetype(chromaRow) * p.uvStride;
        const uchar* cr = p.v + qsizetype(chromaRow) * p.uvStride;
        const int step = p.uvStep;
        if (shrink == 1) {
            // At full size the luma row is used where it lies, without a copy. The cast only fits
            // the pointer's type: convertRow reads through it and does not write.
            y = const_cast<uchar*>(luma);
            // Two rows share their chroma.
            if (row % 2 == 0) {
                // An odd row finds u and v still filled from the row above. A width of 5 takes
                // three chroma samples, which fill six entries, the last of them the spare one.
                for (int x = 0; x < (out.width() + 1) / 2; ++x) {
                    u[2 * x] = u[2 * x + 1] = cb[x * step];
                    v[2 * x] = v[2 * x + 1] = cr[x * step];
                }
            }
        } else if (shrink == 2) {
            const uchar* below = luma + p.yStride;
            for (int x = 0; x < out.width(); ++x) {
                // Adding 2 before the shift rounds the mean: 10, 11, 11 and 11 give 45 >> 2 = 11.
                // One chroma sample covers just this block, so it is copied as it is.
                y[x] = uchar((luma[2 * x] + luma[2 * x + 1] + below[2 * x] + below[2 * x + 1] + 2) >> 2);
                u[x] = cb[x * step];
                v[x] = cr[x * step];
            }
        } else {
            const uchar* cbBelow = cb + p.uvStride;
            const uchar* crBelow = cr + p.uvStride;
            for (int x = 0; x < out.width(); ++x) {
                // Half of the 16 samples, for rounding. Sixteen samples of 255 give 4088 >> 4 =
                // 255, so the mean fits a byte.
                int sum = 8;
                for (int dy = 0; dy < 4; ++dy) {
                    const uchar* from = luma + qsizetype(dy) * p.yStride + 4 * x;
                    sum += from[0] + from[1] + from[2] + from[3];
                }
                y[x] = uchar(sum >> 4);
                // Four by four luma samples lie over two by two chroma samples, so chroma is
                // averaged too. For x = 3 with interleaved chroma this is byte 12, the seventh
                // sample.
                const int at = 2 * x * step;
                u[x] = uchar((cb[at] + cb[at + step] + cbBelow[at] + cbBelow[at + step] + 2) >> 2);
                v[x] = uchar((cr[at] + cr[at + step] + crBelow[at] + crBelow[at + step] + 2) >> 2);
            }
        }
        convertRow(m, y, u, v, reinterpret_cast<QRgb*>(image.scanLine(row)), out.width());
        y = rows.data();
    }
    return image;
}

// The pointers reach into the mapped frame, so they may be used only until it is unmapped.
std::optional<Planes> planesOf(const QVideoFrame& frame) {
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return Planes{frame.bits(0),         frame.bits(1),         frame.bits(2),
                      frame.bytesPerLine(0), frame.bytesPerLine(1), 1};
    // YV12 stores V before U, so planes 1 and 2 change places.
    case QVideoFrameFormat::Format_YV12:
        return Planes{frame.bits(0),         frame.bits(2),         frame.bits(1),
                      frame.bytesPerLine(0), frame.bytesPerLine(1), 1};
    case QVideoFrameFormat::Format_NV12:
        // U and V alternate in one plane: V starts a byte after U, and a step of 2 passes over the
        // other one. NV21 has the pair reversed.
        return Planes{frame.bits(0),         frame.bits(1),         frame.bits(1) + 1,
                      frame.bytesPerLine(0), frame.bytesPerLine(1), 2};
    case QVideoFrameFormat::Format_NV21:
        return Planes{frame.bits(0),         frame.bits(1) + 1,     frame.bits(1),
                      frame.bytesPerLine(0), frame.bytesPerLine(1), 2};
    default:
        return std::nullopt;
    }
}

} // namespace

QImage rgbPicture(QVideoFrame frame, QSize shown) {
    const QSize size = frame.size();
    if (size.isEmpty() || !frame.map(QVideoFrame::ReadOnly))
        return {};
    // Both sides must still cover the view. For a 1920 by 1080 frame, a view of 480 by 270 allows
    // 4, while 500 by 280 would need 2000 columns and so gets 2.
    const auto covers = [&](int shrink) {
        return shrink * shown.width() <= size.width() && shrink * shown.height() <= size.height();
    };
    const int shrink = covers(4) ? 4 : covers(2) ? 2 : 1;

    QImage image;
    if (const auto planes = planesOf(frame)) {
        image = convert(*planes, matrixOf(frame.surfaceFormat(), size.height()), size, shrink);
    }
    // convert has to be done by now, since its planes point into the mapping. The image holds
    // pixels of its own.
    frame.unmap();
    if (image.isNull())
        image = frame.toImage().convertToFormat(QImage::Format_RGB32);
    // convert already returns this size, so the scaling serves pictures that came from toImage.
    if (!image.isNull() && image.size() != size / shrink)
        image = image.scaled(size / shrink, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace sv
