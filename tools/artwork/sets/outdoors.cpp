/*
 * Paints open-air backdrops from the horizon towards the viewer. Each design starts, directly or
 * through street or grove, with openSky, which floods the picture and returns the farthest canvas,
 * at depth 2600; skylines, buildings, crowds or trees then follow on planes of their own. Rows are
 * drawn from far to near so that closer ones cover those behind, and several designs blend distant
 * rows more strongly into the palette's middle colour, which reads as haze. The table at the end
 * makes the painters selectable by name.
 */
#include "sets/set.h"

namespace sv::artwork {
namespace {

Canvas openSky(Set& set, const QColor& ground) {
    const Palette& colours = set.palette;
    const Canvas sky =
        enclose(set, ground, 2600,
                downwards(-1700, 0,
                          {colours.deep, mix(colours.deep, colours.middle, 0.65), colours.middle,
                           mix(colours.middle, colours.glow, colours.isDark() ? 0.45 : 1)}));
    // Dark palettes stop here, without the large lamp and the clouds, and so make none of the
    // random draws below.
    if (colours.isDark())
        return sky;
    lamp(sky, {-620, -520}, 130, colours.glow);
    for (int cloud = 0; cloud < 22; ++cloud) {
        const QPointF centre{set.random.around(3600), set.random.between(-1500, -480)};
        for (int puff = 0; puff < 5; ++puff)
            sky.soft(centre + QPointF{set.random.around(300), set.random.around(50)}, 280, 84,
                     faded(colours.glow, 0.42));
    }
    return sky;
}

QColor paving(const Set& set) {
    return mix(set.palette.middle, set.palette.deep, 0.5);
}

void railing(Set& set, double z, const QColor& colour) {
    const Canvas rail = set.wall(z);
    // Every fifth post is 6 wide instead of 2: posts stand 22 apart and x starts at -1100, so the
    // remainder by 110 is 0 at -1100, -990 and so on.
    for (int x = -1100; x <= 1100; x += 22)
        rail.fill(box(x, -100, x % 110 == 0 ? 6 : 2, 100), colour);
    rail.fill(box(-1100, -104, 2200, 6), colour);
}

void street(Set& set) {
    const Palette& colours = set.palette;
    openSky(set, paving(set));
    skyline(set, 2400, mix(colours.deep, colours.middle, 0.6), 1000);
    floorGrid(set, 90, 1800, faded(colours.glow, 0.14));
    // Seven rows, from depth 1700 to 140. Each flank is 260 deep, the same as the step, so it
    // reaches from its own front to that of the row behind and leaves no gap along the street.
    for (double z = 1700; z > 100; z -= 260)
        for (const double side : {-1, 1}) {
            const double height = set.random.between(380, 640);
            const QColor facade = mix(colours.isDark() ? colours.deep : colours.middle, set.anyLight(),
                                      set.random.between(0.05, colours.isDark() ? 0.2 : 0.6));
            // Flipping the front for side -1 lets one set of positive x coordinates serve both
            // sides. The flank is a plane along the street at x = 300 or -300, on which the first
            // coordinate is depth.
            const Canvas front = set.wall(z).flipped(side), flank = set.side(side * 300);
            flank.fill(box(z, -height, 260, height), shaded(facade, 0.3));
            flank.fill(box(z + 30, -200, 200, 170), faded(set.anyLight(), 0.7));
            front.fill(box(300, -height, 1100, height), facade);
            for (int x = 330; x < 1300; x += 110)
                for (double y = -190; y > -height; y -= 150)
                    front.fill(box(x, y, 72, y > -200 ? 160 : 90, 5),
                               faded(set.anyLight(), set.random.between(0.25, 0.8)));
            const QColor colour = set.anyLight();
            const double top = -set.random.between(250, 380);
            front.fill(box(236, top, 56, 130, 8), shaded(colour, colours.isDark() ? 0.9 : 0.4));
            neon(front, box(236, top, 56, 130, 8), colour, 3);
            for (int i = 0; i < 3; ++i)
                front.fill(i == 1 ? heart({264, top + 65}, 14) : star({264, top + 26 + i * 39}, 16, 5, 0.5),
                           lit(colour, 0.75));
            set.level().glowing().soft({side * 200, z - 120}, 70, 260, faded(colour, 0.5));
        }
}

void busStop(Set& set) {
    // The street comes first because it repaints the whole picture; the shelter then stands at
    // depth 150 in the gap between the buildings, whose fronts start 300 from the middle.
    street(set);
    const Canvas shelter = set.wall(150);
    shelter.fill(box(-190, -236, 380, 216), faded(set.palette.accent, 0.13));
    for (const double x : {-190, -64, 64, 190})
        shelter.fill(box(x - 3, -240, 6, 240), shaded(set.palette.deep, 0.3));
    shelter.solid(box(-210, -256, 420, 18, 6), set.palette.deep, 4);
    neon(shelter, box(-180, -234, 360, 0.5), lit(set.palette.accent, 0.5), 2.5);
    shelter.solid(box(-160, -52, 320, 9, 4), dyeNamed("camel"), 3);
    shelter.line({250, 0}, {250, -230}, set.palette.deep, 5);
    lamp(shelter, {250, -240}, 20, set.palette.accent);
}

void tramway(Set& set) {
    street(set);
    for (const double x : {70, 190})
        set.level().fill(box(x, -400, 5, 2200), faded(ink, 0.5));
    const Canvas tram = set.wall(520).at({130, 0});
    tram.line({0, -280}, {40, -430}, ink, 3);
    tram.solid(box(-105, -280, 210, 262, 30), QColor(0x2f6e58), 14);
    tram.fill(box(-105, -240, 210, 116), dyeNamed("cream"));
    for (const double x : {-92, -28, 36})
        tram.fill(box(x, -228, 56, 90, 8), downwards(-228, -138, {set.palette.deep, set.palette.glow}));
    lamp(tram, {0, -78}, 13, set.palette.glow);
}

void festival(Set& set) {
    street(set);
    crowd(set, 700, set.palette.deep);
    for (const double z : {900.0, 560.0, 280.0})
        stringLights(set, z, 320, true);
}

void plaza(Set& set) {
    openSky(set, paving(set));
    skyline(set, 2200, set.palette.deep, 1100);
    lightRig(set, 1100, 620);
    // Five rows, from depth 900 to 220. The blend towards the middle colour falls from 0.64 to
    // 0.16, so the farther rows look hazier.
    for (double z = 900; z > 200; z -= 170)
        crowd(set, z, mix(dyeNamed("red"), set.palette.middle, z / 1400));
}

void rooftop(Set& set) {
    openSky(set, paving(set));
    skyline(set, 2400, mix(set.palette.deep, set.palette.middle, 0.62), 560);
    skyline(set, 1700, mix(set.palette.deep, set.palette.middle, 0.25), 300);
    floorGrid(set, 80, 320, faded(set.palette.glow, 0.22));
    railing(set, 320, set.palette.deep);
    stringLights(set, 300, 280, false);
}

void terrace(Set& set) {
    const Canvas sky = openSky(set, dyeNamed("cream"));
    const QColor far = mix(set.palette.middle, QColor(0x5f8f9a), 0.55);
    sky.fill(path("M-5000,0 L-5000,-200 C-2000,-420 -600,-120 100,-330 C500,-520 900,-520 1500,-300 "
                  "C2600,-120 3600,-380 5000,-200 L5000,0 Z"),
             far);
    sky.at({620, -440})
        .fill(symmetric("M0,-620 L5,-420 L40,-400 L44,-340 L16,-310 L24,0 L0,0"), lit(far, 0.45));
    skyline(set, 1900, lit(far, 0.35), 230);
    floorGrid(set, 60, 300, faded(set.palette.deep, 0.16));
    railing(set, 300, white);
    for (const double x : {-520, -330, -170, 190, 360, 540})
        foliage(set, set.wall(260), {x, -70}, 62, QColor(0x5da070), set.palette.accent);
    stringLights(set, 280, 290, false);
}

void grove(Set& set, const QColor& ground, const QColor& leaf, const QColor& blossom) {
    openSky(set, ground);
    // Four rows, at 1300, 980, 660 and 340. The haze falls from 0.68 to 0.18 on the way, and far
    // rows are wider, 1800 to each side against 840.
    for (double z = 1300; z > 250; z -= 320) {
        const Canvas row = set.wall(z);
        const QColor hazy = mix(leaf, set.palette.middle, z / 1900);
        for (double x = -z - 500; x < z + 500; x += set.random.between(230, 380)) {
            // Keeps an aisle clear in the middle. The loop's random step still runs after
            // continue, so x moves on.
            if (std::abs(x) < 130)
                continue;
            row.fill(stroke({{x, 0}, {x + 10, -140}, {x - 6, -300}}, {26, 17, 10}), shaded(hazy, 0.75));
            foliage(set, row, {x, -330}, 150, hazy, blossom);
            foliage(set, row, {x + 70, -30}, 62, hazy, blossom);
        }
    }
    for (int i = 0; i < 5; ++i)
        beam(set.wall(280), {-420.0 + i * 110, -560}, -24, 760, faded(set.palette.glow, 0.5));
}

void garden(Set& set) {
    grove(set, QColor(0x9cc77c), QColor(0x62ab6c), QColor(0xffa6c8));
}
void forest(Set& set) {
    grove(set, QColor(0x1d6a58), QColor(0x2a9a7c), QColor(0xc8ffe8));
}

void snowfield(Set& set) {
    const Canvas sky = openSky(set, QColor(0xf0f5ff));
    // Peaks have bases of 1400 but stand about 520 apart, so they overlap into a range. The second
    // polygon shares the summit and the right foot, which shades one flank.
    for (int i = 0; i < 16; ++i) {
        const double x = -4000 + i * 520 + set.random.around(150), height = set.random.between(380, 820);
        sky.fill(polygon({{x - 700, 0}, {x, -height}, {x + 700, 0}}),
                 downwards(-height, 0, {white, QColor(0xb9cdee)}));
        sky.fill(polygon({{x + 90, 0}, {x, -height}, {x + 700, 0}}), faded(set.palette.deep, 0.25));
    }
    for (int i = 0; i < 30; ++i) {
        const Canvas fir =
            set.wall(1500 - i * 30).at({(i % 2 == 0 ? 1 : -1) * set.random.between(260, 1500), 0});
        // Tiers narrow from 76 to 31 to each side. Tier 1 starts at -74, below the first tip at
        // -130, so the tree shows no gaps.
        for (int tier = 0; tier < 4; ++tier)
            fir.fill(polygon({{-76.0 + tier * 15, -16.0 - tier * 58},
                              {0, -130.0 - tier * 52},
                              {76.0 - tier * 15, -16.0 - tier * 58}}),
                     downwards(-130.0 - tier * 52, -16.0 - tier * 58, {white, QColor(0x3d6480)}));
    }
}

} // namespace

SetDesigns outdoorSets() {
    return {
        {"street", {street, "neon", "bokeh", true}},     {"bus-stop", {busStop, "neon", "rain", true}},
        {"tramway", {tramway, "ivory", "bokeh", false}}, {"festival", {festival, "sky", "confetti", false}},
        {"plaza", {plaza, "red", "confetti", false}},    {"rooftop", {rooftop, "sunset", "petals", false}},
        {"terrace", {terrace, "peach", "bokeh", false}}, {"garden", {garden, "sky", "petals", false}},
        {"forest", {forest, "emerald", "bokeh", false}}, {"snowfield", {snowfield, "sky", "snow", false}},
    };
}

} // namespace sv::artwork
