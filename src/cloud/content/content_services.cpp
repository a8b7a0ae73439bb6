/*
 * Registers the services for published content in the order in which they need one another.
 * `PublishedContent` precedes the stage loader and the clip pack, which both look it up, and the
 * asset index precedes the pack, whose manifests are made from it.
 */
#include "cloud/content/content_services.h"

#include "cloud/api/cloud_api.h"
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/portrait_frames.h"
#include "cloud/content/published_asset_bytes.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "platform/platform.h"

namespace sv {

void addContentServices(Services& services) {
    const Folders& folders = services.get<Platform>().folders;
    if (!services.find<AssetIndex>()) // The program reads it ahead.
        services.make<AssetIndex>(AssetIndex::load(folders));
    services.make<PublishedContent>(services.find<CloudApi>());
    services.make<IdolStageSourceLoader>(services.find<PublishedContent>(), services.get<CloudApi>().http(),
                                         services.find<Clock>(), folders);
    services.make<PortraitFrames>(folders);
    // Without this service `publishedAssetBytes` still works, but starts a fetch of its own for
    // each call.
    services.make<AssetFetches>();
    services.make<GlamVideoPack>(services, ClipManifests::of(services.get<AssetIndex>()));
}

} // namespace sv
