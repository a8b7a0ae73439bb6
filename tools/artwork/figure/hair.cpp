/*
 * Draws all hair in two passes, one behind the head and one over the face, from a few guide curves
 * for each style. A pass creates its own painter, which fills the area between an inner and an
 * outer guide with a solid backing, then tapered locks, then thin strands. Guides are written for
 * one side and mirrored by a side factor of -1 or 1. The painter's random generator is shared by
 * everything in a pass, so adding or reordering draws changes the hair painted after them.
 */
#include "figure/figure.h"

#include <numbers>

namespace sv::artwork {
namespace {

/// Paints hair as sheets of single locks that fan out between two guide curves.
class Hairdresser {
public:
    // The shadow darkens the base colour only; the sheen comes from the unshaded hair colour, with
    // a cool tint mixed in when the lightness is below 0.2. Styles that are not listed for wave
    // still get a slight one of 2.
    Hairdresser(const Look& look, const Pose& pose, double shadow)
        : random(look.seed + "/hair"),
          colour(shaded(look.hairColour, shadow)),
          sheen(mix(lit(look.hairColour, 0.55), QColor(0xd8c8ff),
                    look.hairColour.lightnessF() < 0.2F ? 0.25 : 0)),
          wave(look.hair == "waves" || look.hair == "twins" || look.hair == "pony" ? 13 : 2),
          wind(pose.wind) {}

    /// `cover` is how much of the length is backed by solid colour; past it the locks come apart.
    void sheet(const Canvas& canvas, double side, const Points& inner, const Points& outer, int locks,
               double width, double cover = 0.8) {
        // Both curves are read with one index, so they must have equally many points. Keep the
        // same number of guide points in inner and outer, as all calls here do.
        const Points from = curveThrough(inner, samples), to = curveThrough(outer, samples);
        // Builds one strand: across blends from the inner guide at 0 to the outer at 1, length is
        // the fraction of the samples used, and stray bounds a sideways drift that grows with the
        // square of the distance along it, leaving the root in place.
        const auto strand = [&](double across, double length, double stray) {
            const double phase = across * 1.4 + random.around(0.35) + side;
            const double drift = random.around(stray);
            Points spine;
            for (std::size_t i = 0; static_cast<double>(i) < samples * length && i < from.size(); ++i) {
                const QPointF point = between(from[i], to[i], across);
                // The fall is 0 down to y 10, 1 at 310 and at most 1.4. It fades in the wave,
                // which reaches full strength at y 110, and the wind, so hair near the scalp
                // hardly moves.
                const double fall = std::clamp((point.y() - 10) / 300, 0.0, 1.4);
                const double along = static_cast<double>(i) / samples;
                const double x =
                    point.x() + wave * std::min(1.0, fall * 3) * std::sin(point.y() / 33 + phase);
                // Wind is added after mirroring so that both sides blow the same way. The side it
                // blows towards takes it fully and the other only 0.3: at y 310 a wind of 20 moves
                // them by 20 and 6.
                spine.emplace_back(side * (x + drift * along * along) +
                                       wind * fall * fall * (wind * side > 0 ? 1 : 0.3),
                                   point.y());
            }
            return spine;
        };

        // The backing stays just inside the guides and has no stray. Its second edge is appended
        // in reverse to close the shape without a crossing.
        Points backing = strand(0.04, cover, 0);
        const Points edge = strand(0.96, cover, 0);
        backing.insert(backing.end(), edge.rbegin(), edge.rend());
        canvas.fill(polygon(backing), shaded(colour, 0.45));
        for (int i = 0; i < locks; ++i) {
            // Multiples of the golden ratio modulo 1 run 0, 0.62, 0.24, 0.85, 0.47, which spreads
            // any number of locks evenly while neighbours are painted out of order and overlap
            // irregularly.
            const double across = std::fmod(i * std::numbers::phi, 1.0);
            lock(canvas, strand(across, random.between(0.88, 1), width * 0.55),
                 width * random.between(0.7, 1.2));
        }
        for (int i = 0; i < locks; ++i) {
            const QColor tone = i % 2 == 0 ? faded(mix(colour, sheen, 0.5), 0.5) : faded(colour, 0.85);
            // Some strands fall slightly outside the guides, which breaks up the clean edge of the
            // sheet.
            canvas.fill(stroke(strand(random.between(-0.06, 1.1), random.between(0.7, 1), width * 1.5),
                               {0, 1, 0.9, 0}),
                        tone);
        }
    }

