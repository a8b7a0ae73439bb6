/*
 * Keeps the published manifest in the world's "content" section and the media that it refers to
 * among the assets, under `contentOwner`. Publishing works on a copy and puts it back whole, one
 * revision higher.
 */
#include "sandbox/world/content.h"

namespace sv::sandbox {

// Stored keys replace these defaults, which remain for a section that has none.
Json contentManifest(World& world) {
    Json manifest{{"revision", 0}, {"items", Json::object()}};
    manifest.update(world.section("content"));
    return manifest;
}

void publishContent(World& world, const Json& changes) {
    Json manifest = contentManifest(world);
    const int revision = manifest["revision"];
    manifest.merge_patch(changes);
    // Set after the merge, so a "revision" within `changes` has no effect.
    manifest["revision"] = revision + 1;
    world.section("content") = std::move(manifest);
}

Json addContentMedia(World& world, const std::string& mime, std::string_view bytes) {
    std::string uuid = world.assets.add(contentOwner, mime, bytes).id;
    // Each position counts the dashes already inserted, so the order matters: 32 characters become
    // 36, grouped 8-4-4-4-12. `sceneDigest` takes the dashes out again.
    for (const int position : {8, 13, 18, 23})
        uuid.insert(position, "-");
    return {{"kind", mime.starts_with("video/") ? "video" : "image"}, {"url", "/v1/content/media/" + uuid}};
}

void publishFirstContent(World& world, const std::filesystem::path& assets) {
    // Without the picture file nothing is published and the revision stays 0, so a later call
    // tries again.
    if (contentManifest(world)["revision"] != 0)
        return;
    if (const auto coach = readFile(assets / "images/director-coaching-v1.webp")) {
        const Json picture = addContentMedia(world, "image/webp", *coach);
        publishContent(world, {{"items", {{"pc.home.step.1", {{"image", picture}}}}}});
    }
}

} // namespace sv::sandbox
