/*
 * Draws what a figure wears or holds on top of body and clothes: earrings, necklace, headwear and
 * a prop, each picked by words and flags in the Look. Coordinates belong to the canvas passed in,
 * with y growing downwards, and paired parts are drawn once for the right and mirrored with
 * flipped. Later strokes cover earlier ones, so the order of calls within a branch is part of the
 * picture. Random choices are seeded from the look, which ties them to the figure.
 */
#include "figure/figure.h"

#include <QLineF>

namespace sv::artwork {
namespace {

// The highlight sits a quarter of the radius up and to the left: for radius 4 it is moved by 1
// each way and is 4.4 wide and high.
void drawPearl(const Canvas& canvas, QPointF centre, double radius) {
    canvas.fill(disc(centre, radius), QColor(0xcdb4b8));
    canvas.soft(centre - QPointF(radius, radius) * 0.25, radius * 1.1, radius * 1.1, white);
}

// A jacket lighter than 0.9 hands over to the lip colour, so a white jacket does not give a white
// hat or ribbon.
QColor trimColour(const Look& look) {
    return look.jacketColour.lightnessF() > 0.9F ? lit(look.lips, 0.2) : look.jacketColour;
}

// Expects one of the four hats that drawHeadwear lets through. Any word other than beret, beanie
// or brim is drawn as a cloche.
void drawHat(const Canvas& head, const Look& look) {
    const QColor colour = trimColour(look);
    const QString& kind = look.headwear;
    if (kind == "beret") {
        drawCloth(
            head,
            path("M-84,-66 C-130,-96 -70,-156 10,-152 C80,-150 112,-110 82,-84 C30,-104 -40,-96 -84,-66 Z"),
            colour, "plain");
    } else if (kind == "beanie") {
        drawCloth(head, symmetric("M0,-162 C60,-162 94,-120 92,-56 L0,-70"), colour, "cardigan");
        drawCloth(head, symmetric("M0,-94 C40,-94 76,-86 96,-72 L94,-34 C70,-48 36,-56 0,-56"),
                  lit(colour, 0.1), "cardigan");
    } else {
        // Drawn from the bottom up: brim, crown, black band, star. The crown hides the inner edge
        // of the brim, and the band hides the foot of the crown.
        const bool wide = kind == "brim";
        head.solid(symmetric(wide ? "M0,-98 C90,-98 196,-70 190,-40 C150,-28 80,-56 0,-54"
                                  : "M0,-80 L92,-60 L114,-8 C80,-36 40,-44 0,-44"),
                   colour, 10);
        head.solid(symmetric("M0,-152 C62,-152 92,-124 92,-66 C60,-74 30,-76 0,-76"), colour, 20);
        head.solid(symmetric("M0,-98 C30,-98 62,-96 89,-88 L93,-64 C60,-72 30,-74 0,-74"), dyeNamed("black"),
                   5);
        head.solid(star({62, -82}, 17, 8, 0.66), gold, 4);
    }
}

// Lays the tool between the hand and the spot on the face it is meant for. The targets are in the
// coordinates of the side canvas, as is the grip, so this function gets that canvas and not the
// one moved to the hand.
void drawMakeupTool(const Canvas& side, const Look& look, QPointF grip) {
    static const QMap<QString, QPointF> targets = {
        {"brush", {54, 38}}, {"pencil", {60, -16}}, {"liner", {62, 6}}, {"lipstick", {20, 74}}};
    const QLineF reach(named(targets, look.prop, "prop"), grip);
    // The origin is the tip of the tool, and the y axis runs towards the hand. QLineF counts
    // angles anticlockwise from the right, so a hand straight below the target gives 270 and no
    // rotation.
    const Canvas tool = side.at(reach.p1(), 270 - reach.angle());
    // A lipstick has a fixed length, so the distance to the hand is not used.
    if (look.prop == "lipstick") {
        tool.solid(path("M-7,4 L7,-5 L7,28 L-7,28 Z"), look.lips, 4);
        tool.solid(box(-9, 26, 18, 24, 2), gold, 5);
        tool.solid(box(-11, 48, 22, 52, 3), ink, 5);
        return;
    }
    // The handle starts 40 behind the tip and ends 50 past the hand: with the hand 100 away it
    // runs from 40 to 150.
    tool.solid(stroke({{0, 40}, {0, reach.length() + 50}}, {look.prop == "brush" ? 12.0 : 7.0, 6}), ink, 3);
    if (look.prop == "brush")
        tool.fill(symmetric("M0,-8 C24,-8 22,16 7,40 L0,40"),
                  downwards(-8, 40, {lit(look.lips, 0.5), QColor(0x5a3038)}));
    else
        tool.fill(stroke({{0, 0}, {0, 20}, {0, 40}}, {0.5, 6, 7}), QColor(0x4a2c2a));
    // Drawn last, from 36 to 60, to cover the joint at 40 where tip and handle meet.
    tool.solid(box(-6, 36, 12, 24, 2), gold, 4);
}

} // namespace

void drawEarrings(const Canvas& head, const Look& look) {
    // Picked once, outside the loop, so both ears wear the same kind. The suffix gives the
    // earrings their own sequence, apart from the necklace's.
    const int kind = Random(look.seed + "/earrings").pick({0, 1, 2});
    for (const double side : {-1, 1}) {
        const Canvas ear = head.flipped(side).at({71, 38});
        // A man, or makeup below 0.2, gets a plain stud whatever kind was picked.
        if (look.man || look.makeup < 0.2) {
            drawPearl(ear, {0, -3}, 2.4);
        } else if (kind == 0) {
            ear.line(oval({1, 17}, 8, 17), gold, 2.6);
            ear.sparkle({7, 24}, 8, white);
        } else {
            ear.line({0, 0}, {0, 32}, gold, 1.4);
            drawPearl(ear, {}, 3.2);
            if (kind == 1)
                drawPearl(ear, {0, 34}, 6.5);
            else
                ear.solid(star({0, 38}, 12, 4, 0.4), gold, 3);
            ear.sparkle({2, 32}, 9, white);
        }
    }
}

// A shirt or wrap gets no necklace at all.
void drawNecklace(const Canvas& torso, const Look& look) {
    if (look.top == "shirt" || look.top == "wrap")
        return;
    Random random(look.seed + "/necklace");
    // Pearls come up in 0.4 of the cases and replace the pendant. Of the other 0.6, half get a
    // dark choker as well as the pendant, so 0.3 have both and 0.3 the pendant alone. Men and
    // turtlenecks skip both draws and get the pendant.
    if (!look.man && look.top != "turtle" && random.chance(0.4)) {
        for (const QPointF bead : curveThrough({{-33, 132}, {-24, 160}, {0, 174}, {24, 160}, {33, 132}}, 17))
            drawPearl(torso, bead, 4.2);
        return;
    }
    if (!look.man && look.top != "turtle" && random.chance(0.5))
        torso.line(path("M-24,116 Q0,128 24,116"), ink, 6.5);
    torso.line(path("M-32,132 Q-24,180 0,198 Q24,180 32,132"), look.man ? dyeNamed("silver") : gold, 1.7);
    torso.solid(star({0, 205}, 11, 4, 0.42), gold, 3);
    torso.sparkle({0, 204}, 10, white);
}

void drawHeadwear(const Canvas& head, const Look& look) {
    const QString& kind = look.headwear;
    if (kind == "ribbon") {
        for (const double side : {-1, 1}) {
            // Placed first and flipped after, so the two halves mirror around the knot at 62,-100.
            // The other way round there would be half a bow on each side of the head.
            const Canvas bow = head.at({62, -100}, 32).flipped(side);
            bow.solid(path("M0,0 L24,50 L30,36 L42,42 Z"), trimColour(look), 5);
            bow.solid(path("M0,0 C20,-30 52,-34 50,-4 C50,24 20,16 0,0 Z"), trimColour(look), 8);
            // Drawn on both passes, as the second loop would otherwise lie over the knot.
            bow.solid(disc({}, 8), trimColour(look), 4);
        }
    } else if (kind == "clips") {
        for (int i = 0; i < 5; ++i)
            drawPearl(head, {54 + i * 6.0, -52 - i * 3.0}, 3.5);
        head.solid(star({70, -38}, 11, 5, 0.48), gold, 3);
        head.sparkle({72, -42}, 10, white);
    } else if (kind == "tiara") {
        // Nine rays fan out from -120 to -60 degrees around 0,10, each leaning 7 degrees more than
        // its neighbour.
        for (int i = -4; i <= 4; ++i) {
            const Canvas ray = head.at(QPointF(0, 10) + onCircle(-90 + i * 7.5, 120), i * 7);
            // Heights fall towards the sides, and odd rays are 10 shorter: from the middle out 46,
            // 30, 34, 18 and 22. The outer abs is needed because i % 2 is -1 for negative odd
            // numbers.
            const double height = 46 - std::abs(i) * 6 - std::abs(i % 2) * 10;
            ray.solid(polygon({{-9, 6}, {-6, -height * 0.4}, {0, -height}, {6, -height * 0.4}, {9, 6}}), gold,
                      4);
            drawPearl(ray, {0, -height}, 4);
            ray.sparkle({0, -6}, 8, white);
        }
    } else if (kind == "phones") {
        // The band comes first so that the ear cups cover its ends.
        head.line(path("M-92,-10 C-108,-170 108,-170 92,-10"), QColor(0xe8e2ee), 12);
        for (const double side : {-1, 1}) {
            head.flipped(side).solid(box(72, -28, 24, 76, 12), dyeNamed("grey"), 6);
            head.flipped(side).solid(box(86, -22, 26, 64, 13), dyeNamed("white"), 8);
        }
    } else if (kind == "headset") {
        head.line(path("M72,30 Q64,66 38,70"), QColor(0x40303a), 1.8);
        head.solid(oval({35, 70}, 5.5, 4), ink, 2);
    } else if (kind == "glasses") {
        for (const double side : {-1, 1}) {
            head.flipped(side).fill(box(9, -12, 54, 42, 18), faded(white, 0.1));
            head.flipped(side).line(box(9, -12, 54, 42, 18), shaded(gold, 0.4), 1.8);
        }
        // Drawn outside the loop because the bridge crosses the middle.
        head.line(path("M-9,2 Q0,-4 9,2"), shaded(gold, 0.4), 1.8);
    } else if (QStringList{"beret", "beanie", "cloche", "brim"}.contains(kind)) {
        drawHat(head, look);
    } else if (kind != "none") {
        fail("unknown headwear " + kind);
    }
}

// Most props are drawn around the hand, with the grip as origin.
void drawProp(const Canvas& side, const Look& look, QPointF grip) {
    const Canvas held = side.at(grip);
    const QString& kind = look.prop;
    if (kind == "mic") {
        const Canvas mic = held.at({}, -42);
        mic.solid(stroke({{0, -40}, {0, 70}}, {22, 15}), dyeNamed("black"), 6);
        mic.solid(box(-13, -46, 26, 9, 2), gold, 3);
        drawCloth(mic, disc({0, -62}, 20), dyeNamed("silver"), "tweed");
        mic.sparkle({-7, -70}, 15, white);
    } else if (kind == "compact" || kind == "mirror") {
        held.solid(disc({6, -48}, 44), gold, 8);
        held.fill(disc({6, -48}, 36),
                  blend({-30, -84}, {40, -10}, {white, QColor(0xc9d4f0), white, QColor(0xe6c4da)}));
        held.solid(oval({6, 6}, 46, 17), gold, 6);
        held.fill(oval({6, 3}, 36, 11), kind == "compact" ? lit(look.lips, 0.45) : white);
    } else if (kind == "umbrella") {
        const Canvas shaft = held.at({}, 3);
        // The canopy is built around x = 0 and then moved 70 to the left. The ribs below are
        // already in moved coordinates: the scallop point at 215 becomes 145, and its mirror image
        // -285. Moving one means moving the other.
        const Shape canopy =
            symmetric("M0,-560 C220,-560 380,-430 410,-280 Q310,-330 215,-290 Q110,-340 0,-300")
                .translated(-70, 0);
        shaft.line({0, 60}, {-10, -320}, dyeNamed("silver"), 6);
        shaft.fill(canopy, downwards(-560, -280, {faded(white, 0.42), faded(QColor(0xcfe8ff), 0.16)}));
        shaft.line(canopy, faded(white, 0.8), 3.5);
        shaft.line(path("M-70,-560 Q110,-480 145,-290 M-70,-560 Q-250,-480 -285,-290 M-70,-560 L-70,-300"),
                   faded(white, 0.6), 2.5);
    } else if (kind == "letter") {
        const Canvas paper = held.at({-10, -10}, -14);
        paper.solid(box(-62, -42, 124, 80, 4), white, 5);
        paper.line(path("M-60,-40 L0,4 L60,-40"), QColor(0xd8bcc8), 2);
        paper.fill(heart({0, 2}, 11), look.lips);
    } else if (kind == "phone" || kind == "can") {
        held.solid(box(-26, -78, 56, 108, 10), kind == "can" ? dyeNamed("fuchsia") : dyeNamed("lilac"), 12);
        held.fill(kind == "can" ? star({2, -36}, 18, 5, 0.45) : disc({-10, -60}, 8),
                  kind == "can" ? white : ink);
    } else if (kind == "wand") {
        held.line({-8, 70}, {40, -190}, gold, 8);
        held.solid(star({44, -212}, 46, 5, 0.48), gold, 10);
        held.sparkle({44, -212}, 90, white);
    } else if (kind == "tambourine") {
        held.line(disc({50, -44}, 62), dyeNamed("camel"), 13);
        // Six jingles, 60 degrees apart, centred on the rim of radius 62.
        for (int degrees = 0; degrees < 360; degrees += 60)
            held.solid(disc(QPointF(50, -44) + onCircle(degrees, 62), 11), gold, 4);
    } else if (kind == "flowers" || kind == "berries") {
        Random random(look.seed);
        // The wrapping goes first, so the blossoms lie over its upper edge.
        held.solid(polygon({{-44, -24}, {76, -34}, {6, 110}}), dyeNamed("cream"), 14);
        for (int i = 0; i < 20; ++i) {
            // Braces fix the order of the two draws, x before y. Plain call arguments may be
            // evaluated in either order, which could change the bouquet between compilers.
            const QPointF spot{random.between(-30, 80), random.between(-70, -14)};
            // Each leaf is drawn just before its own blossom and so shows behind it, but over the
            // earlier ones.
            held.solid(oval(spot + QPointF(9, -9), 8, 16), QColor(0x5aa068), 4);
            held.solid(kind == "flowers" ? star(spot, 21, 10, 0.58) : heart(spot, 15),
                       kind == "flowers" ? white : dyeNamed("red"), 3);
            held.fill(disc(spot, kind == "flowers" ? 6 : 1.5), dyeNamed("yellow"));
        }
    } else if (kind != "none") {
        drawMakeupTool(side, look, grip);
    }
}

} // namespace sv::artwork
