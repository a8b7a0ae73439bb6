/*
 * Assembles the JSON plan from a concept input and a camera cut, and lays a later cut over the
 * plan's camera without dropping its other entries.
 */
#include "idol_stage/concept/concept_plan.h"

namespace sv {
namespace {

Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

Json conceptPlan(const ConceptInput& input, const QString& selectedId, const CameraCutSelection& camera) {
    Json plan = {{"version", "concept-camera-v2"},
                 {"references", input.references},
                 {"selectedId", selectedId},
                 {"wish", input.wish},
                 {"resultAssetId", textOrNull(input.assetId)},
                 {"sourceRequestId", textOrNull(input.requestId)}};
    if (input.resultDigest)
        plan["resultDigest"] = *input.resultDigest;
    plan["filmPlan"] = sixCutFilmPlan(camera);
    // The film plan above uses the cut as it was given; only this copy gets the fixed framing.
    // These entries are written after toJson(), so they win over any of the same name in the cut.
    Json framed = camera.toJson();
    framed["angle"] = "front";
    framed["height"] = "eye-level";
    framed["framing"] = "upper-body";
    framed["pip"] = "face-close-up";
    plan["camera"] = std::move(framed);
    plan["comparison"] = {{"seconds", 30},
                          {"endingSeconds", 4},
                          {"sameIdentity", true},
                          {"matchedExposure", true},
                          {"preserveTexture", true}};
    return plan;
}

Json cameraOfPlan(const Json& plan, const CameraCutSelection& cut) {
    Json camera = objectAt(plan, "camera");
    // Here the cut wins instead: keys it writes replace the plan's, and keys it does not write
    // stay as they were.
    assignKeys(camera, cut.toJson());
    return camera;
}

} // namespace sv
