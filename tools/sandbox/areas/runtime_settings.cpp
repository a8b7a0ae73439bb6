// The operator's feature switches and texts, and a path that stands in for the operator's console.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Response read(World& world, const Request& request) {
    request.expectNoBody();
    const Json& values = world.section("runtimeSettings");
    return Response::json({{"values", values.is_object() ? values : Json::object()}});
}

Response replace(World& world, const Request& request) {
    world.section("runtimeSettings") = request.json();
    return Response::json(Json::object());
}

const Area area([](Routes& routes) {
    routes.get("/v1/runtime-settings", read);
    routes.post("/sandbox/runtime-settings", replace, Access::open);
});

} // namespace
} // namespace sv::sandbox
