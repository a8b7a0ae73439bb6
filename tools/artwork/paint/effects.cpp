/*
 * Blurs, edge light, glow, vignette and colour washes for whole pictures. blurred shrinks its
 * picture, averages it along both axes and enlarges it again; the edge light and the glow build on
 * that. The pixel loops step four bytes at a time, so pictures must have a 32-bit format.
 */
#include "paint/effects.h"

#include "paint/canvas.h"

#include <QTransform>

#include <array>

namespace sv::artwork {
namespace {

/// Box-blurs the rows and returns them as columns, so that two calls blur both ways.
QImage blurRowsTransposed(const QImage& source, int radius) {
    const int width = source.width();
    QImage result(source.height(), width, source.format());
    uchar* const out = result.bits();
    const qsizetype stride = result.bytesPerLine();
    // Rounded up so that a white window stays white: with radius 1, 765 * 21846 >> 16 gives 255,
    // where 21845 would give 254.
    const int weight = 65536 / (2 * radius + 1) + 1;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* const row = source.constScanLine(y);
        const auto pixel = [&](int x) { return row + 4 * std::clamp(x, 0, width - 1); };
        std::array<int, 4> sum{};
        for (int x = -radius; x <= radius; ++x)
            for (int c = 0; c < 4; ++c)
                sum[c] += pixel(x)[c];
        for (int x = 0; x < width; ++x) {
            // The window slides by one pixel in and one out, so the cost per pixel does not grow
            // with the radius.
            const uchar *entering = pixel(x + radius + 1), *leaving = pixel(x - radius);
            for (int c = 0; c < 4; ++c) {
                out[x * stride + 4 * y + c] = static_cast<uchar>(sum[c] * weight >> 16);
                sum[c] += entering[c] - leaving[c];
            }
        }
    }
    return result;
}

template <typename Change>
void changePixels(QImage& image, Change change) {
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0, width = image.width(); x < width; ++x)
            row[x] = change(row[x], x, y);
    }
}

// A narrow picture can shrink to a side of zero, hence the minimum of 1 by 1.
QImage resized(const QImage& image, QSize size) {
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage blurred(const QImage& image, double radius) {
    if (radius < 1)
        return image;
    const double shrink = std::max(1.0, radius / 2.5);
    QImage small = resized(image, image.size() / shrink);
    // The number of passes must be even, since each one swaps rows and columns. A radius of 20
    // shrinks the picture by 8, and 2.5 * 0.7 then rounds to a box radius of 2.
    for (int pass = 0; pass < 4; ++pass)
        small = blurRowsTransposed(small, std::max(1, qRound(radius / shrink * 0.7)));
    return resized(small, image.size());
}

void addRimLight(QImage& cutOut, const QColor& left, const QColor& right, double width) {
    const QImage mask = blurred(cutOut, width);
    const int reach = std::max(1, qRound(width * 0.9));
    const int lastColumn = mask.width() - 1;
    const auto* const maskPixels = reinterpret_cast<const QRgb*>(mask.constBits());
    const QRgb lamps[] = {left.rgb(), right.rgb()};
    changePixels(cutOut, [&](QRgb pixel, int x, int y) {
        const int alpha = qAlpha(pixel);
        if (alpha == 0)
            return pixel;
        // Sampling half the reach higher up makes the light come from slightly above.
        const QRgb* const above = maskPixels + qsizetype(std::max(0, y - reach / 2)) * (lastColumn + 1);
        for (const int lamp : {0, 1}) {
            const int open = 255 - qAlpha(above[std::clamp(x + (lamp == 0 ? -reach : reach), 0, lastColumn)]);
            // Squaring holds back half-covered surroundings: open 128 gives 78, while 223 and more
            // are capped at 235.
            const int light = std::min(235, open * open / 210);
            // Moves a channel towards alpha instead of 255, so a premultiplied channel stays
            // within its alpha. Alpha 255, own 55, added 255 and light 235 give 239.
            const auto screen = [&](int own, int added) {
                return own + (alpha - own) * added * light / 65025;
            };
            pixel = qRgba(screen(qRed(pixel), qRed(lamps[lamp])), screen(qGreen(pixel), qGreen(lamps[lamp])),
                          screen(qBlue(pixel), qBlue(lamps[lamp])), alpha);
        }
        return pixel;
    });
}

void addBloom(QImage& image, double strength) {
    QImage bright = resized(image, image.size() / 6);
    changePixels(bright, [](QRgb pixel, int, int) {
        // Cubing spares only the highlights: 255 stays 255, but 128 drops to 32.
        const auto keep = [](int value) { return value * value * value / 65025; };
        return qRgb(keep(qRed(pixel)), keep(qGreen(pixel)), keep(qBlue(pixel)));
    });
    bright = blurred(bright, std::max(bright.width(), bright.height()) * 0.025);
    Canvas(image).glowing().image(image.rect(), bright, strength);
}

void addVignette(QImage& image, const QColor& colour) {
    // Measured in a 200 by 200 box scaled to the picture. The first stop lies 72 units out; the
    // lower corners, about 149 out, stay short of the last stop at 160.
    QRadialGradient gradient(0, -10, 160);
    gradient.setStops({{0.45, faded(colour, 0)}, {0.7, faded(colour, colour.alphaF() * 0.35)}, {1, colour}});
    Canvas(image)
        .transformed(QTransform::fromScale(image.width() / 200.0, image.height() / 200.0))
        .at({100, 100})
        .fill(box(-100, -100, 200, 200), gradient);
}

void tint(QImage& image, const QBrush& wash) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), wash);
}

void removeColour(QImage& image) {
    changePixels(image, [](QRgb pixel, int, int) {
        const int grey = qGray(pixel);
        return qRgba(grey, grey, grey, qAlpha(pixel));
    });
}

} // namespace sv::artwork
