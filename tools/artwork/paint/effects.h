#pragma once

#include <QColor>
#include <QImage>

namespace sv::artwork {

QImage blurred(const QImage& image, double radius);
/// Lights the left and right edges of a cut-out, `width` pixels deep, as lamps behind it would.
void addRimLight(QImage& cutOut, const QColor& left, const QColor& right, double width);
/// Lets the brightest parts bleed into their surroundings.
void addBloom(QImage& image, double strength);
void addVignette(QImage& image, const QColor& colour);
/// Washes what is already painted with a colour, leaving the transparency as it is.
void tint(QImage& image, const QBrush& wash);
void removeColour(QImage& image);

} // namespace sv::artwork
