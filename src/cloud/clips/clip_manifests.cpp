/*
 * Collects the size and hash of each clip marked as a pack, keyed by path.
 */
#include "cloud/clips/clip_manifests.h"

#include "cloud/content/asset_index.h"

namespace sv {

ClipManifests ClipManifests::of(const AssetIndex& index) {
    ClipManifests manifests;
    for (const QString& path : index.paths()) {
        const AssetInfo& info = *index.find(path);
        if (info.pack)
            manifests.current.insert(path, {info.bytes, info.sha256});
        // A clip with an earlier encoding appears in both maps, under the same path.
        if (info.pack && info.olderBytes)
            manifests.older.insert(path, {*info.olderBytes, info.olderSha256});
    }
    return manifests;
}

} // namespace sv
