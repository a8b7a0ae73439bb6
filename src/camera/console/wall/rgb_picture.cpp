#include "camera/console/wall/rgb_picture.h"

#include <QVideoFrameFormat>

#include <algorithm>
#include <array>
#include <cmath>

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

/// Fixed-point contributions, times 2^16, of each coded value to R, G and B.
struct Tables {
    std::array<int, 256> y, rv, gu, gv, bu;
};

Tables tablesOf(const QVideoFrameFormat& format, int height) {
    const auto space = format.colorSpace();
    // Without a word from the file, high definition is BT.709 and the rest BT.601.
    const bool hd = space == QVideoFrameFormat::ColorSpace_BT709 ||
                    (space == QVideoFrameFormat::ColorSpace_Undefined && height > 576);
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double luma = full ? 1 : 255.0 / 219;
    const double chroma = full ? 1 : 255.0 / 224;
    const double rv = hd ? 1.5748 : 1.402, gu = hd ? 0.187324 : 0.344136, gv = hd ? 0.468124 : 0.714136,
                 bu = hd ? 1.8556 : 1.772;
    Tables t;
    for (int i = 0; i < 256; ++i) {
        const auto fixed = [](double value) { return int(std::lround(value * 65536)); };
        t.y[i] = fixed((i - (full ? 0 : 16)) * luma + 0.5);
        t.rv[i] = fixed((i - 128) * rv * chroma);
        t.gu[i] = fixed(-(i - 128) * gu * chroma);
        t.gv[i] = fixed(-(i - 128) * gv * chroma);
        t.bu[i] = fixed((i - 128) * bu * chroma);
    }
    return t;
}

int channel(int value) {
    return std::clamp(value >> 16, 0, 255);
}

/// What a chroma sample adds to each luma sample that it covers.
struct Tint {
    int r, g, b;

    QRgb with(const Tables& t, int y) const {
        const int luma = t.y[y];
        return 0xff000000u | uint(channel(luma + r)) << 16 | uint(channel(luma + g)) << 8 |
               uint(channel(luma + b));
    }
};

Tint tintOf(const Tables& t, int u, int v) {
    return {t.rv[v], t.gu[u] + t.gv[v], t.bu[u]};
}

/// Each chroma sample tints the two by two luma samples that it covers.
QImage convertWhole(const Planes& p, const Tables& t, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int row = 0; row < size.height(); row += 2) {
        const uchar* u = p.u + qsizetype(row / 2) * p.uvStride;
        const uchar* v = p.v + qsizetype(row / 2) * p.uvStride;
        const int rows = std::min(2, size.height() - row);
        for (int r = 0; r < rows; ++r) {
            const uchar* y = p.y + qsizetype(row + r) * p.yStride;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row + r));
            int x = 0;
            for (; x + 1 < size.width(); x += 2) {
                const Tint tint = tintOf(t, u[x / 2 * p.uvStep], v[x / 2 * p.uvStep]);
                line[x] = tint.with(t, y[x]);
                line[x + 1] = tint.with(t, y[x + 1]);
            }
            if (x < size.width())
                line[x] = tintOf(t, u[x / 2 * p.uvStep], v[x / 2 * p.uvStep]).with(t, y[x]);
        }
    }
    return image;
}

/// Each pixel is the mean of `shrink` by `shrink` luma samples, 2 or 4, and of the chroma samples under them.
QImage convertShrunk(const Planes& p, const Tables& t, QSize size, int shrink) {
    const QSize out = size / shrink;
    const int half = shrink / 2;
    const int lumaArea = shrink * shrink;
    const int chromaArea = half * half;
    QImage image(out, QImage::Format_RGB32);
    for (int row = 0; row < out.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < out.width(); ++x) {
            int y = lumaArea / 2, u = chromaArea / 2, v = chromaArea / 2;
            for (int dy = 0; dy < shrink; ++dy) {
                const uchar* from = p.y + qsizetype(row * shrink + dy) * p.yStride + x * shrink;
                for (int dx = 0; dx < shrink; ++dx)
                    y += from[dx];
            }
            for (int dy = 0; dy < half; ++dy) {
                const qsizetype at = qsizetype(row * half + dy) * p.uvStride + qsizetype(x * half) * p.uvStep;
                for (int dx = 0; dx < half; ++dx) {
                    u += p.u[at + dx * p.uvStep];
                    v += p.v[at + dx * p.uvStep];
                }
            }
            line[x] = tintOf(t, u / chromaArea, v / chromaArea).with(t, y / lumaArea);
        }
    }
    return image;
}

std::optional<Planes> planesOf(const QVideoFrame& frame) {
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return Planes{frame.bits(0),         frame.bits(1),         frame.bits(2),
                      frame.bytesPerLine(0), frame.bytesPerLine(1), 1};
    case QVideoFrameFormat::Format_YV12:
        return Planes{frame.bits(0),         frame.bits(2),         frame.bits(1),
                      frame.bytesPerLine(0), frame.bytesPerLine(1), 1};
    case QVideoFrameFormat::Format_NV12:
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
    const double factor =
        std::min(1.0, std::max(double(shown.width()) / size.width(), double(shown.height()) / size.height()));
    const QSize wanted(std::max(1, int(std::ceil(size.width() * factor))),
                       std::max(1, int(std::ceil(size.height() * factor))));

    QImage image;
    if (const auto planes = planesOf(frame)) {
        const Tables tables = tablesOf(frame.surfaceFormat(), size.height());
        const auto fits = [&](int shrink) {
            return shrink * wanted.width() <= size.width() && shrink * wanted.height() <= size.height();
        };
        const int shrink = fits(4) ? 4 : fits(2) ? 2 : 1;
        image =
            shrink == 1 ? convertWhole(*planes, tables, size) : convertShrunk(*planes, tables, size, shrink);
    }
    frame.unmap();
    if (image.isNull())
        image = frame.toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != wanted && !image.isNull())
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace sv
