/*
 * Paints interior backdrops, layer upon layer. Each design starts, directly or through a helper,
 * with room, which floods the picture and returns the back wall's canvas; furniture then goes on
 * that wall and on nearer planes taken from the Set. Later paint covers earlier paint, so the
 * order of calls decides what stands in front. On upright canvases the floor is y = 0 and heights
 * are negative, while on level ones the second coordinate is depth.
 */
#include "sets/set.h"

namespace sv::artwork {
namespace {

// Call this before drawing anything else, because enclose fills the whole picture. The floor grid
// ends at depth z, so its farthest cross line meets the foot of the wall.
Canvas room(Set& set, double z) {
    const Palette& colours = set.palette;
    const Canvas wall =
        enclose(set, mix(colours.middle, colours.deep, 0.35), z,
                downwards(-480, 0, {mix(colours.middle, colours.deep, 0.7), colours.middle, colours.middle}));
    floorGrid(set, 70, z, faded(colours.glow, 0.2));
    wall.glowing().soft({0, -190}, 420, 280, faded(colours.glow, 0.3));
    wall.fill(box(-1500, -12, 3000, 12), faded(colours.deep, 0.6));
    return wall;
}

// Hangs eight lamps, each at a random height of 235 to 275. Callers pass a smaller depth than
// their wall's, so the lamps hang in front of it.
void pendants(Set& set, double z) {
    for (int x = -700; x <= 700; x += 200) {
        const double y = -set.random.between(235, 275);
        set.wall(z).line({x + 0.0, -700}, {x + 0.0, y}, faded(set.palette.deep, 0.8), 1.2);
        lamp(set.wall(z), {x + 0.0, y}, 10, set.palette.glow);
    }
}

QColor merchandise(Set& set) {
    const Palette& colours = set.palette;
    return set.random.pick(
        {colours.glow, colours.accent, colours.deep, colours.cloth, shaded(colours.accent, 0.4)});
}

/// Lit shelves; `stock` draws one article standing at the origin and returns its width.
void shelves(Set& set, double (*stock)(Set&, const Canvas&)) {
    const Canvas wall = room(set, 300);
    // Five shelves, at y = -30, -102, -174, -246 and -318. The recess of 66 and the board of 6
    // together fill the step of 72.
    for (double y = -30; y > -330; y -= 72) {
        wall.fill(box(-900, y - 66, 1800, 66),
                  downwards(y - 66, y, {faded(set.palette.glow, 0.5), faded(set.palette.deep, 0.3)}));
        // The width that stock returns is the loop's only step, so it must be positive or the row
        // never ends. The last article starts before 900 but may reach past it.
        for (double x = -900; x < 900;)
            x += stock(set, wall.at({x, y}));
        wall.fill(box(-900, y, 1800, 6), lit(set.palette.middle, 0.35));
    }
    for (int x = -810; x < 900; x += 180)
        wall.fill(box(x - 4, -316, 8, 316), lit(set.palette.middle, 0.25));
    pendants(set, 170);
}

void books(Set& set) {
    shelves(set, [](Set& shop, const Canvas& shelf) {
        const double width = shop.random.between(7, 14), height = shop.random.between(34, 54);
        shelf.fill(box(0, -height, width, height), merchandise(shop));
        return width + 1;
    });
}

// Each sleeve takes 48 of a 60-unit slot. The return is 60.0, not 60, because shelves takes a
// plain pointer to a function returning double, and only a captureless lambda with that exact
// return type converts to it.
void records(Set& set) {
    shelves(set, [](Set& shop, const Canvas& shelf) {
        shelf.fill(box(4, -50, 48, 50), merchandise(shop));
        shelf.fill(disc({28, -25}, 20), ink);
        shelf.fill(disc({28, -25}, 7), merchandise(shop));
        return 60.0;
    });
}

void boutique(Set& set) {
    shelves(set, [](Set& shop, const Canvas& shelf) {
        shelf.at({20, -60}).fill(symmetric("M0,2 L10,4 L6,20 L17,56 L0,58"), merchandise(shop));
        return 36.0;
    });
}

void laundry(Set& set) {
    const Canvas wall = room(set, 280);
    // Steps of 100 across and 106 up leave a gap of 6 between the 94 by 100 fronts in both
    // directions.
    for (int x = -900; x < 900; x += 100)
        for (const double y : {-104.0, -210.0}) {
            wall.solid(box(x, y, 94, 100, 8), lit(set.palette.middle, 0.6), 6);
            wall.fill(disc({x + 47.0, y + 56}, 30),
                      downwards(y + 26, y + 86, {set.palette.deep, set.palette.accent}));
            wall.line(disc({x + 47.0, y + 56}, 31), white, 5);
        }
    neon(wall, box(-900, -250, 1800, 1), set.palette.accent, 4);
}

void arcade(Set& set) {
    const Canvas wall = room(set, 340);
    for (int x = -880; x < 900; x += 110) {
        const QColor colour = set.anyLight();
        wall.solid(box(x, -205, 92, 205, 8), mix(set.palette.deep, colour, 0.18), 8);
        wall.fill(box(x + 10, -165, 72, 62, 6), downwards(-165, -100, {colour, set.anyLight()}));
        wall.fill(star({x + 46.0, -134}, 20, 5, 0.45), faded(white, 0.85));
        neon(wall, box(x + 8, -198, 76, 20, 6), colour, 2.4);
        // x runs from -880 in steps of 110, so every second cabinet has remainder 0 and gets a
        // heart; at -770 the remainder is -110, which gives a star.
        neon(wall, x % 220 == 0 ? heart({x + 46.0, -272}, 30) : star({x + 46.0, -272}, 32, 5, 0.5),
             set.anyLight(), 2.6);
    }
}

void practice(Set& set) {
    const Canvas wall = room(set, 360);
    for (int x = -975; x < 900; x += 150) {
        wall.fill(box(x, -270, 144, 252), blend({x + 0.0, -270}, {x + 144.0, -20},
                                                {faded(set.palette.glow, 0.7), faded(set.palette.accent, 0.3),
                                                 faded(set.palette.glow, 0.45)}));
        neon(wall, box(x - 3, -270, 0.5, 252), set.palette.glow, 2);
    }
    wall.line({-1000, -100}, {1000, -100}, QColor(0xc79868), 5);
    for (double z = 320; z > 0; z -= 110)
        neon(set.level(310), box(-420, z, 840, 1), set.palette.glow, 4);
}

void backstage(Set& set) {
    const Canvas wall = room(set, 240);
    for (int x = -760; x <= 760; x += 190) {
        wall.fill(box(x - 68, -236, 136, 146, 8),
                  blend({x - 68.0, -236}, {x + 68.0, -90},
                        {faded(set.palette.glow, 0.6), faded(set.palette.deep, 0.5),
                         faded(set.palette.accent, 0.5)}));
        // One index places a bulb 6 outside each side of the mirror, another 6 above it, and one
        // article below.
        for (int i = 0; i < 5; ++i) {
            lamp(wall, {x - 74.0, -212 + i * 28.0}, 5, QColor(0xffe2b4));
            lamp(wall, {x + 74.0, -212 + i * 28.0}, 5, QColor(0xffe2b4));
            lamp(wall, {x - 60 + i * 30.0, -242}, 5, QColor(0xffe2b4));
            const double height = set.random.between(8, 22);
            wall.fill(box(x - 56 + i * 24, -80 - height, 9, height, 3), merchandise(set));
        }
    }
    wall.solid(box(-900, -80, 1800, 12), lit(set.palette.middle, 0.5), 4);
}

void subway(Set& set) {
    const Canvas wall = room(set, 320);
    wall.fill(box(-1200, -270, 2400, 255, 20),
              downwards(-270, -15, {QColor(0x6d7690), QColor(0xd5dbea), QColor(0x5a6280)}));
    wall.fill(box(-1200, -98, 2400, 16), set.palette.accent);
    for (int x = -1130; x < 1100; x += 170)
        wall.fill(box(x, -220, 130, 100, 14),
                  downwards(-220, -120, {lit(set.palette.glow, 0.6), set.palette.middle}));
    set.level().fill(box(-1200, 220, 2400, 26), QColor(0xf2c744));
    for (const double z : {260.0, 130.0})
        neon(set.level(310), box(-900, z, 1800, 1), set.palette.glow, 5);
}

void gallery(Set& set) {
    const Canvas wall = room(set, 320);
    for (int x = -700; x <= 700; x += 200) {
        wall.glowing().soft({x + 0.0, -230}, 110, 150, faded(set.palette.glow, 0.6));
        const Shape frame = box(x - 58, -250, 116, 150);
        wall.fill(frame, merchandise(set));
        // The clip keeps discs of up to 52 in radius inside the frame wherever their centres fall,
        // and the outline follows so that it covers their cut edges.
        for (int i = 0; i < 4; ++i) {
            const QPointF centre{x + set.random.around(50), -175 + set.random.around(70)};
            const double radius = set.random.between(20, 52);
            wall.clipped(frame).fill(disc(centre, radius), merchandise(set));
        }
        wall.line(frame, gold, 5);
    }
}

void salon(Set& set) {
    const Canvas wall = room(set, 340);
    for (int x = -760; x <= 760; x += 190)
        archWindow(wall, x, 120, 310, set.palette);
    for (const double x : {-480, -200, 210, 470})
        foliage(set, set.wall(270), {x, -62}, 58, QColor(0x4f9468), set.palette.accent);
    pendants(set, 190);
}

void lounge(Set& set) {
    // The couch has to follow salon, whose call to room would paint over it.
    salon(set);
    couch(set, shaded(set.palette.accent, 0.35));
}

void gym(Set& set) {
    const Canvas wall = room(set, 460);
    // Raising the canvas by 130 puts the window sills, at -24 in archWindow, 154 above the floor.
    for (int x = -900; x <= 900; x += 180)
        archWindow(wall.at({0, -130}), x, 130, 250, set.palette);
    set.level().line(oval({0, 60}, 170, 170), faded(white, 0.8), 4);
    set.level().line(box(-520, -300, 1040, 720), faded(white, 0.8), 4);
    const Canvas hoop = set.wall(400).at({170, -270});
    hoop.solid(box(-60, -50, 120, 80, 4), white, 4);
    hoop.line(box(-22, -14, 44, 34), dyeNamed("red"), 3);
    hoop.line(oval({0, 24}, 20, 5), dyeNamed("orange"), 3);
}

void stairs(Set& set) {
    const Canvas wall = room(set, 620);
    for (int x = -880; x <= 880; x += 220)
        archWindow(wall.at({0, -150}), x, 130, 340, set.palette);
    // Runs from the top step down so that nearer steps cover those behind. Step 11 lies at depth
    // 530, 180 high and 209 to each side; step 0 lies at 90, 15 high and 330 to each side. Treads
    // are 40 deep, like the step in z, so each ends where the next riser stands.
    for (int step = 11; step >= 0; --step) {
        const double z = 90 + step * 40, height = 15.0 * (step + 1), half = 330 - step * 11;
        set.level(height).fill(box(-half, z, half * 2, 40), QColor(0xf6ead8));
        set.level(height).fill(box(-90, z, 180, 40), QColor(0xb3223e));
        set.wall(z).fill(box(-half, -height, half * 2, 15), QColor(0xc4ab94));
        set.wall(z).fill(box(-90, -height, 180, 15), QColor(0x7c1230));
        for (const double side : {-1, 1}) {
            set.wall(z).line({side * half, -height}, {side * half, -height - 80}, gold, 6);
            lamp(set.wall(z), {side * half, -height - 84}, 4, set.palette.glow);
        }
    }
    // Four rings of 15 lamps shrink from radius 100 to 28 while dropping from 370 to 304 above the
    // floor. The circle's y is added to the depth, which lays each ring flat.
    for (int tier = 0; tier < 4; ++tier)
        for (int degrees = 0; degrees < 360; degrees += 24) {
            const QPointF spot = onCircle(degrees, 100 - tier * 24);
            lamp(set.wall(260 + spot.y()), {spot.x(), -370.0 + tier * 22}, 3.4, set.palette.glow);
        }
}

void palace(Set& set) {
    const Canvas wall = room(set, 340);
    const Shape screen = box(-300, -320, 600, 300);
    const Canvas painting = wall.clipped(screen);
    painting.fill(screen, downwards(-320, -20, {QColor(0x14306c), QColor(0x2f6fa0)}));
    lamp(painting, {-170, -266}, 24, white);
    painting.fill(disc({170, -266}, 26), QColor(0xf03a3a));
    // The outer peaks come first so that the middle one overlaps them, and within a peak the
    // largest hill comes first so that the smaller ones stay visible.
    for (const int peak : {-2, 2, -1, 1, 0})
        for (const double size : {1.0, 0.78, 0.56}) {
            // Height also falls by 15% per place from the middle, so the outermost peaks keep 70%.
            // The full-size middle hill is 260 high and, moved to -30, tops out at -290, where the
            // gradient starts.
            const Shape hill = scaled(symmetric("M0,-260 C34,-256 60,-130 120,0 L0,0"), size,
                                      size * (1 - std::abs(peak) * 0.15))
                                   .translated(peak * 118, -30);
            painting.fill(hill, downwards(-290, -30, {QColor(0x3fae8c), QColor(0x0f4a52)}));
            painting.line(hill, gold, 2);
        }
    wall.line(screen, gold, 8);
    set.level().fill(box(-130, -400, 260, 730), QColor(0xa3182f));
    for (const double x : {-680, -340, 340, 680}) {
        set.wall(240).solid(box(x - 26, -620, 52, 620), QColor(0xb42232), 12);
        set.wall(240).fill(box(x - 30, -360, 60, 36), QColor(0x1f8f78));
        lamp(set.wall(170), {x * 0.72, -230}, 17, QColor(0xffb45a));
    }
}

} // namespace

// The painters are hidden in the anonymous namespace, so a new one can be chosen from outside only
// once it has a row here.
SetDesigns indoorSets() {
    return {
        {"books", {books, "peach", "bokeh", false}},
        {"records", {records, "gold", "bokeh", false}},
        {"boutique", {boutique, "rose", "sparkle", true}},
        {"laundry", {laundry, "mint", "bokeh", true}},
        {"arcade", {arcade, "neon", "bokeh", true}},
        {"practice", {practice, "lilac", "bokeh", true}},
        {"backstage", {backstage, "magenta", "bokeh", true}},
        {"subway", {subway, "blue", "bokeh", true}},
        {"gallery", {gallery, "ivory", "none", true}},
        {"salon", {salon, "peach", "bokeh", true}},
        {"lounge", {lounge, "lilac", "bokeh", false}},
        {"gym", {gym, "lemon", "bokeh", true}},
        {"stairs", {stairs, "gold", "sparkle", true}},
        {"palace", {palace, "red", "petals", true}},
    };
}

} // namespace sv::artwork
