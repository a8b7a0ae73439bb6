/*
 * Holds the pieces that the sets are built from: floor and back wall, light sources, windows,
 * plants, people and a couch. enclose comes first in a set because it fills the picture; the rest
 * add paint on top of what is there. Pieces that take only a Canvas paint where the caller has
 * placed it, while those that take a Set use its planes, palette or random source. Larger pieces
 * reuse smaller ones, as lightRig does with beam and lamp.
 */
#include "sets/set.h"

namespace sv::artwork {

// The wall grows with its depth, 24 z wide and 6 z high: 7200 by 1800 at 300, 62400 by 15600 at
// 2600. Its foot is y = 0, and the caller goes on painting on the returned canvas.
Canvas enclose(Set& set, const QColor& floor, double z, const QBrush& brush) {
    set.picture.fill(box(0, 0, set.bounds.width(), set.bounds.height()),
                     downwards(set.bounds.height() * 0.5, set.bounds.height(), {floor, shaded(floor, 0.3)}));
    const Canvas wall = set.wall(z);
    wall.fill(box(-z * 12, -z * 6, z * 24, z * 6), brush);
    set.level().glowing().soft({0, 60}, 330, 240, faded(set.palette.glow, 0.45));
    return wall;
}

void floorGrid(Set& set, double step, double depth, const QColor& colour) {
    const Canvas floor = set.level();
    for (double x = -1500; x <= 1500; x += step)
        floor.fill(box(x, -420, 1.6, depth + 420), colour);
    for (double z = depth; z > -420; z -= step)
        floor.fill(box(-1500, z, 3000, 1.6), colour);
}

void neon(const Canvas& canvas, const Shape& tube, const QColor& colour, double width) {
    // Four halo strokes go from wide and faint to narrow and stronger: at width 4 they run from 44
    // to 10.4 across, with opacity rising from about 0.06 to 0.18. The tube and its brighter core
    // follow, to stay crisp on top.
    for (const double spread : {11.0, 7.5, 4.5, 2.6})
        canvas.glowing().line(tube, faded(colour, 0.42 / spread + 0.02), width * spread);
    canvas.line(tube, colour, width * 1.4);
    canvas.line(tube, lit(colour, 0.85), width * 0.7);
}

void lamp(const Canvas& canvas, QPointF centre, double radius, const QColor& colour) {
    canvas.glowing().soft(centre, radius * 5, radius * 5, faded(colour, 0.6));
    canvas.fill(disc(centre, radius), lit(colour, 0.85));
}

void beam(const Canvas& canvas, QPointF source, double degrees, double length, const QColor& colour) {
    // With the origin at the source, the ray runs down its own y axis and degrees turns it. Three
    // wedges share that axis, at length 500 ending 55, 37.5 and 20 to each side, so the middle is
    // brightest.
    const Canvas ray = canvas.at(source, degrees).glowing();
    for (const double spread : {0.11, 0.075, 0.04})
        ray.fill(polygon({{-2, 0}, {2, 0}, {length * spread, length}, {-length * spread, length}}),
                 downwards(0, length,
                           {faded(colour, colour.alphaF() * 0.42), faded(colour, colour.alphaF() * 0.13),
                            faded(colour, 0)}));
}

void lightRig(Set& set, double z, double height) {
    const Canvas rig = set.wall(z);
    const QColor steel = faded(lit(set.palette.middle, 0.2), 0.8);
    for (const double y : {-height - 34, -height - 10})
        rig.fill(box(-760, y, 1520, 3), steel);
    for (int x = -760; x < 760; x += 40)
        rig.line(polygon({{x + 0.0, -height - 9}, {x + 20.0, -height - 33}, {x + 40.0, -height - 9}}), steel,
                 1.6);
    // Even lamps turn by 8 degrees per place and odd ones by -5, so neighbours cross: lamp 6 turns
    // 48, lamp 5 turns -25. A negative odd i leaves remainder -1, so it still counts as odd.
    for (int i = -6; i <= 6; ++i) {
        const QColor colour = i % 2 == 0 ? set.palette.glow : set.palette.accent;
        beam(rig, {i * 105.0, -height}, i * (i % 2 == 0 ? 8 : -5), height * 1.35, faded(colour, 0.75));
        lamp(rig, {i * 105.0, -height}, 7, colour);
    }
}

void stringLights(Set& set, double z, double height, bool flags) {
    const Canvas wall = set.wall(z);
    // Each span starts where the last one ended and sags 46 at its middle. The same curve points
    // serve as the wire and as the places for flags or bulbs.
    for (double left = -1000 + set.random.around(120); left < 900; left += 400) {
        const Points wire =
            curveThrough({{left, -height}, {left + 200, 46 - height}, {left + 400, -height}}, 12);
        wall.fill(stroke(wire, {1.2}), faded(set.palette.deep, 0.7));
        for (const QPointF spot : wire) {
            if (flags)
                wall.fill(polygon({spot - QPointF(14, 0), spot + QPointF(14, 0), spot + QPointF(0, 34)}),
                          QColor(set.random.pick({0xf0475c, 0xffd352, 0x3f8fe8, 0xffffff, 0x45c48c})));
            else
                lamp(wall, spot + QPointF(0, 4), 3.4, QColor(0xffd9a0));
        }
    }
}

void curtain(const Canvas& wall, double left, double right, double height, const QColor& colour) {
    for (double x = left; x < right;) {
        // Fold width depends on x alone and stays between 18 and 42, so the loop always advances
        // and the same left edge gives the same folds. Each fold overlaps the next by 1 to hide
        // the seam.
        const double width = 30 + 12 * std::sin(x * 0.37);
        wall.fill(
            box(x, -height, width + 1, height),
            blend({x, 0}, {x + width, 0},
                  {shaded(colour, 0.9), colour, mix(colour, colour.lighter(170), 0.7), shaded(colour, 0.6)}));
        x += width;
    }
    wall.fill(box(left, -height, right - left, height),
              downwards(-height, 0, {faded(ink, 0.65), faded(ink, 0), faded(ink, 0.2)}));
}

void archWindow(const Canvas& wall, double x, double width, double height, const Palette& palette) {
    // A fully rounded box is made taller by width, then cut 24 above the floor, which leaves only
    // the top round. At width 120 and height 310 the lower rounding starts at y = 60, well below
    // the cut.
    const Shape arch = box(x - width / 2, -height, width, height + width, width / 2)
                           .intersected(box(x - width, -height, width * 2, height - 24));
    wall.glowing().soft({x, -height / 2}, width * 1.3, height * 0.8, faded(palette.glow, 0.45));
    wall.fill(arch, downwards(-height, 0, {lit(palette.accent, 0.3), lit(palette.glow, 0.5), palette.glow}));
    const QColor frame = palette.isDark() ? palette.deep : lit(palette.middle, 0.7);
    wall.line(arch, frame, 6);
    wall.line({x, -height}, {x, -24}, frame, 3);
    // Bars start where the curve ends, at -250 for the same window, so full-width bars do not
    // stick out of the arch.
    for (double y = width / 2 - height; y < -40; y += 62)
        wall.line({x - width / 2, y}, {x + width / 2, y}, frame, 2.4);
}

void skyline(Set& set, double z, const QColor& colour, double height) {
    const Canvas wall = set.wall(z);
    for (double x = -z * 2.2; x < z * 2.2;) {
        const double width = set.random.between(110, 240), top = -height * set.random.between(0.35, 1);
        wall.fill(box(x, top, width, -top),
                  downwards(top, 0, {colour, mix(colour, set.palette.middle, 0.5)}));
        for (double y = top + 22; y < -20; y += 34)
            for (double left = x + 14; left < x + width - 24; left += 28)
                if (set.random.chance(0.26))
                    wall.fill(box(left, y, 13, 17), faded(set.anyLight(), set.random.between(0.4, 1)));
        // The gap can be negative, so buildings may overlap, but x still gains at least 100.
        x += width + set.random.between(-10, 26);
    }
}

void foliage(Set& set, const Canvas& wall, QPointF centre, double radius, const QColor& leaf,
             const QColor& blossom) {
    for (int i = 0; i < 90; ++i) {
        // The square root spreads the sprigs evenly over the disc; a plain random radius would
        // crowd them at the centre.
        const QPointF offset = onCircle(set.random.between(0, 360), radius * std::sqrt(set.random.unit()));
        const double light = 0.4 - (offset.x() + offset.y()) / radius * 0.3 + set.random.around(0.2);
        const Canvas sprig = wall.at(centre + offset, set.random.around(90));
        // The last 27 of the 90 become blossoms, so they lie on top; an invalid blossom colour
        // leaves only leaves.
        if (i > 62 && blossom.isValid())
            sprig.fill(star({}, radius * 0.11, 6, 0.72), lit(blossom, set.random.between(0, 0.6)));
        else
            sprig.fill(oval({}, radius * 0.24, radius * 0.12),
                       mix(shaded(leaf, 0.55), mix(leaf, set.palette.glow, 0.4), light));
    }
}

void crowd(Set& set, double z, const QColor& colour) {
    const Canvas row = set.wall(z);
    for (double x = -1100; x < 1100; x += set.random.between(36, 58)) {
        const double top = -set.random.between(128, 156);
        const QColor tone = shaded(colour, set.random.between(0, 0.6));
        row.fill(box(x - 22, top + 13, 44, -top - 13, 16), tone);
        row.fill(oval({x, top}, 10, 12.5), shaded(tone, 0.8));
        if (set.random.chance(0.55)) {
            const QPointF hand(x + 24 + set.random.around(10), top - 30);
            row.line({x + 16, top + 22}, hand, tone, 7);
            lamp(row, hand - QPointF(0, 8), 4, set.anyLight());
        }
    }
}

void couch(Set& set, const QColor& colour) {
    set.level().fill(oval({0, 10}, 230, 130), shaded(set.palette.middle, 0.3));
    set.level().line(oval({0, 10}, 216, 118), faded(gold, 0.6), 2);
    set.level().soft({0, 30}, 190, 90, faded(ink, 0.8));
    // The back stands at depth 52 and the front at 6. The seat, a plane 50 high from depth 4 to
    // 54, joins them and is painted between the two so that the front's cushions cover its near
    // edge.
    const Canvas back = set.wall(52), front = set.wall(6);
    back.solid(box(-120, -104, 240, 96, 18), colour, 6);
    for (int x = -100; x <= 100; x += 25)
        for (const double y : {-88.0, -68.0}) {
            back.soft({x + 10.0, y + 4}, 11, 9, faded(lit(colour, 0.5), 0.35));
            back.soft({x + 0.0, y}, 4, 4, shaded(colour, 0.9));
        }
    set.level(50).fill(box(-112, 4, 224, 50), lit(colour, 0.1));
    front.solid(box(-120, -32, 240, 28, 5), shaded(colour, 0.3), 4);
    for (const double side : {-1, 1}) {
        front.flipped(side).solid(box(0, -52, 110, 22, 9), colour, 4);
        front.flipped(side).solid(box(106, -76, 30, 72, 14), colour, 6);
    }
}

} // namespace sv::artwork
