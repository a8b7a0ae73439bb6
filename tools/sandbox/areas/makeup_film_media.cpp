// The previews and pictures of the makeup-film templates.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// Reads the first capture, so it suits just the routes with {name} in their path. The list matches
// the ids that the capabilities publish.
void checkTemplate(const Request& request) {
    shape::oneOf({"compact", "blush", "brow", "liner", "lipstick", "mirror"})
        .check(request.captures[0], "the template");
}

Response preview(World&, const Request& request) {
    checkTemplate(request);
    return Response::bytes(makeFilm(samplePicture(), 2), "video/mp4");
}

// Serves the background and foreground directly. Their paths have no {name}, so the template check
// sits in thumbnail and not here.
Response picture(World&, const Request&) {
    return Response::bytes(treatPicture(samplePicture()), "image/png");
}

Response thumbnail(World& world, const Request& request) {
    checkTemplate(request);
    return picture(world, request);
}

const Area area([](Routes& routes) {
    routes.get("/v1/beauty/makeup-film/templates/{name}/preview", preview);
    routes.get("/v1/beauty/makeup-film/templates/{name}/thumbnail", thumbnail);
    routes.get("/v1/beauty/makeup-film/images/background", picture);
    routes.get("/v1/beauty/makeup-film/images/foreground", picture);
});

} // namespace
} // namespace sv::sandbox
