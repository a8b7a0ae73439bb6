#pragma once

#include "sandbox/world/world.h"

namespace sv::sandbox {

/// Registers the stage images that the application ships, as the service knows them: each picture below
/// `assets` under its reference "assets/…" with the SHA-256 of its bytes.
void registerPackagedScenes(World& world, const std::filesystem::path& assets);
void registerScene(World& world, const std::string& imageRef, std::string_view bytes);

/// The SHA-256 of a registered scene, or of a picture that the published content serves; empty for others.
std::string sceneDigest(World& world, const std::string& imageRef);

struct FinishedComposition {
    std::string projectId;
    std::string resultAssetId;
};

/// Gives `owner` a project that has composed `photo` into the scene `sceneId`. With `wrongDigest` its
/// manifest names a digest that the result does not have.
FinishedComposition addCompositionProject(World& world, const std::string& owner, const std::string& sceneId,
                                          const std::string& sceneSha256, std::string photo = {},
                                          bool wrongDigest = false);

} // namespace sv::sandbox