    /// Single strands that the wind lifts away from loose hair.
    void wisps(const Canvas& canvas) {
        for (int i = 0; i < 12; ++i) {
            // Three of the twelve wisps, those with i divisible by 4, go against the wind and keep
            // a short reach; the other nine follow it and reach further as it grows. Zero wind
            // counts as blowing to the positive side.
            const double side = (i % 4 == 0) == (wind < 0) ? 1 : -1;
            const double reach = random.between(10, 40 + (i % 4 == 0 ? 0 : std::abs(wind) * 0.7));
            const double drop = random.between(150, 310);
            canvas.flipped(side).fill(stroke({{78, -56},
                                              {98 + reach * 0.12, drop * 0.16},
                                              {112 + reach * 0.45, drop * 0.5},
                                              {136 + reach, drop * 0.78},
                                              {138 + reach * 1.25, drop}},
                                             {0, 2.6, random.between(3, 10), 4, 0}),
                                      mix(colour, sheen, 0.2));
        }
    }

    void braid(const Canvas& side) {
        const Points spine = curveThrough({{70, 40}, {80, 130}, {88, 230}, {82, 340}}, 15);
        // The canvas is already mirrored, so side is 1 here. The loose tuft comes first and the
        // last plaits cover its root.
        sheet(side, 1, {{78, 335}, {70, 365}, {68, 405}}, {{86, 335}, {98, 365}, {96, 400}}, 7, 9);
        // Going from the tip upwards lets each plait overlap the one below. The test before the
        // decrement lets the unsigned index reach 0 and stop. Scale falls from 1.1 at index 0 to
        // 0.75 at index 14, and the lean alternates to suggest weaving.
        for (std::size_t i = spine.size(); i-- > 0;) {
            const double lean = i % 2 == 0 ? 1 : -1;
            const Canvas plait = side.at(spine[i] + QPointF(lean * 6, 0), lean * 32, 1.1 - 0.025 * double(i));
            plait.solid(oval({}, 14, 26), colour, 7);
            plait.soft({-3, -4}, 5, 15, faded(sheen, 0.6));
        }
    }

    void bun(const Canvas& canvas) {
        canvas.solid(oval({}, 48, 42), colour, 14);
        for (int i = 0; i < 16; ++i) {
            const double x = random.around(42);
            // The locks start spread out at the bottom and gather near one point at the top, as if
            // wound together.
            lock(canvas,
                 curveThrough({{x * 0.5, 36}, {x, 0}, {x * 0.6 + 6, -34}, {x * 0.1 + 10, -42}}, samples), 13);
        }
    }

private:
    static constexpr int samples = 26;

    void lock(const Canvas& canvas, const Points& spine, double width) {
        const QColor tone = random.chance(0.5) ? shaded(colour, random.between(0, 0.25))
                                               : mix(colour, sheen, random.between(0, 0.13));
        const Shape shape = stroke(spine, {width * 0.2, width * 0.9, width, width * 0.75, 0});
        const double shift = random.around(7);
        // The gradient is placed by canvas height rather than by lock, so the bright stops line up
        // across locks as bands of shine, near y -72 and 175. The small random shift makes the
        // bands ragged.
        QLinearGradient light(0, -130 + shift, 0, 370 + shift * 3);
        light.setStops({{0, shaded(tone, 0.2)},
                        {0.07, tone},
                        {0.115, mix(tone, sheen, 0.62)},
                        {0.17, tone},
                        {0.36, shaded(tone, 0.3)},
                        {0.52, tone},
                        {0.61, mix(tone, sheen, 0.36)},
                        {0.72, shaded(tone, 0.15)},
                        {1, mix(tone, sheen, 0.2)}});
        // A dark copy, slightly offset and painted first, separates the lock from those beneath
        // it.
        canvas.fill(shape.translated(0.9, 0.9), faded(shaded(colour, 0.8), 0.42));
        canvas.fill(shape, light);
    }

