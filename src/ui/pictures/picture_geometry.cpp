/*
 * Works out where a picture lies in its box and how large it has to be decoded. Both use the same
 * scale rule, so the decoded size suits the fit that is drawn.
 */
#include "ui/pictures/picture_geometry.h"

#include <algorithm>
#include <cmath>

namespace sv {
namespace {

constexpr double longestTextureSide = 4096;

double scaleFor(QSizeF picture, QSizeF box, PictureFit::Value fit) {
    const double across = box.width() / picture.width();
    const double down = box.height() / picture.height();
    switch (fit) {
    case PictureFit::FitWidth:
        return across;
    case PictureFit::FitHeight:
        return down;
    case PictureFit::Contain:
        return std::min(across, down);
    case PictureFit::Cover:
    // For a decode, Fill takes the larger ratio as Cover does, so that neither side is short of
    // pixels; fittedRect handles Fill before it gets here.
    case PictureFit::Fill:
        break;
    }
    return std::max(across, down);
}

int nextStep(double pixels) {
    constexpr double stepsPerDoubling = 4;
    if (pixels <= 0)
        return 0;
    const double side = std::clamp(pixels, 16.0, longestTextureSide);
    // Four steps to each doubling: 300 pixels become 2 to the power 8.25, rounded up to 305, and
    // so does 290.
    return int(std::ceil(std::exp2(std::ceil(std::log2(side) * stepsPerDoubling) / stepsPerDoubling)));
}

} // namespace

QRectF fittedRect(QSizeF picture, QSizeF box, PictureFit::Value fit, Alignment alignment) {
    const QSizeF size = fit == PictureFit::Fill ? box : picture * scaleFor(picture, box, fit);
    // Negative where the picture overhangs: 400 wide in a box of 300 leaves -100, and alignment 0
    // then puts the left edge at -50.
    const QSizeF slack = box - size;
    return {QPointF(slack.width() * (alignment.x + 1) / 2, slack.height() * (alignment.y + 1) / 2), size};
}

PictureDemand PictureDemand::forBox(QSizeF pixels, PictureFit::Value fit, int widthLimit) {
    // A box that takes one side from the picture's shape has only the other side until the picture is there.
    return {QSize(nextStep(pixels.width()), nextStep(pixels.height())),
            pixels.isEmpty() ? PictureFit::Cover : fit, widthLimit};
}

QSize PictureDemand::decodeSize(QSize natural) const {
    // A picture of 4000x3000 covering 305x305 takes the larger ratio, 305 / 3000, and is decoded
    // at 407x305.
    double scale = std::min(
        {1.0, scaleFor(natural, box, fit), longestTextureSide / std::max(natural.width(), natural.height())});
    if (widthLimit > 0)
        scale = std::min(scale, double(widthLimit) / natural.width());
    // A very thin picture could round to a side of 0, which would leave nothing to draw.
    return (natural * scale).expandedTo({1, 1});
}

} // namespace sv
