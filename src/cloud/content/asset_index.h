#pragma once

#include "base/json.h"
#include "platform/folders.h"

#include <QHash>
#include <QPointF>
#include <QSize>

#include <optional>

namespace sv {

/// What the build measured on one asset.
struct AssetInfo {
    qint64 bytes = 0;
    QString sha256;
    /// Empty for a file that is neither picture nor clip.
    QSize size;
    std::optional<qint64> durationMs;
    /// The centre of the face, in fractions of the picture from its top left corner.
    std::optional<QPointF> face;
    /// A clip that is downloaded from the file store instead of shipping with the application.
    bool pack = false;
    /// Of such a clip's earlier encoding, if it had one.
    std::optional<qint64> olderBytes = {};
    QString olderSha256 = {};
};

/// The sizes, digests and faces of all assets, as the build wrote them to "assets/data/asset-index.json".
/// One for the process; immutable, so any thread may read it.
class AssetIndex {
public:
    AssetIndex() = default;
    explicit AssetIndex(const Json& rows);

    /// An index that cannot be read is empty: pictures then still show, only without their face focus.
    static AssetIndex load(const Folders& folders);

    /// Null for a path that is no asset.
    const AssetInfo* find(const QString& path) const;
    /// In alphabetical order.
    QStringList paths() const;

    /// The identity of a medium's content: the digest of an asset, and for anything else the reference
    /// itself.
    QString publicMediaKey(const QString& reference) const;

private:
    QHash<QString, AssetInfo> assets_;
};

/// Whether `reference` names a packaged asset, and cannot lead out of the assets' folder.
bool isAssetPath(const QString& reference);
bool isHttpsAddress(const QString& reference);

/// The packaged clip that stands in for `path`. No clip has an alias in this version.
inline QString bundledVideoAsset(const QString& path) {
    return path;
}

} // namespace sv
