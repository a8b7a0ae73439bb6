#include "cloud/clips/clip_manifests.h"

#include "cloud/content/asset_index.h"

namespace sv {

ClipManifests ClipManifests::of(const AssetIndex& index) {
    // They need no digest: each has a current encoding, so they are only recognised, never downloaded.
    ClipManifests manifests{.older = {{"assets/clips/dance-reference-v1.mp4", {1'997'591, {}}},
                                      {"assets/clips/Starvale-Guide-to-Set-V3.mp4", {732'225, {}}},
                                      {"assets/lookbook_20261025/street_icon.mp4", {15'552'594, {}}}},
                            .current = {}};
    for (const QString& path : index.paths()) {
        if (const AssetInfo* info = index.find(path); info->pack)
            manifests.current.insert(path, {info->bytes, info->sha256});
    }
    // A clip that now ships with the application has left the pack.
    manifests.older.removeIf([&](const auto& row) { return !manifests.current.contains(row.key()); });
    return manifests;
}

} // namespace sv
