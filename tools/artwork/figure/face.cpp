/*
 * Paints the ears, skull, eyes, brows, nose and mouth of a head from a look and a turn value. Work
 * runs from back to front, and the helpers draw on canvases that have already been shifted or
 * mirrored, so they can use upright coordinates with y growing downwards. The head turn comes from
 * warping the skull, the features and the nose by increasing depths. Makeup strength, mood and the
 * man flag choose sizes, opacities and shapes along the way.
 */
#include "figure/figure.h"

namespace sv::artwork {
namespace {

const QColor lashColour{0x26121c};

/// Slides the middle of the face sideways while its edges stay, which reads as a turn of the head.
Canvas turned(const Canvas& head, double turn, double depth) {
    // Points 76 or more from the middle stay put and nearer ones follow a parabola: with turn 1
    // and depth 14, x = 38 gives across 0.5 and a shift of 14 * 0.75 = 10.5. Without the clamp,
    // points further out would slide the other way.
    return head.warped([=](QPointF point) {
        const double across = std::min(1.0, std::abs(point.x()) / 76);
        return point + QPointF(turn * depth * (1 - across * across), 0);
    });
}

void drawIris(const Canvas& eye, const Look& look, double side, double turn) {
    // The eye canvas is mirrored for side -1, so the factor side makes both irises move the same
    // way across the face, against the turn.
    const QPointF centre(-0.6 - turn * side * 2.6, -1.2);
    // Flipping a second time undoes the mirroring, so the highlights fall on the same side of both
    // eyes.
    const Canvas iris = eye.at(centre).flipped(side);
    const double radius = look.man ? 9.2 : 10.8;
    iris.fill(disc({}, radius), shaded(look.iris, 0.95));
    iris.fill(disc({}, radius - 1.1),
              downwards(-9, 10, {shaded(look.iris, 1), shaded(look.iris, 0.4), lit(look.iris, 0.25)}));
    iris.soft({0, 6}, 7.5, 4.5, faded(mix(look.iris, QColor(0xffe2b0), 0.6), 0.9));
    for (int degrees = 0; degrees < 360; degrees += 18)
        iris.line(onCircle(degrees, 5), onCircle(degrees, radius - 2), faded(lashColour, 0.18), 0.45);
    iris.fill(disc({0, -0.4}, 4.3), lashColour);
    // The shade under the upper lid goes on before the highlights, which therefore stay bright.
    eye.soft({0, -11}, 30, 10, faded(QColor(0x3a1830), 0.65));
    iris.fill(oval({-3.8, -3.4}, 2.6, 2.2), white);
    iris.fill(disc({4.4, 3.6}, 1.1), faded(white, 0.85));
}

void drawEye(const Canvas& face, const Look& look, double side, double turn, bool closed) {
    const Canvas eye = face.flipped(side).at({34, 7}, -look.eyeSlant);
    // Only the lids are squashed by eyeOpen. The iris is later stretched by the inverse, so at 0.8
    // the factors 0.8 and 1.25 cancel and it stays round while the opening crops it. This needs a
    // nonzero eyeOpen.
    const Canvas lids = eye.transformed(QTransform::fromScale(1, look.eyeOpen));
    const QColor shadow = mix(look.lips, QColor(0x8a4a48), 0.55);
    const double weight = 0.62 + 0.42 * look.makeup;
    eye.soft({-2, -7}, 28, 17, faded(skinShadow(look), 0.5));
    eye.soft({9, -7}, 23, 14, faded(shadow, 0.62 * look.makeup));
    eye.soft({10, 9}, 16, 6, faded(shadow, 0.4 * look.makeup));
    eye.soft({-3, -13}, 8, 4, faded(white, 0.4 * look.makeup));

    if (closed) {
        // A blink bows the lid line downwards, while a wink arches it upwards.
        const double bow = look.blinking ? 7 : -3;
        eye.fill(stroke({{-17, 3}, {-6, bow}, {9, bow}, {23, 2}}, {0.6, 3 * weight, 4 * weight, 0.8}),
                 lashColour);
        for (int i = 0; i < 4 && !look.man; ++i) {
            // The quadratic blend keeps the roots close to the lid line as it nears the outer
            // corner: in a blink their heights are 7, 6.5, 5.2 and 2.9.
            const QPointF root(7 + i * 4.4, std::lerp(bow, 2.0, i * i / 11.0));
            eye.fill(stroke({root, root + QPointF(2.5, 3), root + QPointF(6, 4.5)}, {1.7, 0}), lashColour);
        }
        return;
    }
    const Shape opening = path("M-18,4.5 C-14,-9 7,-14 20.5,-2 C16,8 -3,12 -18,4.5 Z");
    lids.fill(opening, QColor(0xfdf6f6));
    drawIris(lids.clipped(opening).transformed(QTransform::fromScale(1, 1 / look.eyeOpen)), look, side, turn);
    lids.fill(stroke({{-14, 6.6}, {-2, 8.9}, {11, 6.2}, {20.5, -1.5}}, {0, 0.7, 1.3, 2}),
              faded(mix(shadow, lashColour, 0.5), 0.75));
    lids.fill(stroke({{-19, 5.4}, {-12, -4.4}, {0, -9}, {12, -7.6}, {21, -2.6}},
                     {0.4, 2 * weight, 3.4 * weight, 4.2 * weight, 3.2 * weight}),
              lashColour);
    // Makeup lengthens the wing, moving its tip from (23, -2) at 0 to (28.5, -5.5) at 1.
    lids.fill(
        stroke({{15, -5}, {21, -2.8}, {23 + 5.5 * look.makeup, -2 - 3.5 * look.makeup}}, {4 * weight, 0}),
        lashColour);
    lids.fill(stroke({{-16, -4}, {-7, -12}, {8, -13.8}, {21, -8.5}}, {0, 1, 1.1, 0}),
              faded(shaded(shadow, 0.4), 0.6));
    eye.soft({-2, 14}, 14, 3.4, faded(white, 0.45));
    if (look.makeup < 0.4)
        return;
    for (const QPointF root : {QPointF(2, -9.6), {7.5, -9.4}, {12.5, -8}, {17, -6}})
        lids.fill(stroke({root, root + QPointF(3, -2), root + QPointF(4 + root.x() * 0.15, -5)}, {1.9, 0}),
                  lashColour);
    for (const QPointF root : {QPointF(5, 8.2), {10.5, 6.6}, {15.5, 3.8}})
        lids.fill(stroke({root, root + QPointF(2.2, 3)}, {1, 0}), faded(lashColour, 0.65));
}

void drawBrow(const Canvas& side, const Look& look) {
    const QColor colour = mix(shaded(look.hairColour, 0.6), QColor(0x4a2c2a), 0.55);
    const auto brush = blend({12, 0}, {40, 0}, {faded(colour, look.man ? 0.6 : 0.2), faded(colour, 0.9)});
    if (look.man)
        side.fill(stroke({{14, -14}, {30, -17}, {47, -18.5}, {60, -14}}, {5, 6.4, 5.4, 0.6}), brush);
    else
        side.fill(stroke({{15, -20.5}, {30, -23}, {46, -23}, {60, -16.5}}, {3.8, 4.2, 3.2, 0.2}), brush);
}

void drawNose(const Canvas& nose, const Look& look, double turn) {
    const QColor shadow = skinShadow(look);
    // The shadow changes sides only below -0.15, so a head that faces nearly straight ahead keeps
    // it on the positive side; the highlight takes the opposite side.
    const double far = turn < -0.15 ? -1 : 1;
    nose.soft({far * 6.5, 24}, 5.5, 22, faded(shadow, 0.45));
    nose.soft({0, 39}, 11, 8, faded(QColor(0xf58a88), 0.3));
    nose.soft({0.5, 46}, 10, 4.4, faded(shadow, 0.85));
    nose.soft({-far, 21}, 2.8, 15, faded(white, 0.5));
    nose.soft({-far, 37}, 3.2, 2.8, faded(white, 0.9));
    for (const double side : {-1, 1})
        nose.flipped(side).fill(stroke({{2.4, 44.6}, {4.8, 43.6}, {7.2, 44}}, {0.2, 1.7, 0.2}),
                                faded(shaded(shadow, 0.55), 0.75));
}

void drawMouth(const Canvas& face, const Look& look) {
    // A mood that none of the cases below names also counts as smiling, and gets closed lips with
    // raised corners.
    const bool smiling = look.mood != "calm" && look.mood != "sing";
    const double gap = look.mood == "laugh" ? 8 : look.mood == "sing" ? 8.5 : look.mood == "wink" ? 4.5 : 0;
    const double half = look.mood == "sing" ? 13 : look.mood == "laugh" ? 19.5 : smiling ? 18.5 : 16;
    const double corner = smiling ? -3.4 : -0.3;
    const double full = look.man ? 0.78 : 1;
    const QColor colour = mix(mix(look.skin, QColor(0xd87878), 0.55), look.lips, look.makeup * 0.95);
    const Canvas mouth = face.at({0, (look.man ? 66 : 64) - gap * 0.25});

    // Every edge shares the same two corners, so the bands between edges taper to nothing there.
    // The flank lies part of the way from corner to shoulder, further on deep edges to make them
    // rounder: the lower edge of a laugh has shoulder 7.9 and flank -3.4 + 0.68 * 11.3 = 4.28.
    const auto edge = [&](double shoulder, double middle) {
        const double flank = std::lerp(corner, shoulder, shoulder > 2 ? 0.68 : 0.52);
        return curveThrough({{-half, corner},
                             {-half * 0.66, flank},
                             {-half * 0.28, shoulder},
                             {0, middle},
                             {half * 0.28, shoulder},
                             {half * 0.66, flank},
                             {half, corner}},
                            31);
    };
    // The lower edge is appended backwards so that the outline runs round the band instead of
    // crossing itself.
    const auto band = [](Points upper, const Points& lower) {
        upper.insert(upper.end(), lower.rbegin(), lower.rend());
        return polygon(upper);
    };
    // With gap 0 both calls give the same curve, so the lips meet exactly.
    const Points above = edge(-0.5, 0.5), below = edge(gap * 1.05 - 0.5, gap + 0.5);
    mouth.soft({0, gap + 12.5}, 11, 4, faded(skinShadow(look), 0.6));
    mouth.soft({0, gap / 2 + 1.5}, half + 3, 10 + gap / 2, faded(colour, 0.35));
    if (gap > 0) {
        mouth.fill(band(above, below), QColor(0x741c32));
        const Canvas inside = mouth.clipped(band(above, below));
        inside.soft({0, gap + 1}, 11, 5, QColor(0xf0788a));
        inside.fill(oval({0, -2}, half * 0.92, look.mood == "sing" ? 4.6 : 6.2), QColor(0xfffafa));
    }
    // The lips get thinner as the mouth opens: with full at 1, the middle of the lower lip is 8.1
    // thick when closed and 6.5 in a laugh.
    mouth.fill(band(below, edge(gap + 8.1 * full - gap * 0.2, gap + 8.6 * full - gap * 0.2)),
               downwards(gap, gap + 9, {shaded(colour, 0.12), colour, mix(colour, look.skin, 0.4)}));
    mouth.fill(band(edge(-5.4 * full + gap * 0.15, -4 * full + gap * 0.15), above),
               downwards(-6, 1, {mix(colour, look.skin, 0.3), shaded(colour, 0.22)}));
    mouth.fill(stroke(above, {1.5, 0.7, 1.2, 0.7, 1.5}), faded(shaded(colour, 0.8), 0.85));
    mouth.soft({-3, gap * 0.9 + 3.8}, 5.5, 1.9, faded(white, 0.3 + 0.6 * look.makeup));
}

} // namespace

void drawFace(const Canvas& head, const Look& look, double turn) {
    const QColor shadow = skinShadow(look);
    // The ears come first so that the skull covers their inner ends, and they shift against the
    // turn.
    for (const double side : {-1, 1}) {
        const Canvas ear = head.at({-turn * 4, 0}).flipped(side);
        ear.solid(path("M66,2 C76,-10 84,0 80,18 C78,30 72,40 62,40 Z"), look.skin, shadow, 5);
        ear.soft({73, 15}, 5, 12, shadow);
    }
    const Shape outline = symmetric(
        look.man ? "M0,-100 C40,-100 70,-75 71,-25 C72,0 69,26 62,50 C54,68 30,92 14,99 C10,101 4,101 0,101"
                 : "M0,-100 C40,-100 70,-75 71,-25 C72,0 70,22 62,43 C53,65 30,85 13,93 C9,95.5 4,96 0,96");
    // The depths 11 here, 14 for the features and 18 for the nose make nearer parts slide further,
    // which gives the turn its relief.
    const Canvas skull = turned(head, turn, 11);
    skull.fill(outline, look.skin);
    const Canvas skin = skull.clipped(outline);
    skin.soft({82, 25}, 36, 100, faded(shadow, 0.9));
    skin.soft({-84, 25}, 26, 100, faded(shadow, 0.5));
    skin.soft({0, -80}, 120, 66, faded(shadow, 0.95));
    skin.soft({0, 84}, 11, 7, faded(white, 0.3));
    for (const double side : {-1, 1}) {
        skin.soft({side * 43, 35}, 29, 19,
                  faded(mix(look.lips, QColor(0xff8a94), 0.6), 0.08 + 0.26 * look.makeup));
        skin.soft({side * 38, 27}, 11, 5.5, faded(white, 0.15 + 0.25 * look.makeup));
    }
    // The contour uses the unclipped canvas, since clipping to the outline would cut away the
    // outer half of the line.
    skull.line(outline, faded(shaded(shadow, 0.5), 0.65), 1.1);

    const Canvas features = turned(head, turn, 14);
    for (const double side : {-1, 1}) {
        drawEye(features, look, side, turn, look.blinking || (look.mood == "wink" && side > 0));
        drawBrow(features.flipped(side), look);
    }
    drawNose(turned(head, turn, 18).at({0, look.man ? 2.0 : 0.0}), look, turn);
    drawMouth(features, look);
}

} // namespace sv::artwork
