// The cloud file store: the object "videos/v2/clips/a.mp4" is the file "assets/clips/a.mp4".
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Response object(World& world, const Request& request) {
    constexpr std::string_view current = "videos/v2/";
    const std::string& name = request.captures[1];
    if (request.parameter("alt") != "media")
        throw Malformed("an object is asked for with alt=media");
    if (!request.header("authorization").empty())
        throw Malformed("the member's token must not go to the file store");

    const bool known = world.settings()["fileStore"]["bucket"] == request.captures[0] &&
                       !world.options.fileStore.empty() && name.starts_with(current) &&
                       name.find("..") == std::string::npos;
    const auto bytes =
        known ? readFile(world.options.fileStore.string() + "/assets/" + name.substr(current.size()))
              : std::nullopt;
    if (!bytes)
        throw Refusal(404, "Not Found");
    return Response::bytes(*bytes, "video/mp4");
}

const Area area([](Routes& routes) { routes.get("/v0/b/{bucket}/o/{name}", object, Access::open); });

} // namespace
} // namespace sv::sandbox
