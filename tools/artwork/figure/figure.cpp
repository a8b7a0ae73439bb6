/*
 * Assembles a standing person by stacking layers from the back hair to the hands. The torso and
 * its clothes are bent by a stance warp, while limbs are drawn unwarped on mirrored side canvases,
 * so their joints are passed through the same warp to stay attached. Sleeves and inward-bent
 * forearms decide when an arm is painted.
 */
#include "figure/figure.h"

namespace sv::artwork {
namespace {

// Smooth step from 0 at from to 1 at to, flat beyond both ends; a quarter of the way gives 0.16.
// The two bounds must differ.
double ramp(double value, double from, double to) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// Bends the upright torso into its stance: the hips swing out and tip against the shoulders, and the
/// chest turns against the head.
Canvas::Warp stanceWarp(const Look& look, const Pose& pose) {
    // The tip factor changes sign between y 200 and 520, so shoulders and hips slope opposite
    // ways. With sway 10, a shoulder at (106, 186) drops by 106 * 0.042 = 4.5 and the other rises
    // as much. The twist includes pose.side because the body canvas is flipped by it and the
    // head's is not.
    return [man = look.man, sway = pose.sway, twist = -pose.headTurn * pose.side](QPointF point) {
        const double y = point.y();
        const double build = man ? 1.24 + 0.06 * ramp(y, 280, 410) - 0.28 * ramp(y, 430, 560) : 1;
        const double tip = sway * (0.0042 - 0.0078 * ramp(y, 200, 520)) * ramp(y, 90, 160);
        const double across = std::min(1.0, std::abs(point.x()) / 112);
        const double turn = twist * 20 * (1 - across * across) * ramp(y, 110, 240) * (1 - ramp(y, 420, 640));
        return QPointF(point.x() * build + turn + sway * ramp(y, 220, 540), y + point.x() * tip);
    };
}

void drawTorso(const Canvas& torso, const Look& look) {
    const Shape shape =
        symmetric("M0,40 L26,40 C25,80 24,104 29,124 C42,142 84,146 106,158 C120,190 108,230 102,250 "
                  "C108,300 80,360 72,410 L80,460 L0,460");
    const QColor shadow = skinShadow(look);
    torso.solid(shape, look.skin, shadow, 11);
    const Canvas skin = torso.clipped(shape);
    skin.soft({4, 88}, 52, 44, shadow);
    skin.soft({4, 92}, 40, 24, faded(shaded(shadow, 0.25), 0.7));
    skin.soft({0, 160}, 10, 14, faded(shadow, 0.25));
    for (const double side : {-1, 1}) {
        skin.flipped(side).fill(stroke({{11, 166}, {36, 161}, {78, 163}}, {0.5, 2.6, 0}),
                                faded(shadow, 0.75));
        skin.soft({side * 44, 170}, 30, 5, faded(white, 0.4));
    }
}

void drawBelt(const Canvas& torso, const Look& look) {
    if (look.bottom == "gown" || look.top == "corset")
        return;
    torso.solid(symmetric("M0,436 L80,430 L86,452 L0,458"), shaded(look.bottomColour, 0.75), 5);
    torso.line(box(-13, 436, 26, 22, 5), gold, 4);
}

} // namespace

void drawFigure(const Canvas& canvas, const Look& look, const Pose& pose) {
    const Canvas::Warp stance = stanceWarp(look, pose);
    const Canvas body = canvas.flipped(pose.side);
    const Canvas torso = body.warped(stance);
    // The tilt pivots about a point 80 below the eyes, so the head swings from the neck.
    const Canvas head = canvas.at({0, 80}, pose.headTilt)
                            .at({pose.headTurn * 3, -78})
                            .transformed(QTransform::fromScale(0.98, 1.04));
    // The stance works in torso coordinates, so x is mirrored on the way in and back again for the
    // side's canvas.
    const auto joint = [&](double side, QPointF upright) {
        const QPointF moved = stance({upright.x() * side, upright.y()});
        return QPointF(moved.x() * side, moved.y());
    };
    // The wrist takes more sway the lower it hangs: none down to y 220, all of it from 540, so a
    // hand by the hip moves with the hip.
    const auto armOn = [&](double side) {
        Arm arm = side > 0 ? pose.leadArm : pose.otherArm;
        arm.elbow.rx() += (look.man ? 22 : 0) + side * pose.sway * 0.5;
        arm.wrist.rx() += (look.man ? 8 : 0) + side * pose.sway * ramp(arm.wrist.y(), 220, 540);
        return arm;
    };
    const QPointF shoulder(106, 186);
    const auto drawArms = [&] {
        for (const double side : {-1, 1})
            drawArm(body.flipped(side), look, joint(side, shoulder), armOn(side));
    };

    drawBackHair(head, look, pose);
    for (const double side : {-1, 1})
        drawLeg(body.flipped(side), look, joint(side, {58, 560}), side > 0 ? pose.leadLeg : pose.otherLeg);
    // Sleeved arms go under the torso and its clothes, bare ones over them.
    if (hasSleeves(look))
        drawArms();
    drawTorso(torso, look);
    drawSkirt(torso, look, pose);
    drawTop(torso, look);
    drawBelt(torso, look);
    drawNecklace(torso, look);
    drawJacket(torso, look);
    if (!hasSleeves(look))
        drawArms();

    drawFace(head, look, pose.headTurn);
    drawFrontHair(head, look, pose);
    drawEarrings(head, look);
    // Glasses have to follow the turned face; other headwear stays with the head.
    drawHeadwear(head.at({look.headwear == "glasses" ? pose.headTurn * 11 : 0, 0}), look);

    for (const double side : {-1, 1}) {
        const Arm arm = armOn(side);
        const Canvas half = body.flipped(side);
        // A forearm bent inwards comes in front of the body and of the hair that lies on the shoulders.
        if (arm.wrist.x() < arm.elbow.x())
            drawArm(half.clipped(forearmOutline(look, arm)), look, joint(side, shoulder), arm);
        // Only the lead side holds a prop, painted before the hand so that the hand overlaps it.
        if (side > 0)
            drawProp(half, look, arm.wrist + onCircle(90 + arm.handDegrees, 62) + QPointF(-4, 0));
        drawHand(half, look, arm);
    }
}

} // namespace sv::artwork
