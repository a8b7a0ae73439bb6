/*
 * Draws what lies behind or over the cast: blurred lights and the title go on the backdrop, so
 * that the cast stands in front of them, while drifting air and cover lines come after the cast.
 * Clips call `drawAir` for each frame with a new time, and the motes move smoothly only because
 * the same random numbers are drawn again on each call.
 */
#include "paint/lettering.h"
#include "scenes/shot.h"

#include <QLineF>

namespace sv::artwork {
namespace {

// `size` runs from 0 to 1 and is squared in places, which makes big motes rare. `spin` is an angle
// in degrees for turning, but is divided and fed to a sine where a mote twinkles or tumbles.
void drawMote(const Canvas& mote, const QString& air, int index, const QColor& colour, double size,
              double spin) {
    // Each fourth mote is a blurred light whatever the air, so an unknown air first fails at the
    // second mote.
    if (index % 4 == 0 || air == "bokeh") {
        const double radius = 4 + size * size * 9;
        mote.glowing().soft({}, radius, radius, faded(lit(colour, 0.4), colour.alphaF() * 0.8));
    } else if (air == "sparkle") {
        mote.sparkle({}, (4 + size * size * 18) * (0.75 + 0.25 * std::sin(spin / 20)), colour);
    } else if (air == "confetti") {
        mote.at({}, spin).fill(box(0, 0, 5 + size * 8, 1 + 6 * std::abs(std::sin(spin / 40))), colour);
    } else if (air == "petals") {
        mote.at({}, spin, 0.5 + size)
            .fill(symmetric("M0,-9 C8,-6 7,5 0,10"), faded(QColor(0xffd0e0), colour.alphaF() * 0.9));
    } else if (air == "rain") {
        for (const double x : {-70, 0, 55})
            mote.fill(stroke({{x, x}, {x - 7, x + 40 + size * 50}}, {0, 1.8}),
                      faded(white, colour.alphaF() * 0.45));
    } else if (air == "snow") {
        mote.soft({}, 4 + size * 8, 4 + size * 8, faded(white, colour.alphaF()));
    } else {
        fail("unknown air " + air);
    }
}

bool isLandscape(const Entry& entry) {
    return entry.size.width() > entry.size.height();
}

} // namespace

void drawAir(const Canvas& canvas, const Entry& entry, const Shot& shot, double seconds) {
    if (shot.air == "none")
        return;
    Random random = entry.random("air");
    const double width = entry.size.width(), height = entry.size.height();
    // Rounds through the picture per second, before the mote's own factor of 0.5 to 1.5; a
    // negative value rises.
    const double fall = shot.air == "rain"                             ? 1.2
                        : shot.air == "bokeh" || shot.air == "sparkle" ? -0.025
                                                                       : 0.1;
    for (int i = 0; i < (shot.air == "bokeh" ? 30 : 72); ++i) {
        // Keep these calls and their order independent of `seconds`: they give a mote its lasting
        // size, phase and place, and time alone moves it.
        const double size = random.unit(), phase = random.between(0, 360), across = random.unit();
        const double down = random.unit() + fall * (0.5 + size) * seconds;
        // Only the fraction of `down` counts, so motes come round again. It is stretched to run
        // from -0.1 to 1.1 heights, which puts the jump outside the picture: 2.75 gives 0.75 and
        // then 0.8.
        const QPointF spot((across + 0.012 * std::sin(seconds + phase)) * width,
                           ((down - std::floor(down)) * 1.2 - 0.1) * height);
        double clearance = 1; // nothing drifts across the lead's face
        if (shot.face) {
            const QPointF face(shot.face->centre.x() * width, shot.face->centre.y() * height);
            // Motes vanish within two thirds of a face height from its centre and have their full
            // colour from one whole height on; at 0.8 the result is 0.4.
            clearance =
                std::clamp(QLineF(spot, face).length() / (shot.face->height * height) * 3 - 2, 0.0, 1.0);
        }
        const QColor colour =
            random.pick({shot.palette.glow, shot.palette.accent, lit(shot.palette.glow, 0.6)});
        drawMote(canvas.at(spot, 0, std::sqrt(width * height) / 950), shot.air, i, faded(colour, clearance),
                 size, phase + seconds * 120);
    }
}

void drawBokeh(const Canvas& canvas, const Entry& entry, const Palette& palette) {
    // Only the entry's own `air` is asked here, not the default of its set.
    if (entry.text("air") == "none")
        return;
    Random random = entry.random("bokeh");
    const double width = entry.size.width(), height = entry.size.height();
    for (int i = 0; i < 46; ++i) {
        // Braces fix the order of the two random calls from left to right, which parentheses would
        // not.
        const QPointF spot{random.unit() * width, random.unit() * height * 0.85};
        // The power makes small lights common, and larger ones are fainter. At 1000 by 1000, radii
        // run from 8 to 53 pixels.
        const double size = std::pow(random.unit(), 2.5),
                     radius = std::sqrt(width * height) * (0.008 + size * 0.045);
        const QColor colour = faded(random.pick({palette.glow, palette.accent}), 0.5 - size * 0.3);
        QRadialGradient lens(spot, radius);
        lens.setStops({{0, faded(colour, colour.alphaF() * 0.6)}, {0.86, colour}, {1, faded(colour, 0)}});
        canvas.glowing().fill(disc(spot, radius), lens);
    }
}

void drawMasthead(const Canvas& canvas, const Entry& entry, const Palette& palette) {
    if (!entry.has("title"))
        return;
    const double width = entry.size.width(), height = entry.size.height();
    const QString type = entry.choice("type", {"masthead", "masthead", "italic", "poster"});
    const auto face = named<Typeface>(
        {{"masthead", Typeface::masthead}, {"italic", Typeface::italic}, {"poster", Typeface::poster}}, type,
        "type");
    // Beside a figure that stands off centre, otherwise across the top as on a magazine.
    const double x = entry.number("x", 0.5);
    const bool beside = isLandscape(entry) && x != 0.5;
    const QPointF centre =
        beside ? QPointF(width * (x > 0.5 ? 0.29 : 0.71), height * 0.45) : QPointF(width / 2, height * 0.135);
    const Shape title =
        lettering(entry.text("title"), face, centre, height * 0.15, width * (beside ? 0.44 : 0.82));
    const QRectF bounds = title.boundingRect();
    // White letters need a dark haze behind them; in the other case the letters are dark and get a
    // white copy underneath.
    if (palette.isDark() || beside) {
        canvas.soft(centre, bounds.width() * 0.85, bounds.height() * 2.8, faded(palette.deep, 0.85));
        canvas.fill(title, downwards(bounds.top(), bounds.bottom(), {white, white, lit(palette.glow, 0.25)}));
    } else {
        canvas.fill(title.translated(height * 0.003, height * 0.003), faded(white, 0.8));
        canvas.fill(title,
                    downwards(bounds.top(), bounds.bottom(), {shaded(palette.deep, 0.35), palette.deep}));
    }
    // `drawCoverLines` skips landscape pictures, so a title beside the figure brings its line
    // along here. A centred landscape title gets none.
    if (beside && entry.has("line"))
        canvas.fill(lettering(entry.text("line"), Typeface::caption,
                              {centre.x(), bounds.bottom() + height * 0.06}, height * 0.019, width * 0.4),
                    white);
}

void drawCoverLines(const Canvas& canvas, const Entry& entry, const Palette& palette) {
    if (!entry.has("line") || isLandscape(entry))
        return;
    const double width = entry.size.width(), height = entry.size.height();
    // Darkens the foot of the picture for the white lettering; the extra pixel carries the shade
    // past the bottom edge.
    canvas.fill(box(0, height * 0.72, width, height * 0.28 + 1),
                downwards(height * 0.72, height, {faded(palette.deep, 0), faded(palette.deep, 0.85)}));
    canvas.fill(lettering(entry.text("line"), Typeface::italic, {width / 2, height * 0.895}, height * 0.04,
                          width * 0.74),
                white);
    canvas.fill(lettering("THE STARVALE EDIT", Typeface::caption, {width / 2, height * 0.95}, height * 0.011,
                          width * 0.6),
                lit(palette.glow, 0.5));
}

} // namespace sv::artwork
