/*
 * Finds the registered stage scene for an image reference, loads its source and returns the proof
 * that the composition page sends to the service.
 */
#include "practice/scene_composition/scene_proof.h"

#include "base/errors.h"
#include "base/services.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"

namespace sv {

// The reference is taken by value because the task outlives the call; `services` is a bare pointer
// and must live until the task ends.
Task<Json> sceneSelectionProof(const Services* services, QString imageRef) {
    const std::optional<IdolStageEntry> scene =
        idolStageScene(services->get<PublishedContent>(), services->get<AssetIndex>(), imageRef);
    if (!scene)
        throw StateError("scene_not_registered");
    const IdolStageEntry entry = *scene;
    const auto source = co_await services->get<IdolStageSourceLoader>().load(entry.image);
    co_return Json{{"id", entry.id.toStdString()},
                   {"imageRef", entry.image.toStdString()},
                   {"sha256", source->sha256.toStdString()}};
}

} // namespace sv
