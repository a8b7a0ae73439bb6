/*
 * Answers which digest belongs to a scene picture, and builds finished compositions that refer to
 * such scenes. Packaged pictures are registered by reference in the world's "stageScenes" section,
 * whereas published ones are looked up among the operator's assets when asked for. A composition
 * is a finished job whose record names both the scene's digest and the result's, so that a reader
 * can compare each with the actual bytes.
 */
#include "sandbox/world/scenes.h"

#include "sandbox/media/picture.h"
#include "sandbox/world/content.h"

namespace sv::sandbox {
namespace {

Json& registry(World& world) {
    return world.section("stageScenes");
}

} // namespace

// Registering a reference again replaces its digest.
void registerScene(World& world, const std::string& imageRef, std::string_view bytes) {
    registry(world)[imageRef] = sha256Hex(bytes);
}

void registerPackagedScenes(World& world, const std::filesystem::path& assets) {
    std::error_code error;
    // The service knows every picture of the application, the stage scenes among them: the archive and the
    // heroes under "images", and the fashion looks in their dated folders.
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets, error)) {
        // The comparison is case-sensitive, so "a.PNG" is passed over.
        const std::string extension = file.path().extension().string();
        if (extension != ".png" && extension != ".jpg" && extension != ".webp")
            continue;
        if (const auto bytes = readFile(file.path()))
            registerScene(world, "assets/" + file.path().lexically_relative(assets).generic_string(), *bytes);
    }
}

std::string sceneDigest(World& world, const std::string& imageRef) {
    // The registry is asked first, so a registered reference never reaches the search of the
    // assets.
    if (const Json& known = registry(world); known.contains(imageRef))
        return known[imageRef];
    // A published picture is named by its asset's id, written as a UUID.
    std::string id = imageRef.substr(imageRef.find_last_of('/') + 1);
    std::erase(id, '-');
    for (const Asset& asset : world.assets.all()) {
        // The owner check keeps members' own uploads from counting as scenes, and the type check
        // leaves out published clips.
        if (asset.owner == contentOwner && asset.id == id && asset.mime.starts_with("image/"))
            return asset.sha256;
    }
    return {};
}

FinishedComposition addCompositionProject(World& world, const std::string& owner, const std::string& sceneId,
                                          const std::string& sceneSha256, std::string photo,
                                          bool wrongDigest) {
    if (photo.empty())
        photo = samplePicture({180, 320});
    const std::string sourceId = world.assets.add(owner, probePicture(photo).mime, photo).id;
    // The job has no duration, so the project is finished as soon as it exists.
    Job& job = world.startJob(
        {.owner = owner, .kind = "beauty-project", .requestId = randomId(), .points = 0, .duration = {}});
    const std::string resultId = world.pictureOf(job, sourceId);
    // The wrong digest is still a well-formed SHA-256, so it passes a check of form and fails just
    // when compared with the result.
    const std::string digest = wrongDigest ? sha256Hex("other") : world.assets.get(owner, resultId).sha256;

    Json& project = job.notes["project"];
    project["sourceId"] = sourceId;
    project["policy"]["brief"]["mode"] = "composition";
    project["sceneSelection"] = {{"id", sceneId}};
    project["composition"] = {{"compositionResultVersion", 1},
                              {"scene", {{"id", sceneId}, {"sha256", sceneSha256}}},
                              {"resultAssetId", resultId},
                              {"digest", digest},
                              {"projectId", job.id}};
    return {job.id, resultId};
}

} // namespace sv::sandbox
