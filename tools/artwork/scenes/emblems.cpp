/*
 * Paints the pictures that stand apart from the scenes: a crest, a home icon, a lettered tile and
 * a round portrait. Each starts from a blank image and draws through `centred`, so its coordinates
 * are the same at any size, and later shapes cover earlier ones. Only the portrait paints a
 * figure, through `paintCast`, and only it passes on a face.
 */
#include "paint/lettering.h"
#include "scenes/graphics.h"
#include "sets/set.h"

namespace sv::artwork {
namespace {

/// A canvas that runs from -100 to 100 both ways.
Canvas centred(QImage& image) {
    // Height alone sets the scale, so a picture wider than tall reaches beyond 100 at the sides.
    return Canvas(image).at({image.width() / 2.0, image.height() / 2.0}, 0, image.height() / 200.0);
}

QBrush goldLeaf() {
    return blend({-70, -90}, {70, 90},
                 {QColor(0xfff3cf), QColor(0xd9a94e), QColor(0xffe7a8), QColor(0xa8752c), QColor(0xf0cf86)});
}

} // namespace

Picture paintCrest(const Entry& entry) {
    QImage image = blankImage(entry.size);
    const Canvas canvas = centred(image);
    // Only one half is written; it starts and ends at x = 0, where its mirror image joins.
    const Shape shield = symmetric("M0,-66 C18,-54 38,-52 56,-54 C60,10 50,56 0,88");
    canvas.fill(shield, downwards(-66, 88, {QColor(0x4a1d6a), QColor(0x160a22)}));
    canvas.line(shield, goldLeaf(), 5);
    canvas.line(scaled(shield, 0.84, 0.84), goldLeaf(), 1.2);
    canvas.fill(lettering("S", Typeface::italic, {0, 4}, 66, 80), goldLeaf());
    canvas.fill(star({0, -80}, 19, 4, 0.3), goldLeaf());
    for (const double side : {-1, 1}) {
        canvas.fill(star({side * 27, -72}, 9, 4, 0.3), goldLeaf());
        for (int leaf = 0; leaf < 9; ++leaf) {
            // Nine pairs of leaves step from 72 to -28 degrees on a circle of radius 80 around (0,
            // 10); side -1 mirrors them.
            const double degrees = 72 - leaf * 12.5;
            for (const double lean : {-32, 26})
                canvas.flipped(side)
                    .at(QPointF(0, 10) + onCircle(degrees, 80), degrees + lean)
                    .fill(symmetric("M0,0 Q7,-9 0,-20"), lean < 0 ? shaded(gold, 0.15) : lit(gold, 0.2));
        }
    }
    return {image, {}};
}

Picture paintHomeIcon(const Entry& entry) {
    QImage image = blankImage(entry.size);
    const Canvas canvas = centred(image);
    const Shape house = symmetric("M0,-72 L72,-8 L54,-8 L54,66 L0,66");
    canvas.fill(house, downwards(-72, 66, {QColor(0x5a1f86), QColor(0x22093a)}));
    neon(canvas, house, QColor(0xff6cc4), 5);
    canvas.fill(star({0, 16}, 36, 5, 0.48), goldLeaf());
    canvas.sparkle({58, -56}, 22, QColor(0xffe7a8));
    return {image, {}};
}

Picture paintMonogram(const Entry& entry) {
    QImage image = blankImage(entry.size);
    const Canvas canvas = centred(image);
    const Palette palette = paletteNamed(entry.text("light", "violet"));
    // A PNG can keep its corners clear, so only there is the tile rounded; in other files it is
    // square and runs to the edges.
    const Shape tile = box(-100, -100, 200, 200, entry.path.endsWith(".png") ? 46 : 0);
    canvas.fill(tile, blend({-100, -100}, {100, 100},
                            {mix(palette.middle, palette.glow, palette.isDark() ? 0.35 : 0), palette.deep}));
    canvas.line(box(-88, -88, 176, 176, 36), faded(palette.glow, 0.6), 3);
    canvas.fill(lettering(entry.text("title"), Typeface::italic, {}, 88, 132), white);
    return {image, {}};
}

Picture paintGuide(const Entry& entry) {
    const Picture bust = paintCast(entry);
    QImage image = blankImage(entry.size);
    const Canvas canvas = centred(image);
    const Palette palette = paletteNamed(entry.text("light"));
    canvas.fill(disc({}, 94),
                downwards(-94, 94, {mix(palette.middle, palette.glow, 0.4), palette.middle, palette.deep}));
    canvas.clipped(disc({}, 94)).image({-100, -100, 200, 200}, bust.image);
    // The ring covers radii 91.5 to 98.5 and so hides the cut edge of the figure at 94.
    canvas.line(disc({}, 95), goldLeaf(), 7);
    canvas.sparkle({-68, -66}, 20, gold);
    return {image, bust.face};
}

} // namespace sv::artwork
