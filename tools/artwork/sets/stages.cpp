/*
 * Paints the stage-like backdrops and offers them by name. Each painter starts from `enclose`,
 * directly or through `darkHouse`, and then adds scenery roughly from the far wall towards the
 * audience, because later paint covers earlier paint. All surfaces come from the one view of the
 * set, so a shape given in centimetres gets its perspective from the canvas it is drawn on. The
 * set's palette and random source decide the colours and variants.
 */
#include "sets/set.h"

namespace sv::artwork {
namespace {

// Has to come first in a painter, since `enclose` lays colour over the whole picture. The wall is
// returned so that the caller can go on drawing at the same depth.
Canvas darkHouse(Set& set, double z) {
    const Palette& colours = set.palette;
    const Canvas wall =
        enclose(set, mix(colours.deep, colours.middle, 0.45), z,
                downwards(-700, 0, {colours.deep, mix(colours.deep, colours.middle, 0.6), colours.middle}));
    wall.glowing().soft({0, -190}, 520, 340, faded(colours.glow, 0.4));
    return wall;
}

// On the floor canvas y is depth, so these ovals lie centred 70 cm behind the lead performer's
// feet, and the view foreshortens them.
void podium(Set& set) {
    const Canvas floor = set.level();
    floor.fill(oval({0, 70}, 330, 230), faded(lit(set.palette.middle, 0.1), 0.5));
    neon(floor, oval({0, 70}, 330, 230), set.palette.glow, 3);
    floor.line(oval({0, 70}, 270, 185), faded(set.palette.accent, 0.6), 2);
    floor.glowing().soft({0, 20}, 200, 140, faded(set.palette.glow, 0.55));
}

void studio(Set& set) {
    const Palette& colours = set.palette;
    const Canvas wall = enclose(
        set, lit(colours.middle, colours.isDark() ? 0.02 : 0.3), 220,
        downwards(-420, 0,
                  {mix(colours.middle, colours.deep, 0.6), colours.middle, lit(colours.middle, 0.15)}));
    wall.glowing().soft({-130, -250}, 300, 260, faded(colours.glow, 0.45));
    wall.soft({230, -90}, 260, 260, faded(colours.accent, 0.55));
    const QBrush light = downwards(-270, -20, {faded(colours.glow, 0.9), faded(colours.accent, 0.55)});
    // One motif is drawn for each painting; the gradient above runs from 270 to 20 cm over the
    // floor, the part of the wall that the motifs fill.
    switch (set.random.pick({0, 1, 2, 3})) {
    case 0:
        wall.fill(disc({0, -165}, 92), light);
        neon(wall, disc({0, -165}, 104), colours.glow, 1.6);
        break;
    case 1:
        // From the widest arch to the narrowest, so that each smaller one stays visible on top:
        // half widths of 200, 154, 108 and 62. The boxes reach below the floor, where the
        // intersection cuts them at y = 0, which leaves round tops on straight sides.
        for (int ring = 3; ring >= 0; --ring) {
            const double half = 62 + ring * 46;
            const Shape arch =
                box(-half, -190 - half, half * 2, 700, half).intersected(box(-400, -600, 800, 600));
            wall.fill(arch,
                      ring == 0 ? light : QBrush(faded(ring % 2 == 0 ? colours.glow : colours.accent, 0.2)));
            wall.line(arch, faded(colours.glow, 0.7), 1.2);
        }
        break;
    case 2:
        wall.fill(heart({0, -165}, 104), light);
        neon(wall, heart({0, -165}, 122), colours.glow, 1.8);
        break;
    default:
        // Eighteen wedges, each 120 cm wide at a length of 700, or about 10 degrees. With a step
        // of 20 degrees the gaps are about as wide as the rays. The clip ends at y = 0, to keep
        // them off the floor.
        for (int ray = 0; ray < 360; ray += 20)
            wall.clipped(box(-900, -900, 1800, 900))
                .at({0, -150}, ray)
                .fill(polygon({{0, 0}, {-60, 700}, {60, 700}}), faded(colours.glow, 0.17));
        wall.fill(star({0, -160}, 135, 5, 0.56), light);
    }
    // Bubbles alternate between right and left. At least 85 cm from the middle and at most 22 in
    // radius, they leave 63 cm free on either side of it, and at 30 cm or higher they clear the
    // floor.
    for (int i = 0; i < 14; ++i) {
        const QPointF spot{(i % 2 == 0 ? 1 : -1) * set.random.between(85, 380),
                           set.random.between(-300, -30)};
        const double radius = set.random.between(7, 22);
        wall.fill(disc(spot, radius),
                  blend(spot - QPointF(radius, radius), spot + QPointF(radius, radius),
                        {faded(white, 0.75), faded(colours.accent, 0.6), faded(colours.middle, 0.5)}));
    }
}

void stage(Set& set) {
    const Canvas wall = darkHouse(set, 460);
    const Palette& colours = set.palette;
    for (int i = 2; i <= 9; ++i)
        for (const double side : {-1, 1}) {
            // The columns grow outwards: the innermost, i = 2, stands at 234 and is 222 high, the
            // outermost, i = 9, stands at 668 and is 404 high. Starting at 2 keeps the centre free
            // for the motif.
            const double x = side * (110 + i * 62), top = -170 - i * 26.0;
            wall.fill(box(x - 20, top, 40, -top),
                      downwards(top, 0,
                                {faded(colours.accent, 0.05),
                                 faded(i % 2 == 0 ? colours.glow : colours.accent, 0.6)}));
            // Bulbs run down the column from its top, 28 cm apart, and stop above the floor: a
            // column of 222 gets eight, the last at y = -26.
            for (double y = top; y < 0; y += 28)
                wall.fill(disc({x, y}, 3.4), lit(colours.glow, 0.6));
        }
    // Picked once, outside the loop, so that the three rings share a shape.
    const int motif = set.random.pick({0, 1, 2});
    for (int ring = 0; ring < 3; ++ring) {
        const double radius = 96 + ring * 46;
        // The clip ends at the floor. The largest four-pointed star has a radius of 188 * 1.3,
        // about 244, around a centre only 190 up, so it could otherwise run below y = 0.
        neon(wall.clipped(box(-600, -700, 1200, 700)),
             motif == 0   ? disc({0, -190}, radius)
             : motif == 1 ? star({0, -190}, radius * 1.3, 4, 0.62)
                          : star({0, -180}, radius * 1.25, 5, 0.55),
             ring == 1 ? colours.accent : colours.glow, 3.4 - ring * 0.6);
    }
    podium(set);
    lightRig(set, 330, 390);
}

void hall(Set& set) {
    const Canvas wall = darkHouse(set, 560);
    // Ripples of brightness around a point 180 cm up: the sine keeps the opacity between 0 and
    // 0.6, and a ripple is 2 * pi * 46, about 289 cm, long. Adding 0.0 turns the integers into
    // doubles, which the braces require.
    for (int x = -900; x <= 900; x += 24)
        for (int y = -460; y < 0; y += 24)
            wall.fill(disc({x + 0.0, y + 0.0}, 3.5),
                      faded(set.palette.glow, 0.3 + 0.3 * std::sin(std::hypot(x, y + 180) / 46)));
    podium(set);
    // Frames at depths of 500, 370 and 240, the farthest first. They also grow towards the
    // audience, from 420 to 720 cm wide, and the light rig at 220 then goes in front of them all.
    for (int frame = 0; frame < 3; ++frame) {
        const double half = 210 + frame * 75, height = 270 + frame * 40;
        neon(set.wall(500 - frame * 130), polygon({{-half, 0}, {-half, -height}, {half, -height}, {half, 0}}),
             frame == 1 ? set.palette.accent : set.palette.glow, 7);
    }
    lightRig(set, 220, 400);
}

void theater(Set& set) {
    // The wall's depth of 360 is also where the floor boards end: they start at -400 and are 760
    // long. Change both together.
    const Canvas wall = enclose(set, QColor(0x6a4028), 360, set.palette.deep);
    for (int x = -1200; x < 1200; x += 26)
        set.level().fill(box(x, -400, 1, 760), faded(ink, 0.3));
    curtain(wall, -1300, 1300, 640, lit(set.palette.middle, 0.03));
    wall.glowing().soft({0, -150}, 300, 260, faded(set.palette.glow, 0.42));
    const Canvas arch = set.wall(230);
    // Each half is drawn for the right and mirrored for the left. The clip gathers the curtain,
    // whose inner edge swings from 220 at the top out to 430 at a height of 150; the gold trim
    // repeats that curve, so the two paths must stay alike.
    for (const double side : {-1, 1}) {
        curtain(arch.flipped(side).clipped(
                    path("M220,-520 C260,-300 380,-190 430,-150 L410,0 L900,0 L900,-520 Z")),
                200, 900, 520, shaded(set.palette.middle, 0.2));
        arch.flipped(side).line(path("M220,-520 C260,-300 380,-190 430,-150 L410,0"), gold, 5);
    }
    for (int x = -600; x <= 600; x += 150) {
        arch.solid(oval({x + 0.0, -440}, 90, 62), set.palette.middle, 14);
        arch.line(path("M-84,22 Q0,100 84,22").translated(x, -440), gold, 4);
        // The angle follows the position, from 0 in the middle to 37.5 degrees at x = 600, so the
        // beams form a symmetrical fan.
        beam(arch, {x + 0.0, -380}, x / 16.0, 520, faded(set.palette.glow, 0.5));
    }
    for (int x = -560; x <= 560; x += 56)
        lamp(set.wall(340), {x + 0.0, -6}, 4, set.palette.glow);
}

void sofa(Set& set) {
    const Canvas wall = darkHouse(set, 620);
    curtain(wall, -1500, 1500, 700, QColor(0x5e1a30));
    for (int row = 0; row < 3; ++row)
        for (int x = -900; x <= 900; x += 75)
            lamp(wall, {x + row * 25.0, -150.0 - row * 95}, 4, set.palette.glow);
    // Counts down so that nearer seats cover farther ones. Row 3 is at a depth of 525, 116 high
    // and darkest; row 0 is at 300, 62 high and unshaded. A seat of 48 in a step of 56 leaves a
    // gap of 8.
    for (int row = 3; row >= 0; --row)
        for (int x = -900; x <= 900; x += 56)
            set.wall(300 + row * 75)
                .solid(box(x, -62 - row * 18, 48, 62 + row * 18, 12), shaded(QColor(0x8c1f36), row * 0.2), 8);
    lightRig(set, 260, 400);
    couch(set, QColor(0x9a5630));
}

void runway(Set& set) {
    darkHouse(set, 1300);
    set.level().fill(box(-110, -400, 220, 1700), faded(lit(set.palette.glow, 0.3), 0.35));
    crowd(set, 1100, set.palette.deep);
    // Six gates, from 1200 down to 250; the next would be at 60, too near for the limit of 100.
    // Each draws its own light.
    for (double z = 1200; z > 100; z -= 190)
        neon(set.wall(z),
             polygon({{-190, 0}, {-190, -250}, {-110, -330}, {110, -330}, {190, -250}, {190, 0}}),
             faded(set.anyLight(), 1), 3.5);
    for (const double x : {-110, 110})
        set.level().fill(box(x - 2, -400, 4, 1700), lit(set.palette.glow, 0.6));
}

void magic(Set& set) {
    const Canvas wall = darkHouse(set, 320);
    for (int ray = 0; ray < 360; ray += 18)
        beam(wall, {0, -130}, ray, 760, faded(set.anyLight(), 0.7));
    podium(set);
    // Five arms, 72 degrees apart, each turning 288 degrees while its radius grows from 50 to 290.
    // The stroke's widths start and end at 0, so the arms taper off.
    for (int band = 0; band < 5; ++band) {
        Points spiral;
        for (int step = 0; step < 9; ++step)
            spiral.push_back(QPointF(0, -120) + onCircle(band * 72 + step * 36, 50 + step * 30));
        set.wall(120).glowing().fill(stroke(spiral, {0, 9, 22, 8, 26, 0}), faded(set.anyLight(), 0.8));
    }
}

void showroom(Set& set) {
    const Canvas wall = darkHouse(set, 520);
    for (int x = -840; x <= 840; x += 140)
        neon(wall, box(x, -330, 1, 300), set.palette.accent, 2.4);
    podium(set);
    neon(set.level(330), oval({0, 150}, 260, 150), set.palette.glow, 5);
    // Everything of the car is drawn relative to this canvas, so the shift of -40 moves it as a
    // whole. The shadow comes before the body and the wheels after it, so that each overlaps
    // rightly.
    const Canvas car = set.wall(150).at({-40, 0});
    car.soft({0, 0}, 290, 22, ink);
    const Shape body = path("M-232,-34 C-240,-70 -234,-94 -206,-102 L-108,-116 C-78,-146 -52,-164 -10,-166 "
                            "L160,-164 C196,-160 214,-130 230,-108 C240,-80 238,-50 228,-32 Z");
    car.fill(body,
             downwards(-166, -30,
                       {white, QColor(0xaab4cc), QColor(0xf4f6ff), QColor(0x7d87a4), QColor(0x30364a)}));
    car.fill(path("M-92,-116 C-66,-142 -46,-155 -8,-156 L152,-154 C172,-150 184,-136 190,-122 Z"),
             downwards(-156, -116, {QColor(0x0c1020), QColor(0x46557c)}));
    car.line(path("M22,-156 L16,-44 M118,-154 L116,-84 M-96,-114 L-92,-44 M-200,-92 L222,-104"),
             faded(ink, 0.5), 1.6);
    neon(car, path("M-230,-86 L-188,-94"), white, 4);
    neon(car, path("M204,-108 L230,-104"), QColor(0xff3048), 4);
    for (const double x : {-148, 146}) {
        car.fill(disc({x, -42}, 48), QColor(0x14141c));
        car.line(disc({x, -41}, 29), QColor(0xc9cfdf), 2.5);
        car.fill(star({x, -41}, 30, 10, 0.3), QColor(0xc9cfdf));
    }
}

} // namespace

// The painters are local to this file, so this map is the way to them. A key must be unique, as a
// later entry would replace an earlier one.
SetDesigns stageSets() {
    return {
        {"studio", {studio, "rose", "sparkle", true}},  {"stage", {stage, "violet", "confetti", true}},
        {"hall", {hall, "blue", "sparkle", true}},      {"theater", {theater, "emerald", "bokeh", true}},
        {"sofa", {sofa, "gold", "bokeh", false}},       {"runway", {runway, "silver", "sparkle", true}},
        {"magic", {magic, "magenta", "sparkle", true}}, {"showroom", {showroom, "silver", "none", true}},
    };
}

} // namespace sv::artwork
