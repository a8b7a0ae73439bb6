/*
 * Supplies six labelled crop rectangles of a sample sheet, as a constant array and as a list of
 * maps with the label, position and size. The rectangles are compile-time constants, while the
 * labels are looked up at each call.
 */
#include "creation/first_image/first_image.h"

#include "ui/guides/guide_message.h"

namespace sv {
namespace {

/// From the sheet's left, top, right and bottom edges.
constexpr QRect edges(int left, int top, int right, int bottom) {
    // Built from a size, because a `QRect` made from two corners includes the last column and row:
    // edges 150, 180, 455, 253 give 305 by 73 and not 306 by 74.
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

} // namespace

const std::array<FirstImageSample, 6>& firstImageSamples() {
    static constexpr std::array<FirstImageSample, 6> samples = {{
        {"댄스", "Dance", edges(150, 180, 455, 253)},
        {"보컬", "Vocal", edges(150, 257, 455, 342)},
        {"메이크업", "Makeup", edges(150, 348, 455, 431)},
        {"스타일링", "Styling", edges(150, 436, 455, 522)},
        {"화보", "Editorial", edges(150, 530, 455, 613)},
        {"무대", "Stage", edges(150, 620, 455, 706)},
    }};
    return samples;
}

QVariantList firstImageSampleRows() {
    QVariantList rows;
    for (const FirstImageSample& sample : firstImageSamples()) {
        rows.append(QVariantMap{{"label", trOrEnglish(sample.korean, sample.english)},
                                {"x", sample.crop.x()},
                                {"y", sample.crop.y()},
                                {"width", sample.crop.width()},
                                {"height", sample.crop.height()}});
    }
    return rows;
}

} // namespace sv
