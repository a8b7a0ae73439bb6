// The proof of a chosen stage scene and portrait, and the manifest of a finished composition. The service
// composes on its own schedule; nothing here starts a composition.
#include "sandbox/area.h"
#include "sandbox/world/projects.h"
#include "sandbox/world/scenes.h"

namespace sv::sandbox {
namespace {

// A mismatch is not a refusal: a scene digest that differs from the one `sceneDigest` finds still
// gets a normal answer with "referenceVerified" false, so a caller has to read the flags and not
// just the status.
Response preflight(World& world, const Request& request) {
    using namespace shape;
    const Json body = request.json({{"scene", object({{"id", text(1, 120)},
                                                      {"imageRef", text(1, 2048)},
                                                      {"sha256", matching("^[a-f0-9]{64}$")}})},
                                    {"portraitSourceId", optional(id())}});
    const Json& scene = body["scene"];
    const std::string known = sceneDigest(world, scene["imageRef"]);
    // An image without a known digest leaves `known` empty and puts null in the answer, while a
    // mere mismatch carries the known digest, so the two cases can be told apart.
    Json answer{{"referenceVerified", !known.empty() && scene["sha256"] == known},
                {"portraitVerified", false},
                {"scene", {{"id", scene["id"]}, {"sha256", known.empty() ? Json(nullptr) : Json(known)}}}};
    // Without a portrait id "portraitVerified" stays false and "portraitDigest" is absent; an
    // asset that is no image also gives false, but with its digest.
    if (body.contains("portraitSourceId")) {
        const Asset& portrait = world.assets.get(request.member, body["portraitSourceId"]);
        answer["portraitVerified"] = portrait.mime.starts_with("image/");
        answer["portraitDigest"] = portrait.sha256;
    }
    return Response::json(answer);
}

Response manifest(World& world, const Request& request) {
    request.expectNoBody();
    Job& project = world.jobs.get(request.member, "beauty-project", request.captures[0]);
    const Json& record = projectOf(project);
    // The project exists here but has no composition yet, which gets its own 404.
    if (!record.contains("composition"))
        throw Refusal(404, "완성된 합성 결과가 없습니다.");
    return Response::json(record["composition"]);
}

const Area area([](Routes& routes) {
    routes.post("/v1/beauty/composition/preflight", preflight);
    routes.get("/v1/beauty/composition/projects/{id}/result-manifest", manifest);
});

} // namespace
} // namespace sv::sandbox
