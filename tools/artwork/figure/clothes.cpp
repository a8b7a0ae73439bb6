/*
 * Draws tops, skirts and jackets as flat shapes that all pass through drawCloth, which fills the
 * outline, clips to it, adds creases and hands over to drawWeave for the pattern. Outlines are
 * mostly given for the right half and mirrored, either as one shape by symmetric or as two halves
 * by flipped. A garment's details follow its cloth, since drawCloth would cover them. The hems,
 * waists and collars are plain numbers in torso coordinates that have to match between the
 * functions.
 */
#include "figure/figure.h"

namespace sv::artwork {
namespace {

// Fills the whole bounding rectangle and relies on the canvas being clipped to the garment. A
// fabric without a branch here, such as plain or leather, gets no pattern.
void drawWeave(const Canvas& cloth, const QRectF& area, const QColor& colour, const QString& fabric,
               Random& random) {
    const auto anywhere = [&] {
        return QPointF{random.between(area.left(), area.right()), random.between(area.top(), area.bottom())};
    };
    // White threads would vanish on a cloth lighter than 0.85, so such a cloth gets darker ones.
    const QColor thread = colour.lightnessF() > 0.85F ? shaded(colour, 0.7) : white;
    if (fabric == "tweed" || fabric == "plaid") {
        // All widths are fractions of the step: vertical bars are 3.3 wide for tweed and 9.24 for
        // plaid.
        const double step = fabric == "tweed" ? 15 : 42;
        for (double x = area.left(); x < area.right(); x += step)
            cloth.fill(box(x, area.top(), step * 0.22, area.height()), faded(thread, 0.22));
        for (double y = area.top(); y < area.bottom(); y += step) {
            cloth.fill(box(area.left(), y, area.width(), step * 0.2), faded(thread, 0.26));
            // A darker band between two light ones: for plaid it starts 18.9 below the light one
            // and is 12.6 high.
            cloth.fill(box(area.left(), y + step * 0.45, area.width(), step * 0.3),
                       faded(shaded(colour, 0.8), 0.18));
        }
    } else if (fabric == "cardigan") {
        for (double x = area.left(); x < area.right(); x += 10)
            cloth.fill(box(x, area.top(), 2.5, area.height()), faded(shaded(colour, 0.7), 0.16));
    } else if (fabric == "sequins") {
        // One sequin for every 50 square units, up to 1600: 100 by 200 gives 400, while 300 by 400
        // would give 2400 and is capped.
        const int count = std::min(1600, static_cast<int>(area.width() * area.height() / 50));
        for (int i = 0; i < count; ++i) {
            const QPointF spot = anywhere();
            // The cube keeps most sequins dull and a few bright: 0.5 becomes 0.125 and an opacity
            // of 0.28, while values near 1 come close to 0.98.
            const double glint = std::pow(random.unit(), 3);
            cloth.fill(disc(spot, 1 + glint * 0.8), i % 3 == 1
                                                        ? faded(shaded(colour, 0.8), 0.3)
                                                        : faded(lit(colour, 0.85), 0.18 + glint * 0.8));
            // 400 sequins give 5 sparkles, at 0, 90, 180, 270 and 360.
            if (i % 90 == 0)
                cloth.sparkle(spot, 13, white);
        }
    }
}

// One button every 48, with the bottom included if a step lands on it: 428 to 480 gives two, 236
// to 400 gives four.
void drawButtons(const Canvas& canvas, double x, double top, double bottom, const QColor& colour) {
    for (double y = top; y <= bottom; y += 48) {
        canvas.solid(disc({x, y}, 6.5), colour, 3);
        canvas.soft({x - 2, y - 2}, 3, 3, white);
    }
}

// Draws the collar and front details of one half. drawJacket calls it once for each side with a
// mirrored canvas, so buttons, zips and pockets appear on both.
void drawCollar(const Canvas& side, const Look& look) {
    const QColor colour = look.jacketColour;
    const QString& kind = look.jacket;
    const auto flap = [&](const char* outline, const QColor& tone) {
        // The shadow is moved 3 right and 6 down and has to come before the flap, which leaves
        // just its edge visible.
        side.fill(path(outline).translated(3, 6), faded(shaded(colour, 0.9), 0.35));
        side.solid(path(outline), tone, shaded(tone, 0.3), 7);
    };
    if (kind == "blazer" || kind == "coat") {
        flap("M32,112 L58,128 L84,182 L68,194 L92,208 C76,280 44,350 12,410 C34,300 40,200 32,112 Z",
             lit(colour, 0.08));
        drawButtons(side, 34, 428, 480, gold);
        side.line({58, 500}, {108, 494}, shaded(colour, 0.6), 4);
    } else if (kind == "leather" || kind == "denim") {
        flap("M32,110 L62,126 L98,186 L66,188 L84,236 L44,290 C42,220 40,170 32,110 Z", lit(colour, 0.1));
        side.line({50, 296}, {50, 420}, kind == "denim" ? gold : dyeNamed("silver"), 2.5);
        side.fill(disc({84, 178}, 3.6), dyeNamed("silver"));
        flap("M64,286 L104,282 L104,302 L84,312 L64,304 Z", colour);
    } else if (kind == "hoodie") {
        flap("M30,100 C70,84 112,120 104,156 C90,186 56,196 36,214 C44,170 40,140 30,100 Z", colour);
        side.fill(stroke({{48, 200}, {54, 260}, {50, 320}}, {5, 5, 6}), white);
    } else if (kind == "tweed" || kind == "cardigan") {
        // A tweed lighter than 0.88 gets a black trim, because a lighter shade of its own colour
        // would hardly show.
        const QColor trim =
            kind == "tweed" && colour.lightnessF() > 0.88F ? dyeNamed("black") : lit(colour, 0.65);
        side.solid(stroke({{39, 126}, {46, 200}, {48, 320}, {50, 424}}, {13}), trim, 4);
        drawButtons(side, 66, 236, 400, kind == "tweed" ? gold : white);
    } else {
        flap("M30,104 L54,116 C66,150 58,186 42,214 C42,170 38,140 30,104 Z",
             kind == "track" ? colour : shaded(colour, 0.3));
        side.line(path("M42,116 C52,146 52,170 45,196"), white, 3);
        // These follow the short cuts in drawJacket. The band reaches 13 above and below the hem,
        // so 497 to 523 covers the man's lower edge at 516 to 520, and 412 to 438 the other at 432
        // to 436. Starting at 44, it ends at 123 or 110, just past the side seams at 122 and 108.
        const double hem = look.man ? 510 : 425, width = look.man ? 79 : 66;
        side.solid(box(44, hem - 13, width, 26, 6), shaded(colour, 0.25), 5);
        side.line({47, hem}, {41 + width, hem}, white, 3.5);
    }
}

} // namespace

// Paints a shape as fabric. The accessories use it too, for hats and the head of the microphone.
void drawCloth(const Canvas& canvas, const Shape& shape, const QColor& colour, const QString& fabric) {
    const QRectF area = shape.boundingRect();
    // The seed comes from the shape, not from the look: the same outline creases the same way on
    // every figure, and two shapes with an equal sum of width and top share their sequence.
    Random random(QString::number(qRound(area.width() + area.top())));
    // The shading depth is 18 percent of the width within limits: a width of 40 gives 12, 100
    // gives 18 and 200 gives 26.
    canvas.solid(shape, colour, std::clamp(area.width() * 0.18, 12.0, 26.0));
    const Canvas cloth = canvas.clipped(shape);
    const double gloss = fabric == "leather" || fabric == "bomber" ? 0.42 : fabric == "sequins" ? 0.3 : 0.13;
    // The first crease lies 30 below the top and the next ones 46 apart: a height of 100 gets two,
    // and a height of 30 or less none.
    for (double y = area.top() + 30; y < area.bottom(); y += 46) {
        const QPointF spot{random.between(area.left(), area.right()), y};
        const Canvas crease = cloth.at(spot, random.pick({-1, 1}) * random.between(8, 42));
        // A dark side, a light side and a thin line between them make one fold. The light side is
        // what gloss strengthens for leather, bomber and sequins.
        crease.soft({7, 0}, 12, 64, faded(shaded(colour, 0.8), 0.3));
        crease.soft({-6, 0}, 9, 58, faded(lit(colour, 0.85), gloss));
        crease.fill(stroke({{0, -38}, {3, 0}, {0, 38}}, {0, 2, 0}), faded(shaded(colour, 0.8), 0.25));
    }
    // Goes on with the same random sequence, so an extra draw in the loop above would also move
    // every sequin.
    drawWeave(cloth, area, colour, fabric, random);
}

void drawTop(const Canvas& torso, const Look& look) {
    // Right halves that start and end on x = 0, so that symmetric closes them without a gap at the
    // centre.
    static const QMap<QString, const char*> cuts = {
        {"corset", "M0,250 C22,222 76,214 104,248 C112,300 82,360 74,410 L82,446 C50,456 20,470 0,478"},
        {"tank",
         "M0,216 C34,216 54,190 58,142 L76,148 C76,200 90,232 105,250 C111,300 82,360 75,410 L82,448 L0,452"},
        {"tee", "M0,168 C22,168 36,150 37,128 L104,152 Q121,160 118,196 L110,260 C110,310 88,370 84,410 "
                "L90,456 L0,460"},
        {"shirt", "M0,178 L31,122 L104,152 Q121,160 118,196 L110,260 C110,310 84,370 78,410 L86,452 L0,456"},
        {"turtle", "M0,112 C12,112 24,108 29,102 L33,130 L104,152 Q121,160 118,196 L108,260 C110,310 82,370 "
                   "76,410 L84,450 L0,454"},
        {"wrap", "M0,186 L31,120 L104,152 Q121,160 118,196 L112,260 L116,344 C70,356 30,352 0,348"},
    };
    const QColor colour = look.topColour;
    const Shape shape = symmetric(named(cuts, look.top, "top"));
    // A shadow on the skin, 3 above the cloth. Drawn first, it shows only along the upper edges.
    torso.fill(shape.translated(0, -3), faded(skinShadow(look), 0.6));
    // Sequins are kept for the corset; other cuts ignore the flag here.
    drawCloth(torso, shape, colour,
              look.top == "turtle"                   ? "cardigan"
              : look.sequins && look.top == "corset" ? "sequins"
                                                     : "plain");
    // Two canvases are in use below: cloth is clipped but not mirrored, so it needs side as a
    // factor, while half is mirrored but not clipped.
    const Canvas cloth = torso.clipped(shape);
    for (const double side : {-1, 1}) {
        const Canvas half = torso.flipped(side);
        if (!look.man) {
            cloth.soft({side * 52, 326}, 52, 20, faded(shaded(colour, 0.8), 0.3));
            // The -8 is not multiplied by side, so the highlights lie at 42 and -58: both move
            // left, as with light from one direction.
            cloth.soft({side * 50 - 8, 272}, 36, 26, faded(lit(colour, 0.8), 0.34));
            cloth.soft({side * 92, 380}, 44, 110, faded(shaded(colour, 0.8), 0.45));
        }
        if (look.top == "corset") {
            half.line(path("M0,250 C22,222 76,214 104,248"), lit(colour, 0.55), 5);
            half.line(path("M58,228 C62,300 40,380 40,460 M20,240 C20,320 14,400 14,470"),
                      faded(shaded(colour, 0.8), 0.4), 2);
            half.line({70, 226}, {72, 148}, gold, 3);
        } else if (look.top == "shirt") {
            half.solid(path("M29,112 L46,126 L52,184 L22,196 L2,172 C18,158 28,140 29,112 Z"),
                       lit(colour, 0.2), 5);
        }
    }
    // After the loop, so that the tie lies over both collar halves.
    if (look.top == "shirt") {
        const QColor tie = look.man ? dyeNamed("black") : shaded(look.lips, 0.35);
        torso.solid(symmetric("M0,172 L11,176 L6,198 L19,330 L0,356"), tie, 7);
    } else if (look.top == "wrap") {
        torso.solid(stroke({{-34, 124}, {-14, 170}, {10, 204}}, {16}), white, 4);
        // The second band crosses over the first, and the sash, drawn next, covers the place where
        // it ends.
        torso.solid(stroke({{34, 124}, {4, 190}, {-56, 268}}, {16}), white, 4);
        torso.solid(stroke({{-44, 276}, {-30, 400}, {-46, 600}}, {20, 28, 32}), gold, 8);
        torso.line(disc({52, 270}, 28), gold, 4);
        torso.fill(star({52, 270}, 22, 8, 0.5), gold);
    } else if (look.top == "tee" && look.jacket == "none") {
        torso.fill(star({0, 280}, 44, 5, 0.45), colour.lightnessF() > 0.8F ? look.lips : white);
    }
}

// Pleats and gowns are built from folds that spread from waist to hem. Any other bottom gets the
// fitted seat at the end.
void drawSkirt(const Canvas& torso, const Look& look, const Pose& pose) {
    const QColor colour = look.bottomColour;
    if (look.bottom == "pleats" || look.bottom == "gown") {
        const bool gown = look.bottom == "gown";
        // The wrap ends at about 350 where the other tops reach 446 or lower, so its skirt starts
        // higher to keep the two overlapping.
        const double waist = look.top == "wrap" ? 330 : 425;
        const double hem = gown ? pose.sole() - 20 : pose.seated ? 628 : 730, flare = gown ? 330 : 178;
        const int folds = gown ? 11 : 14;
        // The line a fold takes from waist to hem, for across from -1 at the left edge to 1 at the
        // right. Standing pleats without wind give 38,425, then 65,553.1, then 89,723.5 for 0.5.
        // The hem rises by up to 26 at the sides, and wind moves the hem point alone.
        const auto fold = [&](double across) {
            const double swing = pose.wind * (gown ? 0.9 : 0.25);
            return Points{{across * (look.top == "wrap" ? 104 : 76), waist},
                          {across * (gown ? 172 : 130), std::lerp(waist, hem, gown ? 0.27 : 0.42)},
                          {across * flare + swing, hem - across * across * 26}};
        };
        // The outline runs down the left edge, along the hem to the right and back up the right
        // edge. Another order would make it cross itself.
        Points outline = curveThrough(fold(-1), 16);
        // Six steps a fold, and 1.047 is about a sixth of a full turn, so the hem makes one wave
        // for each fold. For 14 folds, step 42 of 84 is the middle. The first and last steps are
        // left out because the edges supply those points.
        for (int i = 1; i < folds * 6; ++i)
            outline.push_back(fold(i / (folds * 3.0) - 1).back() +
                              QPointF(0, (gown ? 10 : 4) * std::sin(i * 1.047)));
        const Points right = curveThrough(fold(1), 16);
        // Reversed, because fold runs from the waist down and the outline has to come back up.
        outline.insert(outline.end(), right.rbegin(), right.rend());
        const Shape skirt = polygon(outline);
        drawCloth(torso, skirt, colour,
                  look.sequins             ? "sequins"
                  : gown                   ? "plain"
                  : look.jacket == "tweed" ? "tweed"
                                           : "plaid");
        const Canvas cloth = torso.clipped(skirt);
        // Starts at 1 and stops before folds, as the first and last lines are the edges of the
        // skirt: 11 folds have 10 creases.
        for (int i = 1; i < folds; ++i) {
            const Points crease = fold(2.0 * i / folds - 1);
            // Creases start with no width at the waist and open towards the hem, and a lighter
            // strip 10 to the left marks the raised side.
            cloth.fill(stroke(crease, {0, gown ? 10.0 : 5.0, gown ? 30.0 : 11.0}),
                       faded(shaded(colour, 0.8), 0.3));
            cloth.fill(stroke(crease, {0, 4, 9}).translated(-10, 0), faded(lit(colour, 0.7), 0.2));
        }
        return;
    }
    const Shape seat = symmetric("M0,428 L79,424 C92,470 116,510 122,570 L60,610 L0,628");
    torso.fill(seat, blend({-125, 0}, {125, 0}, {lit(colour, 0.05), colour, colour, shaded(colour, 0.45)}));
    torso.line(path("M0,450 L0,620 M56,452 Q66,496 102,504 M-56,452 Q-66,496 -102,504"),
               faded(shaded(colour, 0.8), 0.55), 2.2);
}

void drawJacket(const Canvas& torso, const Look& look) {
    if (look.jacket == "none")
        return;
    // Right halves with an open front. Coat and blazer have their own length; for the rest
    // look.man decides, and drawCollar repeats that choice for its hem band.
    const char* const cut =
        look.jacket == "coat"     ? "M32,116 L104,149 Q124,156 122,196 L114,270 L100,410 C140,560 180,860 "
                                    "200,1090 L50,1110 L10,420 C34,300 40,200 32,116 Z"
        : look.jacket == "blazer" ? "M32,116 L106,149 Q126,154 123,196 L113,270 L90,410 C104,470 128,530 "
                                    "134,590 L44,604 L8,420 C34,300 40,200 32,116 Z"
        : look.man ? "M32,116 L104,149 Q124,158 122,196 L116,270 C112,350 118,450 122,516 L44,520 C42,320 "
                     "42,200 32,116 Z"
                   : "M32,116 L104,149 Q124,158 122,196 L118,270 C120,330 118,390 108,432 "
                     "L44,436 C42,320 42,200 32,116 Z";
    for (const double side : {-1, 1}) {
        const Canvas half = torso.flipped(side);
        // Mirrored with the half, so -6 moves the shadow towards the centre on both sides, where
        // it falls on the top.
        half.fill(path(cut).translated(-6, 4), faded(ink, 0.18));
        // The kind of jacket doubles as the fabric name: tweed and cardigan get their pattern,
        // leather and bomber their gloss, and the others plain cloth.
        drawCloth(half, path(cut), look.jacketColour,
                  look.sequins && look.jacket == "blazer" ? "sequins" : look.jacket);
        drawCollar(half, look);
    }
    // Drawn on the torso and not on a half, so the star is on one side only, over the finished
    // cloth.
    if (look.jacket == "varsity")
        torso.solid(star({84, 262}, 24, 5, 0.46), dyeNamed("cream"), 4);
}

} // namespace sv::artwork
