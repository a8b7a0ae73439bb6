#pragma once

#include "cloud/content/alignment.h"

#include <QStringList>

namespace sv {

class PublishedContent;

/// What a screen asks to show.
struct ImageRequest {
    /// A packaged asset or an https address.
    QString reference;
    bool cover = true;
    Alignment alignment = {};
    QString label = {};
    bool allowOriginalFallback = true;
};

/// The request with the operator's replacement, focal point, title and hidden flag applied.
struct ImagePlan {
    bool hidden = false;
    /// Addresses and asset paths, to be tried in turn. Empty for a reference that cannot be shown.
    QStringList candidates = {};
    bool cover = true;
    Alignment alignment = {};
    QString label = {};
};

ImagePlan contentImage(const PublishedContent& content, const AssetIndex& assets,
                       const ImageRequest& request);

} // namespace sv
