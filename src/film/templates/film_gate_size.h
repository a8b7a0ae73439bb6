#pragma once

#include <QSizeF>

namespace sv {

/// The height of a strip card's text area: three gate lines, three 12-point lines, a 10-point one and 36.
double filmGateMetaHeight(double textScale);
/// A strip card on a screen `screenWidth` wide: as wide as the gate size asks, within 160 … width − 32, and
/// a 4:5 poster above the text area, with room for the hover.
QSizeF filmGateSize(double textScale, double screenWidth);

} // namespace sv
