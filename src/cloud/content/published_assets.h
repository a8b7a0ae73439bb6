#pragma once

#include <QHash>
#include <QString>

namespace sv {

/// Where the service publishes the replacement of a packaged asset.
struct PublishedSlot {
    QString id;
    /// "image", "thumbnail" or "video".
    QString slot;

    bool operator==(const PublishedSlot&) const = default;
};

/// Every replaceable asset, by its path. Several assets may share an id, as a clip and its poster do.
const QHash<QString, PublishedSlot>& publishedAssetTable();

} // namespace sv
