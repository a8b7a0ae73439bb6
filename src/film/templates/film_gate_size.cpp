/*
 * Sizes a strip card, width first and height from it.
 */
#include "film/templates/film_gate_size.h"

#include "creation/gate_title/gate_title.h"

#include <algorithm>

namespace sv {

double filmGateMetaHeight(double textScale) {
    return 3 * gateStrut * textScale + 3 * 12 * textScale + 10 * textScale + 36;
}

QSizeF filmGateSize(double textScale, double screenWidth) {
    const double wanted = 19 * textScale * 160 / 19;
    // The lower bound is applied last, so a screen narrower than 192 still gets a 160-wide card.
    const double width = std::max(160.0, std::min(wanted, screenWidth - 32));
    return {width, (1.25 * width + filmGateMetaHeight(textScale)) * 1.06 + 8};
}

} // namespace sv
