/*
 * Chooses the vertical crop of a picture, from its known face or else from the top edge, and keeps
 * the horizontal position as given.
 */
#include "cloud/content/alignment.h"

#include "cloud/content/asset_index.h"

#include <algorithm>

namespace sv {

bool glamHandTunedAlignment(Alignment alignment) {
    return alignment.y != 0 && alignment.y != -1;
}

Alignment coverTopAlignment(Alignment alignment) {
    return glamHandTunedAlignment(alignment) ? alignment : Alignment{alignment.x, -1};
}

Alignment glamFaceAlignment(const AssetIndex& assets, const QString& path, Alignment given) {
    constexpr double headroom = 0.1;
    const AssetInfo* info = path.startsWith(u"assets/images/") ? assets.find(path) : nullptr;
    if (!info || !info->face)
        return coverTopAlignment(given);
    // Aims a tenth of the height above the face: 0.35 becomes 0.25, then -0.5 on the scale from -1
    // to 1.
    const double y = std::clamp(info->face->y() - headroom, 0.0, 1.0) * 2 - 1;
    return {given.x, glamHandTunedAlignment(given) ? std::min(given.y, y) : y};
}

} // namespace sv