    Random random;
    QColor colour, sheen;
    double wave, wind;
};

bool hangsLoose(const Look& look) {
    return look.hair == "long" || look.hair == "waves";
}

void drawFringe(Hairdresser& hair, const Canvas& head, const Look& look, double parting) {
    // Bangs cover the brow evenly on both sides and ignore the parting.
    if (look.fringe == "bangs") {
        for (const double side : {-1, 1})
            hair.sheet(head, side, {{0, -116}, {0, -84}, {0, -48}, {-1, -6}},
                       {{4, -116}, {44, -94}, {62, -52}, {63, 2}}, 13, look.man ? 15 : 11, 0.68);
        return;
    }
    for (const double side : {-1, 1}) {
        const double x = parting * side;
        // In mirrored coordinates a parting of -26 gives x = -26 on side 1 and 26 on side -1,
        // which is the same place on the head. The side with negative x starts beyond the middle
        // and gets the wide sweep across the forehead.
        if (x < -10)
            hair.sheet(
                head, side,
                {{x, -86}, {x + 14, -62}, {x + 44, -30}, {look.man ? 30.0 : 58.0, look.man ? -2.0 : 6.0}},
                {{x, -116}, {26, -108}, {66, -62}, {74, 14}}, 18, 14, 0.75);
        else if (look.man)
            hair.sheet(head, side, {{x, -84}, {x + 14, -76}, {x + 24, -44}, {x + 18, -6}},
                       {{x, -116}, {48, -108}, {74, -60}, {72, 4}}, 16, 14, 0.72);
        else
            hair.sheet(head, side, {{x, -84}, {x + 22, -73}, {x * 0.4 + 44, -32}, {68, 18}},
                       {{x, -108}, {40, -96}, {68, -46}, {78, 30}}, 10, 11, 0.7);
    }
}

} // namespace

void drawBackHair(const Canvas& head, const Look& look, const Pose& pose) {
    Hairdresser hair(look, pose, 0.3);
    if (look.hair == "bun")
        hair.bun(head.at({4, -138}));
    // Wisps go before the scalp oval and the sheets, which hide their roots.
    if (hangsLoose(look))
        hair.wisps(head);
    head.fill(oval({0, -42}, 82, 80), shaded(look.hairColour, 0.6));
    for (const double side : {-1, 1}) {
        if (hangsLoose(look))
            hair.sheet(head, side, {{0, -110}, {-4, 0}, {-4, 130}, {-4, 260}, {0, 400}},
                       {{30, -116}, {96, -30}, {122, 100}, {150, 240}, {150, 390}}, 30, 24, 0.7);
        else if (look.hair == "bob")
            hair.sheet(head, side, {{0, -110}, {-4, -30}, {-4, 50}, {0, 112}},
                       {{30, -116}, {90, -50}, {104, 50}, {82, 118}}, 20, 22, 0.9);
        else if (look.hair == "short")
            hair.sheet(head, side, {{0, -100}, {0, -30}, {10, 30}, {24, 82}},
                       {{30, -112}, {80, -56}, {76, 16}, {54, 74}}, 14, 18);
        else if (look.hair == "twins" || (look.hair == "pony" && side == pose.side))
            hair.sheet(head, side, {{40, -104}, {72, -100}, {84, -10}, {88, 130}, {96, 320}},
                       {{34, -116}, {104, -136}, {146, -30}, {168, 130}, {160, 300}}, 26, 20);
    }
}

void drawFrontHair(const Canvas& head, const Look& look, const Pose& pose) {
    Hairdresser hair(look, pose, 0);
    const double parting = look.fringe == "side" ? -26 : 0;
    // The hair slides by 13 for a full turn and is fixed from 84 outwards, close to what the face
    // does, so the hairline stays with the forehead.
    const Canvas front = head.warped([turn = pose.headTurn](QPointF point) {
        const double across = std::min(1.0, std::abs(point.x()) / 84);
        return point + QPointF(turn * 13 * (1 - across * across), 0);
    });
    // A dark cap under the sheets keeps the scalp from showing between locks.
    front.fill(symmetric("M0,-126 C46,-126 84,-90 80,-20 C70,-60 40,-84 0,-86"),
               shaded(look.hairColour, 0.3));
    for (const double side : {-1, 1}) {
        const double x = parting * side;
        if (look.hair == "braids")
            hair.braid(head.flipped(side));
        if (hangsLoose(look)) {
            // Loose hair in front is shorter on the pose's side, 190 against 330, so the two sides
            // do not mirror each other.
            const double length = side == pose.side ? 190 : 330;
            hair.sheet(front, side,
                       {{x, -88}, {x * 0.5 + 42, -68}, {66, -8}, {69, 60}, {64, length * 0.6}, {70, length}},
                       {{x, -124}, {60, -102}, {90, -30}, {96, 50}, {110, length * 0.58}, {112, length}}, 30,
                       15);
        } else if (look.hair == "bob") {
            hair.sheet(front, side, {{x, -88}, {x * 0.5 + 42, -68}, {66, -10}, {67, 52}, {46, 104}},
                       {{x, -124}, {58, -103}, {91, -36}, {100, 46}, {80, 112}}, 28, 15);
        } else {
            // Short hair moves only the outer guide outwards, which adds height and width without
            // moving the hairline.
            const double volume = look.hair == "short" ? 9 : 0;
            hair.sheet(front, side, {{x, -88}, {x * 0.5 + 32, -74}, {58, -42}, {70, 14}},
                       {{x, -122 - volume}, {48, -109 - volume}, {82 + volume, -62}, {80 + volume, 0}}, 22,
                       14);
            if (!look.man)
                hair.sheet(front, side, {{54, -54}, {66, 0}, {64, 56}, {56, 112}},
                           {{60, -54}, {72, 0}, {72, 56}, {68, 104}}, 4, 5, 0.3);
        }
    }
    // The fringe comes last so that it lies over the roots of the side sheets.
    drawFringe(hair, front, look, parting);
}

} // namespace sv::artwork
