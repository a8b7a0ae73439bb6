// Multi-angle stills of a member's photo: one job an angle set, each angle started on its own.
#include "sandbox/area.h"

#include <map>

namespace sv::sandbox {
namespace {

constexpr auto kind = "camera-stills";
// Counted from each angle's own start, not from the job's.
constexpr Millis angleTime = std::chrono::seconds(15);

// The keys are the names that create accepts. The order within a set matters too, as describe
// numbers the picture variants by position.
const std::map<std::string, std::vector<std::string>> angleSets = {
    {"front-high-v2", {"front", "right", "left", "frontHigh"}},
    {"orbit-low-v1", {"frontLow"}},
    {"public-studio-v1", {"front", "right", "left", "rearHigh", "frontLow"}},
    {"public-studio-cam15-v2", {"left", "frontLow"}},
};

// at() throws for an unknown name, which cannot happen for jobs from create, as it admits the keys
// of this map alone.
const std::vector<std::string>& anglesOf(const Job& job) {
    return angleSets.at(job.input["angleSet"].get<std::string>());
}

Json describeAngle(World& world, Job& job, const std::string& angle, int variant) {
    // Indexing creates a null entry for an angle that was not started yet. contains() is false on
    // null, so such an angle is reported as pending.
    Json& notes = job.notes[angle];
    Json answer = {{"id", angle}, {"state", "pending"}};
    if (!notes.contains("started"))
        return answer;
    if (world.now() - Millis(notes["started"].get<std::int64_t>()) < angleTime) {
        answer["state"] = "generating";
        return answer;
    }
    // A failing job's angles need attention; the low front angle may be tried once more.
    if (job.fails && !notes.contains("retried")) {
        answer["state"] = "attention";
        if (angle == "frontLow") {
            // The token is drawn once and then kept, so repeated reads show the same one and
            // startAngle can compare it with what the client sends back.
            notes["retryToken"] = notes.value("retryToken", randomId());
            answer["retryable"] = true;
            answer["retryToken"] = notes["retryToken"];
        }
        return answer;
    }
    if (!job.givenAsset().empty()) {
        notes["assetId"] = job.givenAsset();
    } else if (!notes.contains("assetId")) {
        // The picture is made at the first read after the angle's time is up. Its id is kept in
        // the notes, so later reads answer the same asset instead of adding another.
        const std::string source = world.assets.bytes(job.owner, job.input["sourceId"]);
        notes["assetId"] = world.assets.add(job.owner, "image/png", treatPicture(source, variant)).id;
    }
    answer["state"] = "completed";
    answer["assetId"] = notes["assetId"];
    return answer;
}

Response describe(World& world, Job& job) {
    Json angles = Json::array();
    int variant = 0;
    // The variant is the position in the set, from 1: "frontLow" is variant 1 in "orbit-low-v1"
    // but 5 in "public-studio-v1".
    for (const std::string& angle : anglesOf(job))
        angles.push_back(describeAngle(world, job, angle, ++variant));
    return Response::json({{"id", job.requestId},
                           {"sourceId", job.input["sourceId"]},
                           {"angleSet", job.input["angleSet"]},
                           {"angles", angles}});
}

Response create(World& world, const Request& request) {
    // Taken from the map, so a set added there is accepted here without a second list.
    std::vector<Json> sets;
    for (const auto& [set, angles] : angleSets)
        sets.push_back(set);
    const Json body = request.json({{"requestId", shape::id()},
                                    {"sourceId", shape::id()},
                                    {"consent", shape::is(true)},
                                    {"angleSet", shape::oneOf(sets)}});
    if (!world.assets.get(request.member, body["sourceId"]).mime.starts_with("image/"))
        throw Malformed("sourceId is no picture");
    // Creating starts no angle; on a new job each is answered as pending until startAngle notes
    // its time.
    return describe(world, world.startJob({request.member, kind, body["requestId"], body, 20}));
}

Response startAngle(World& world, const Request& request) {
    Job& job = world.jobs.get(request.member, kind, request.captures[0]);
    const std::string angle = request.captures[1];
    const auto& angles = anglesOf(job);
    // Tested before the notes are indexed, so that an angle outside the job's set adds no entry to
    // them.
    if (std::find(angles.begin(), angles.end(), angle) == angles.end())
        throw Refusal(404, "없는 앵글입니다.");
    Json& notes = job.notes[angle];
    // Read without a shape first, because the presence of "retry" decides which of the two shapes
    // below applies.
    const Json body = request.json();
    if (body.is_object() && body.contains("retry")) {
        request.json({{"retry", shape::is(true)}, {"retryId", shape::id()}, {"retryToken", shape::text(1)}});
        // When no token was offered the default is null, which equals no text, so a retry before
        // the angle failed is refused.
        if (angle != "frontLow" || body["retryToken"] != notes.value("retryToken", Json()))
            throw Refusal(409, "다시 시도할 수 없는 앵글입니다.");
        // This mark lets describeAngle pass its attention branch, so the angle completes 15
        // seconds after the new start even though the job is a failing one.
        notes["retried"] = true;
        notes["started"] = world.now().count();
    } else {
        request.json(shape::Fields{});
        // Starting an angle again without "retry" keeps its first time, so the wait does not begin
        // anew.
        if (!notes.contains("started"))
            notes["started"] = world.now().count();
    }
    return describe(world, job);
}

const Area area([](Routes& routes) {
    routes.post("/v1/camera-stills/jobs", create);
    routes.get("/v1/camera-stills/{id}", readJob(kind, describe));
    routes.post("/v1/camera-stills/{id}/{angle}", startAngle);
});

} // namespace
} // namespace sv::sandbox
