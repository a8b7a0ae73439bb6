// The eight-image debut sequence: one plan, one image at a time, each a job of its own whose request id is
// the sequence's and whose kind names its index ("taste-sequence-0" to "taste-sequence-7"); and the single
// taste job of earlier versions (kind "taste"), which only a test seeds.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

constexpr auto model = "gpt-image-2.6-flare";
constexpr int total = 8;

// Gives the member's own map from sequence id to {"plan", "requested"}, made on first use. The
// reference points into the world's section, so what a caller changes through it is kept.
Json& sequences(World& world, const std::string& member) {
    Json& mine = world.section("tasteSequences")[member];
    if (!mine.is_object())
        mine = Json::object();
    return mine;
}

std::string stepKind(int index) {
    return "taste-sequence-" + std::to_string(index);
}

/// The image of a step is a JPEG, as the member's own debut photo must be. A step told to name another id
/// (`Jobs::answerNextWith`) names that one and makes nothing.
std::string resultOf(World& world, Job& job) {
    // This comes before any picture is made, and the given id is not stored in `job.result`.
    // `describe` makes the same test before it looks up a digest.
    if (!job.givenAsset().empty())
        return job.givenAsset();
    // The picture is made the first time a finished step is read and its id is kept on the job, so
    // later reads name the same asset. The source is the plan's portrait or, where that is null,
    // its first reference; the step's index serves as the variant, which gives the images of one
    // sequence different light.
    if (job.result.empty()) {
        const Json& plan = job.input["plan"];
        const std::string source =
            plan["portrait"].is_object() ? plan["portrait"]["assetId"] : plan["references"][0]["assetId"];
        const int variant = job.input["index"].get<int>();
        job.result = world.assets
                         .add(job.owner, "image/jpeg",
                              treatPicture(world.assets.bytes(job.owner, source), variant, "jpg"))
                         .id;
    }
    return job.result;
}

/// "submitting", "unknown" once a step has failed, or "succeeded".
Json stepOf(World& world, Job& job) {
    Json step{{"index", job.input["index"]}, {"model", model}, {"quantity", 1}};
    // Reading a step has a side effect: once its job is done, `resultOf` may create the image.
    // Both a queued and a running job fall to the default case.
    switch (job.phase(world.now())) {
    case Job::Phase::done:
        step["state"] = "succeeded";
        step["resultAssetId"] = resultOf(world, job);
        break;
    case Job::Phase::failed:
        step["state"] = "unknown";
        break;
    default:
        step["state"] = "submitting";
    }
    return step;
}

// Reports the step `index` together with all steps before it, so each of those must already have a
// job. With index 2 succeeded, "steps" holds 0 to 2 and "next" is 3; while step 2 is unfinished or
// failed, "next" stays 2. After the last step, index 7, "next" is 8 and equals "total".
Response describe(World& world, const std::string& member, const std::string& sequenceId, int index) {
    Json steps = Json::array();
    for (int i = 0; i <= index; ++i)
        steps.push_back(stepOf(world, world.jobs.get(member, stepKind(i), sequenceId)));
    // This refers into `steps`, so nothing may be appended to that array while `own` is in use.
    const Json& own = steps.back();
    // An id that a step was told to name need not belong to an asset, so a digest is looked up
    // only for an image made here.
    const bool made = world.jobs.get(member, stepKind(index), sequenceId).givenAsset().empty();
    Json answer{{"sequenceId", sequenceId},
                {"index", index},
                {"model", model},
                {"quantity", 1},
                {"total", total},
                {"state", own["state"]},
                {"next", own["state"] == "succeeded" ? index + 1 : index},
                {"steps", steps}};
    if (own.contains("resultAssetId")) {
        answer["resultAssetId"] = own["resultAssetId"];
        if (made)
            answer["resultDigest"] = world.assets.get(member, own["resultAssetId"]).sha256;
    }
    return Response::json(answer);
}

// Binds a plan to the member's uploads: the asset must be a picture, and the digest in the plan
// must equal that of the stored bytes.
void checkPicture(World& world, const std::string& member, const Json& assetId, const Json& sha256) {
    const Asset& asset = world.assets.get(member, assetId);
    if (!asset.mime.starts_with("image/"))
        throw Malformed("a plan's asset is no picture");
    if (Json(asset.sha256) != sha256)
        throw Malformed("a plan's digest is not that of its upload");
}

