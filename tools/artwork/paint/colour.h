/*
 * Holds shared colours and the small functions that mix, fade and shade colours or build gradients
 * from them. Shading and lighting both go through mix, and downwards is a vertical blend.
 */
#pragma once

#include <QColor>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace sv::artwork {

inline const QColor white{0xffffff};
inline const QColor ink{0x1a1020};
inline const QColor gold{0xe8c277};

// Alpha is mixed too, and shaded and lit aim at opaque colours: alpha 0.5 shaded by 0.5 ends at
// 0.75. Fade after shading, not before.
inline QColor mix(const QColor& from, const QColor& to, double amount) {
    const float t = static_cast<float>(std::clamp(amount, 0.0, 1.0));
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

// The opacity replaces the colour's alpha; to scale it, pass the product, as Canvas::soft does.
inline QColor faded(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

/// Shadows lean to plum and gain saturation, as a painter mixes them; plain darkening looks muddy.
inline QColor shaded(const QColor& colour, double amount) {
    // The power lowers weak channels more, which raises saturation: 0.81 becomes 0.729, but 0.25
    // becomes 0.125.
    const auto deepen = [](float channel, float weight) { return std::pow(channel, 1.5F) * weight; };
    return mix(colour,
               QColor::fromRgbF(deepen(colour.redF(), 0.46F), deepen(colour.greenF(), 0.33F),
                                deepen(colour.blueF(), 0.47F)),
               amount);
}

inline QColor lit(const QColor& colour, double amount) {
    return mix(colour, QColor(0xfff8f2), amount);
}

/// A gradient with evenly spaced stops.
inline QLinearGradient blend(QPointF from, QPointF to, std::initializer_list<QColor> colours) {
    QLinearGradient gradient(from, to);
    double stop = 0;
    // Three colours land at 0, 0.5 and 1. At least two are needed, as one would divide 0 by 0.
    for (const QColor& colour : colours)
        gradient.setColorAt(stop++ / static_cast<double>(colours.size() - 1), colour);
    return gradient;
}

inline QLinearGradient downwards(double top, double bottom, std::initializer_list<QColor> colours) {
    return blend({0, top}, {0, bottom}, colours);
}

} // namespace sv::artwork
