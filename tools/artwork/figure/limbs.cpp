/*
 * Paints legs, arms and hands from joint positions, with a Look choosing clothes and colours. A
 * limb is two strokes of varying width that meet at the knee or elbow, and a shoe, pocket or cuff
 * is drawn on a canvas turned to follow its bone. Later calls paint over earlier ones, so their
 * order decides what covers what. The arm ends at the wrist, where drawHand starts with an angle
 * of its own; forearmOutline returns a shape and paints nothing.
 */
#include "figure/figure.h"

#include <QLineF>

#include <array>

namespace sv::artwork {
namespace {

/// A canvas whose y axis runs from `from` towards `to`, with its origin at `to`.
Canvas alongBone(const Canvas& canvas, QPointF from, QPointF to) {
    // QLineF measures angles counterclockwise and gives 270 for a line pointing down the screen,
    // so such a bone needs no turn: 270 - 270 = 0. The bone itself lies at negative y, and the
    // foot or hand at positive y.
    return canvas.at(to, 270 - QLineF(from, to).angle());
}

// Callers pass the same width last in upper and first in lower, such as 62 at the bare knee, or
// the outline would step at the joint.
Shape jointed(QPointF root, QPointF joint, QPointF end, const std::vector<double>& upper,
              const std::vector<double>& lower) {
    return stroke({root, between(root, joint, 0.5), joint}, upper)
        .united(stroke({joint, between(joint, end, 0.5), end}, lower));
}

double sleeveRoom(const Look& look) {
    const bool puffy =
        QStringList{"bomber", "varsity", "hoodie", "cardigan", "track"}.contains(look.jacket) ||
        look.top == "wrap";
    return (puffy ? 1.22 : 1) * (look.man ? 1.1 : 1);
}

void drawShoe(const Canvas& foot, const Look& look, bool heeled) {
    const Shape shoe = symmetric(heeled ? "M0,-20 L21,-20 C23,10 30,40 28,62 C24,84 10,98 0,99"
                                        : "M0,-10 L27,-10 C30,20 42,50 42,76 C40,94 20,98 0,98");
    foot.solid(shoe, look.shoeColour, 12);
    foot.soft({-7, 56}, 9, 24, faded(white, 0.4));
    if (!heeled)
        foot.solid(box(-43, 80, 86, 20, 9), dyeNamed("white"), 6);
}

} // namespace

void drawLeg(const Canvas& side, const Look& look, QPointF hip, const Leg& leg) {
    const Canvas foot = alongBone(side, leg.knee, leg.ankle);
    if (look.bottom == "cargo" || look.bottom == "slacks") {
        const bool cargo = look.bottom == "cargo";
        // The shoe goes first so that the trouser leg falls over its top.
        drawShoe(foot, look, !cargo && !look.man);
        // From knee to hem a man's slacks narrow from 88 to 72, while the other slacks widen from
        // 74 to 88.
        const double hem = cargo ? 112 : look.man ? 72 : 88, knee = cargo ? 108 : look.man ? 88 : 74;
        const Shape trouser = jointed(hip, leg.knee, between(leg.knee, leg.ankle, 0.97),
                                      {126, cargo ? 124.0 : 108.0, knee}, {knee, hem});
        drawCloth(side, trouser, look.bottomColour, "plain");
        const QColor seam = faded(shaded(look.bottomColour, 0.8), 0.45);
        side.fill(stroke({hip + QPointF(6, 60), leg.knee, leg.ankle}, {0, 2.6, 1.5}), seam);
        if (cargo) {
            const Canvas pocket = alongBone(side, hip, between(hip, leg.knee, 0.6));
            pocket.solid(box(8, -40, 56, 96, 8), look.bottomColour, 8);
            // The flap is 62 wide against the pocket's 56, so it overhangs by 3 on both sides; it
            // comes second to cover the pocket's top edge.
            pocket.solid(box(5, -46, 62, 28, 6), look.bottomColour, 6);
        }
        return;
    }
    side.solid(jointed(hip, leg.knee, leg.ankle, {118, 112, 88, 62}, {62, 72, 54, 36}), look.skin,
               skinShadow(look), 20);
    side.soft(leg.knee, 26, 34, faded(QColor(0xf08c88), 0.28));
    const QPointF top = between(leg.knee, leg.ankle, 0.16);
    const Shape shaft = stroke({leg.knee, between(leg.knee, leg.ankle, 0.5), leg.ankle}, {72, 78, 60, 42});
    drawShoe(foot, look, true);
    drawCloth(
        side.clipped(polygon({top + QPointF(-200, 10), top + QPointF(400, -20), {600, 1500}, {-200, 1500}})),
        shaft, look.shoeColour, "leather");
}

void drawArm(const Canvas& side, const Look& look, QPointF shoulder, const Arm& arm) {
    const double build = look.man ? 1.2 : 1;
    if (!hasSleeves(look)) {
        // The arm fades in below the shoulder, where the torso already shows skin.
        const Shape limb = jointed(shoulder, arm.elbow, arm.wrist, {58 * build, 54 * build, 43 * build},
                                   {43 * build, 45 * build, 34 * build, 27 * build});
        side.solid(limb, look.skin, skinShadow(look), 15);
        // These spots must follow the solid limb, as they paint over the ink line it leaves around
        // the top of the arm.
        side.soft(shoulder + QPointF(-24, -4), 30, 44, look.skin);
        side.soft(shoulder + QPointF(-20, -18), 22, 16, look.skin);
        side.soft(shoulder + QPointF(4, -8), 14, 12, faded(white, 0.45));
        if (look.top == "tee")
            drawCloth(side, stroke({shoulder, between(shoulder, arm.elbow, 0.36)}, {70 * build, 74 * build}),
                      look.topColour, "plain");
        else
            alongBone(side, arm.elbow, arm.wrist).solid(box(-17, -26, 34, 8, 4), gold, 3);
        return;
    }
    const QColor body = look.jacket == "none" ? look.topColour : look.jacketColour;
    // Only the sleeves of a varsity jacket turn cream; the cuffs are still shaded from body.
    const QColor colour = look.jacket == "varsity" ? dyeNamed("cream") : body;
    const double room = sleeveRoom(look);
    const QPointF end = between(arm.elbow, arm.wrist, 0.86);
    const Shape sleeve = jointed(shoulder, arm.elbow, end, {64 * build, 64 * room, 60 * room},
                                 {60 * room, 58 * room, 46 * room});
    drawCloth(side, sleeve, colour, look.jacket);
    // The stripe doubles back through the elbow, so closing the path retraces the arm instead of
    // cutting across from wrist to shoulder.
    if (look.jacket == "track")
        side.clipped(sleeve).line(polygon({shoulder, arm.elbow, end, arm.elbow}).translated(14, 0), white, 9);
    const Canvas cuff = alongBone(side, arm.elbow, arm.wrist);
    cuff.solid(box(-22 * build, -24, 44 * build, 26, 6), shaded(body, 0.08), 7);
}

Shape forearmOutline(const Look& look, const Arm& arm) {
    // The factor 1.36 brings the bare widths up to a sleeve's: 45 * 1.36 = 61.2 at the elbow,
    // against 60 in drawArm.
    const double room = hasSleeves(look) ? sleeveRoom(look) * 1.36 : look.man ? 1.2 : 1;
    return stroke({arm.elbow, between(arm.elbow, arm.wrist, 0.5), arm.wrist},
                  {45 * room, 47 * room, 38 * room, 32 * room});
}

void drawHand(const Canvas& side, const Look& look, const Arm& arm) {
    struct Finger {
        double spread, length, curl;
    };
    using Hand = std::array<Finger, 4>; // index finger first
    // The rows follow the order of Gesture, whose value is the index. In the peace row two fingers
    // are 62 and 66 long and the others only 14 and 11, which folds them away.
    static const std::array<Hand, 4> gestures = {
        Hand{{{4, 58, -6}, {0, 64, -8}, {-2, 59, -8}, {-9, 47, -4}}},
        Hand{{{13, 58, 0}, {2, 64, 0}, {-9, 59, 0}, {-24, 47, 0}}},
        Hand{{{14, 62, 0}, {-10, 66, 0}, {6, 14, -4}, {8, 11, -4}}},
        Hand{{{30, 30, -12}, {26, 28, -12}, {22, 24, -10}, {18, 18, -8}}},
    };
    const Hand& fingers = gestures[static_cast<std::size_t>(arm.gesture)];
    const Canvas hand = side.at(arm.wrist, arm.handDegrees, look.man ? 1.12 : 0.98);
    const QColor shadow = skinShadow(look);

    Shape shape = path("M-13,-4 C-14,14 -23,30 -22,58 C-8,66 10,64 22,52 C22,30 14,14 13,-4 Z");
    const bool closed = arm.gesture == Gesture::grip || arm.gesture == Gesture::peace;
    shape = shape.united(
        stroke({{-8, 16}, {-25, 38}, closed ? QPointF(-22, 62) : QPointF(-33, 64)}, {20, 14, 9}));
    std::vector<Points> spines;
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        const QPointF root(-16 + 10.8 * double(i), 56 - double(i * i) * 0.7);
        const QPointF reach = onCircle(90 + fingers[i].spread, fingers[i].length);
        spines.push_back({root, root + reach * 0.55, root + reach + QPointF(fingers[i].curl, 0)});
        shape = shape.united(stroke(spines.back(), {12.5, 11, 8}));
    }
    // Palm, thumb and fingers are one shape by now, so the ink line runs around the whole hand and
    // not across the palm at each finger; the loop below adds the creases.
    hand.solid(shape, look.skin, shadow, 4.5);
    hand.soft({0, -3}, 15, 9, look.skin);
    for (const Points& spine : spines) {
        hand.fill(stroke(spine, {0, 1.1, 0.9}).translated(5, 0), faded(shaded(shadow, 0.4), 0.55));
        if (!look.man)
            hand.fill(stroke({between(spine[1], spine[2], 0.75), spine[2]}, {6, 5.5}), lit(look.lips, 0.25));
    }
}

} // namespace sv::artwork
