#pragma once

#include <QString>

namespace sv {

class AssetIndex;

/// Which part of a cropped picture stays: from -1, the left or top edge, to 1, the right or bottom edge.
struct Alignment {
    double x = 0;
    double y = 0;

    bool operator==(const Alignment&) const = default;
};

/// Whether a screen chose the height by hand, rather than taking the centre or the top.
bool glamHandTunedAlignment(Alignment alignment);

/// The top edge, unless the alignment is hand-tuned.
Alignment coverTopAlignment(Alignment alignment);

/// The crop that keeps the face of a packaged picture. It may raise a hand-tuned crop but never lowers it.
Alignment glamFaceAlignment(const AssetIndex& assets, const QString& path, Alignment given);

} // namespace sv
