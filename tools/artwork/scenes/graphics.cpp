/*
 * Chooses the painter for a still picture and holds the two that combine several scenes.
 * `paintPicture` looks up the kind and hands its painter a single shot of the entry; the sample
 * sheet gets the whole entry instead, because it paints one tile for each shot. The
 * before-and-after picture paints one shot twice.
 */
#include "scenes/graphics.h"

#include "paint/lettering.h"

namespace sv::artwork {
namespace {

Entry resized(Entry entry, QSize size) {
    entry.size = size;
    return entry;
}

} // namespace

Picture paintPicture(const Entry& entry) {
    static const QMap<QString, Picture (*)(const Entry&)> painters = {
        {"scene", paintScene},         {"crest", paintCrest},         {"home", paintHomeIcon},
        {"monogram", paintMonogram},   {"guide", paintGuide},         {"map", paintFloorMap},
        {"blueprint", paintBlueprint}, {"samples", paintSampleSheet}, {"before-after", paintBeforeAfter},
    };
    const QString kind = entry.text("kind", "scene");
    const auto paint = named(painters, kind, "kind");
    return paint(kind == "samples" ? entry : inShot(entry, static_cast<int>(entry.number("shot", 0))));
}

Picture paintSampleSheet(const Entry& entry) {
    Picture sheet = paintScene(inShot(entry, 0).with({{"x", "0.66"}, {"frame", "half"}}));
    const Canvas canvas(sheet.image);
    canvas.fill(box(120, 140, 365, 606, 22), faded(ink, 0.8));
    for (int i = 0; i < shotCount(entry); ++i) {
        // `tile` holds left, top, right and bottom in pixels. `QRect` counts both corners in, so
        // `0;0;99;99` is 100 by 100.
        const QStringList edges = inShot(entry, i).text("tile").split(';');
        const QRect tile(QPoint(edges[0].toInt(), edges[1].toInt()),
                         QPoint(edges[2].toInt(), edges[3].toInt()));
        const Entry sample = inShot(entry, i).with({{"seed", QString("sample %1").arg(i)}});
        canvas.image(tile, paintScene(resized(sample, tile.size() * 2)).image);
    }
    return sheet;
}

Picture paintBeforeAfter(const Entry& entry) {
    Picture picture = paintScene(entry);
    // Nothing but `makeup` differs between the two entries, so the halves meet as one figure at
    // the middle line.
    const QImage bare = paintScene(entry.with({{"makeup", "0"}})).image;
    const double middle = entry.size.width() / 2.0, height = entry.size.height();
    const Canvas canvas(picture.image);
    canvas.clipped(box(0, 0, middle, height)).image(bare.rect(), bare);
    canvas.line({middle, 0}, {middle, height}, white, 3);
    // Here x counts in half widths: 0.5 is the middle of the left half and 1.5 that of the right.
    for (const auto& [word, x] : {std::pair("BEFORE", 0.5), std::pair("AFTER", 1.5)}) {
        canvas.fill(box(middle * (x - 0.3), height * 0.9, middle * 0.6, height * 0.05, height * 0.025),
                    faded(ink, 0.7));
        canvas.fill(lettering(word, Typeface::caption, {middle * x, height * 0.925}, height * 0.017, middle),
                    white);
    }
    return picture;
}

} // namespace sv::artwork