// Starts the step `index` or, if it was asked for before, reports it. The pictures are checked
// before the sequence is touched, so a bad plan leaves no entry behind.
Response create(World& world, const Request& request) {
    const auto digest = shape::matching("[0-9a-f]{64}");
    const auto reference = shape::object(
        {{"id", shape::text(1)}, {"imageRef", shape::text(1)}, {"sha256", digest}, {"assetId", shape::id()}});
    const Json body = request.json(
        {{"sequenceId", shape::id()},
         {"plan", shape::object({{"references", shape::list(reference, 5, 5)},
                                 {"portrait", shape::nullable(shape::object(
                                                  {{"assetId", shape::id()}, {"sha256", digest}}))},
                                 {"answers", shape::list(shape::text(1), 3, 3)}})},
         {"index", shape::integer(0, total - 1)},
         {"consent", shape::is(true)},
         {"usePoints", shape::optional(shape::is(true))}});
    const Json& plan = body["plan"];
    for (const Json& entry : plan["references"])
        checkPicture(world, request.member, entry["assetId"], entry["sha256"]);
    if (plan["portrait"].is_object())
        checkPicture(world, request.member, plan["portrait"]["assetId"], plan["portrait"]["sha256"]);

    const std::string id = body["sequenceId"];
    const int index = body["index"];
    Json& sequence = sequences(world, request.member)[id];
    // The first request fixes the plan for this sequence id, even if the order check below then
    // refuses the step. Later steps must repeat an equal plan.
    if (sequence.is_null())
        sequence = {{"plan", plan}, {"requested", 0}};
    else if (sequence["plan"] != plan)
        throw Malformed("a known sequence with another plan");

    // "requested" counts the started steps and is also the only index that may start next. With 2,
    // steps 0 and 1 exist: index 1 is answered from its job, index 2 may start once step 1 has
    // succeeded.
    const int requested = sequence["requested"];
    if (index < requested) // the same step again: its state, and no second charge
        return describe(world, request.member, id, index);
    // Index 0 has no predecessor, and testing it first keeps the lookup from asking for step -1.
    // An earlier step that has failed reads "unknown", which blocks the next one just as an
    // unfinished step does.
    const bool earlierDone = index == 0 || stepOf(world, world.jobs.get(request.member, stepKind(index - 1),
                                                                        id))["state"] == "succeeded";
    if (index > requested || !earlierDone)
        throw Refusal(409, "생성 순서를 확인해 주세요.");

    Job job{request.member, stepKind(index), id, {{"plan", plan}, {"index", index}}};
    // The shape lets "usePoints" be only true or absent, so its presence alone decides between 30
    // and 10.
    job.points = body.contains("usePoints") ? 30 : 10;
    job.duration = std::chrono::seconds(6);
    world.startJob(std::move(job));
    // Raised only after `startJob` has returned: if that throws, the count still names this index,
    // and the same step can be sent again.
    sequence["requested"] = index + 1;
    return describe(world, request.member, id, index);
}

Response readStep(World& world, const Request& request) {
    const std::string& id = request.captures[0];
    // Looking up an unknown id leaves a null entry in the map. The object test below refuses it,
    // and `create` takes null for a new sequence, so a read does not use up the id.
    const Json& sequence = sequences(world, request.member)[id];
    int index = -1;
    try {
        index = std::stoi(request.captures[1]);
    } catch (const std::exception&) {
        throw Refusal(404, "생성 순서를 찾을 수 없습니다.");
    }
    // The order of these tests matters: "requested" can be read only from an object, and the job
    // is looked up only for an index known to have been started. A hidden job is refused as if it
    // did not exist.
    if (!sequence.is_object() || index < 0 || index >= sequence["requested"].get<int>() ||
        world.jobs.get(request.member, stepKind(index), id).isHidden(world.now()))
        throw Refusal(404, "생성 순서를 찾을 수 없습니다.");
    return describe(world, request.member, id, index);
}

Response capabilities(World& world, const Request& request) {
    request.expectNoBody();
    // Only an explicit true switches the sequences off; a missing setting leaves them enabled.
    return Response::json(
        {{"enabled", world.settings()["tasteSequencesDisabled"] != true}, {"total", total}});
}

/// A single taste job of an earlier version. Its input holds "model" and "source", an uploaded picture.
Response readSingle(World& world, const Request& request) {
    Job& job = world.jobs.get(request.member, "taste", request.captures[0]);
    Json answer{{"requestId", job.requestId},
                {"model", job.input.value("model", "gpt-image-2.6-sunburst")},
                {"quantity", 1},
                {"state", "running"}};
    if (job.phase(world.now()) == Job::Phase::done) {
        // Made on the first read after the job is done and then kept, so the digest below stays
        // the same between reads. `restore` in taste_recovery.cpp compares a member's copy with
        // this very asset.
        if (job.result.empty())
            job.result = world.assets
                             .add(job.owner, "image/jpeg",
                                  treatPicture(world.assets.bytes(job.owner, job.input["source"]), 0, "jpg"))
                             .id;
        answer["state"] = "succeeded";
        answer["resultAssetId"] = job.result;
        answer["resultDigest"] = world.assets.get(job.owner, job.result).sha256;
    }
    return Response::json(answer);
}

const Area area([](Routes& routes) {
    routes.get("/v1/taste/sequences/capabilities", capabilities);
    routes.post("/v1/taste/sequences", create);
    routes.get("/v1/taste/sequences/{id}/{index}", readStep);
    routes.get("/v1/taste/jobs/request/{id}", readSingle);
});

} // namespace
} // namespace sv::sandbox
