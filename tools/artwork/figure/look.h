#pragma once

#include "paint/palette.h"
#include "pipeline/entry.h"

namespace sv::artwork {

/// Who a figure is and what they wear. The names are the manifest's.
struct Look {
    QString seed;
    bool man = false;

    QColor skin, iris, lips;
    double makeup = 1;  ///< 0 is a bare face
    double eyeOpen = 1; ///< the height of the eyes against their width
    double eyeSlant = 0;
    bool blinking = false;
    QString mood; ///< calm, smile, laugh, wink, sing

    QColor hairColour;
    QString hair;   ///< long, waves, bob, pony, twins, bun, braids, short
    QString fringe; ///< bangs, centre, side

    QString top;    ///< tank, corset, tee, shirt, turtle, wrap
    QString jacket; ///< none, blazer, tweed, leather, denim, bomber, varsity, track, hoodie, cardigan, coat
    QString bottom; ///< pleats, cargo, slacks, gown
    QColor topColour, jacketColour, bottomColour, shoeColour;
    bool sequins = false;

    QString headwear; ///< none, ribbon, beret, beanie, cloche, brim, tiara, phones, clips, glasses, headset
    QString prop;     ///< none, or what the hand holds
};

Look lookOf(const Entry& entry, const Palette& palette);

} // namespace sv::artwork
