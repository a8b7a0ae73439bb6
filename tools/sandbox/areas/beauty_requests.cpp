// The beauty paths that both studios call. A quick brief names its "mode"; a quick project's "look" is an
// object of mood, change and wish, a makeup project's is the look's name. A body that fits neither protocol
// is refused by the shape of the one that it comes nearest.
#include "sandbox/areas/beauty_requests.h"

namespace sv::sandbox {
namespace {

Response readCapabilities(World& world, const Request& request) {
    request.expectNoBody();
    return Response::json(beautyCapabilities(world));
}

Response prepareBrief(World& world, const Request& request) {
    const Json body = request.json();
    return body.is_object() && body.contains("mode") ? quickBrief(world, request)
                                                     : makeupBrief(world, request);
}

Response createProject(World& world, const Request& request) {
    const Json body = request.json();
    const bool quick = body.is_object() && body.contains("look") && body["look"].is_object();
    return quick ? quickProject(world, request) : makeupProject(world, request);
}

const Area area([](Routes& routes) {
    routes.get("/v1/beauty/capabilities", readCapabilities);
    routes.post("/v1/beauty/briefs", prepareBrief);
    routes.post("/v1/beauty/projects", createProject);
});

} // namespace

Json beautyCapabilities(World& world) {
    if (const Json& set = world.section("beautyStudio").value("capabilities", Json()); set.is_object())
        return set;
    if (const Json& set = world.section("beautyCapabilities"); !set.empty())
        return set;
    return {{"enabled", true},
            {"quickEnabled", true},
            {"filmEnabled", true},
            {"singleImageFilmEnabled", true},
            {"filmEngine", "minimax"},
            {"filmModel", "MiniMax-H3"},
            {"filmReferenceEnabled", true},
            {"idolImageEnabled", true},
            {"imageReserve", 6},
            {"videoReserve", 1},
            {"maxProjectBudget", 120},
            {"cameraFilmVersion", "makeup-six-v1"},
            {"policy",
             {{"questions",
               {{"tone",
                 {{"label", "피부 톤"},
                  {"options", {{"warm", "웜 톤"}, {"cool", "쿨 톤"}, {"neutral", "뉴트럴"}}}}},
                {"finish",
                 {{"label", "원하는 마무리"},
                  {"options", {{"dewy", "촉촉한 광"}, {"matte", "보송한 매트"}}}}}}}}}};
}

} // namespace sv::sandbox
