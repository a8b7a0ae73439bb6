// What the taste service asks of a member. The setting "directorRequired" sends everybody to the photo entry.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Response capabilities(World& world, const Request& request) {
    request.expectNoBody();
    return Response::json({{"directorRequired", world.settings()["directorRequired"] == true}});
}

const Area area([](Routes& routes) { routes.get("/v1/taste/capabilities", capabilities); });

} // namespace
} // namespace sv::sandbox
