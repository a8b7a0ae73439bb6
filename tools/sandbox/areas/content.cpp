// The published content, which anybody may read, and two paths that stand in for the operator's console.
#include "sandbox/world/content.h"

#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// Serves the content manifest and its media to callers without a token, and lets two sandbox
// routes change them. Both reads pass through expectAnonymous(), which refuses a body or an
// authorization header; publishing and uploading do not. Media are read from the world's asset
// store under the owner contentOwner.
void expectAnonymous(const Request& request) {
    request.expectNoBody();
    if (!request.header("authorization").empty())
        throw Malformed("the published content is read without the member's token");
}

Response manifest(World& world, const Request& request) {
    expectAnonymous(request);
    return Response::json(contentManifest(world));
}

Response medium(World& world, const Request& request) {
    expectAnonymous(request);
    std::string id = request.captures[0];
    // An id may arrive with dashes; the store is asked for it without them.
    std::erase(id, '-');
    return Response::bytes(world.assets.bytes(contentOwner, id), world.assets.get(contentOwner, id).mime);
}

Response publish(World& world, const Request& request) {
    const Json changes = request.json();
    if (!changes.is_object())
        throw Malformed("body is no object");
    publishContent(world, changes);
    // Built after the change, so the caller sees the manifest that readers get from now on.
    return Response::json(contentManifest(world));
}

Response upload(World& world, const Request& request) {
    return Response::json(addContentMedia(world, request.mime(), request.body), 201);
}

const Area area([](Routes& routes) {
    routes.get("/v1/content", manifest, Access::open);
    routes.get("/v1/content/media/{id}", medium, Access::open);
    routes.post("/sandbox/content", publish, Access::open);
    routes.post("/sandbox/content/media", upload, Access::open);
});

} // namespace
} // namespace sv::sandbox
