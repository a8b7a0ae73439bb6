#pragma once

#include "figure/look.h"
#include "figure/pose.h"
#include "paint/canvas.h"

namespace sv::artwork {

/// Draws a whole person with the point between the eyes at the canvas's origin.
void drawFigure(const Canvas& canvas, const Look& look, const Pose& pose);

// The layers that `drawFigure` stacks. `head` is tilted, `torso` sways, and limbs get one side's canvas.

void drawFace(const Canvas& head, const Look& look, double turn);
void drawBackHair(const Canvas& head, const Look& look, const Pose& pose);
void drawFrontHair(const Canvas& head, const Look& look, const Pose& pose);
void drawHeadwear(const Canvas& head, const Look& look);
void drawEarrings(const Canvas& head, const Look& look);
void drawNecklace(const Canvas& torso, const Look& look);

void drawTop(const Canvas& torso, const Look& look);
void drawSkirt(const Canvas& torso, const Look& look, const Pose& pose);
void drawJacket(const Canvas& torso, const Look& look);
void drawLeg(const Canvas& side, const Look& look, QPointF hip, const Leg& leg);
void drawArm(const Canvas& side, const Look& look, QPointF shoulder, const Arm& arm);
Shape forearmOutline(const Look& look, const Arm& arm);
void drawHand(const Canvas& side, const Look& look, const Arm& arm);
/// Draws the prop as held at `grip`, in the lead side's coordinates.
void drawProp(const Canvas& side, const Look& look, QPointF grip);

/// Fills a garment with shading, soft creases and the weave or sparkle of its `fabric`.
void drawCloth(const Canvas& canvas, const Shape& shape, const QColor& colour, const QString& fabric);

inline bool hasSleeves(const Look& look) {
    return look.jacket != "none" || look.top == "shirt" || look.top == "turtle" || look.top == "wrap";
}

inline QColor skinShadow(const Look& look) {
    return mix(look.skin, QColor(0xc4625a), 0.47);
}

} // namespace sv::artwork
