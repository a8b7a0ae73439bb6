/*
 * Fills a world from one assets folder: first the published content, then the packaged scenes.
 */
#include "sandbox/world/shipped.h"

#include "sandbox/world/content.h"
#include "sandbox/world/scenes.h"

namespace sv::sandbox {

void knowShippedAssets(World& world, const std::filesystem::path& assets) {
    publishFirstContent(world, assets);
    registerPackagedScenes(world, assets);
}

} // namespace sv::sandbox
