// The cloud file store: the object "videos/v2/clips/a.mp4" is the file "assets/clips/a.mp4", and so is that
// of "v1".
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// Answers object downloads from a local directory. An object is found only if that directory is
// set, the name begins with a known version and the bucket is the one in the settings; otherwise
// the answer is one and the same 404.
std::optional<std::string> contentOf(const World& world, const std::string& name) {
    const bool versioned = name.starts_with("videos/v1/") || name.starts_with("videos/v2/");
    if (world.options.fileStore.empty() || !versioned || name.find("..") != std::string::npos)
        return std::nullopt;
    // The literal's size includes its terminating null, 9 + 1 = 10, which is just the length of
    // the prefix with its slash: "videos/v2/clips/a.mp4" leaves "clips/a.mp4".
    return readFile(world.options.fileStore.string() + "/assets/" + name.substr(std::size("videos/v1")));
}

Response object(World& world, const Request& request) {
    if (request.parameter("alt") != "media")
        throw Malformed("an object is asked for with alt=media");
    if (!request.header("authorization").empty())
        throw Malformed("the member's token must not go to the file store");

    const std::string& name = request.captures[1];
    const auto bytes = contentOf(world, name);
    if (!bytes || world.settings()["fileStore"]["bucket"] != request.captures[0])
        throw Refusal(404, "Not Found");
    return Response::bytes(*bytes, name.ends_with(".png") ? "image/png" : "video/mp4");
}

const Area area([](Routes& routes) { routes.get("/v0/b/{bucket}/o/{name}", object, Access::open); });

} // namespace
} // namespace sv::sandbox
