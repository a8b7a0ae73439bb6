// Short films made from one finished camera still: create, submit, follow.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

constexpr auto kind = "camera-film";
// Counted from the moment the film is finished, not from its submission.
constexpr Millis keptFor = std::chrono::hours(24);

Response capabilities(World&, const Request&) {
    return Response::json({{"engines",
                            {{{"id", "minimax"}, {"available", true}},
                             {{"id", "higgsfield"}, {"available", true}},
                             {{"id", "google"}, {"available", false}},
                             {{"id", "wan"}, {"available", true}}}}});
}

/// The still must be a finished angle of one of the member's still jobs, or a camera of a drama set's.
void checkStill(World& world, const Request& request, const Json& body) {
    // The scene decides which kind of job is searched: "drama" looks among the drama jobs, while
    // "portrait" and "studio" both look among the camera stills.
    const char* stills = body["scene"] == "drama" ? "drama" : "camera-stills";
    const Job& still = world.jobs.get(request.member, stills, body["stillJobId"]);
    for (const auto& [angle, notes] : still.notes.items()) {
        // The object check comes first because an angle's notes can be null and value() throws on
        // anything but an object. For camera stills "assetId" is written when the finished angle
        // is described, so a still whose completion has not been read yet does not match.
        if (notes.is_object() && notes.value("assetId", Json()) == body["sourceId"])
            return;
    }
    throw Malformed("sourceId is no still of stillJobId");
}

// Works out the state from the clock at each read: "ready" until submitted, "processing" while the
// duration runs, then "failed" or "completed". No step runs in the background.
Json describe(World& world, Job& job) {
    Json answer = {{"id", job.requestId},
                   {"sourceId", job.input["sourceId"]},
                   {"camera", job.input["camera"]},
                   {"scene", job.input["scene"]},
                   {"state", "ready"}};
    if (!job.notes.contains("submitted"))
        return answer;
    const Millis submitted(job.notes["submitted"].get<std::int64_t>());
    if (world.now() - submitted < job.duration) {
        answer["state"] = "processing";
        return answer;
    }
    if (job.fails) {
        answer["state"] = "failed";
        return answer;
    }
    answer["state"] = "completed";
    answer["assetId"] = world.filmOf(job, job.input["sourceId"]);
    // In milliseconds, like the world's clock. A ten-second film has a duration of 30 seconds, so
    // one submitted at second 100 is finished at 130 and expires 24 hours after that.
    answer["expires"] = (submitted + job.duration + keptFor).count();
    return answer;
}

Response create(World& world, const Request& request) {
    const Json body =
        request.json({{"requestId", shape::id()},
                      {"sourceId", shape::id()},
                      {"stillJobId", shape::id()},
                      {"scene", shape::oneOf({"portrait", "studio", "drama"})},
                      {"camera", shape::integer(1, 5)},
                      {"engine", shape::oneOf({"auto", "minimax", "higgsfield", "google", "wan"})},
                      {"motion", shape::oneOf({"basic", "cover", "orbit"})},
                      {"seconds", shape::oneOf({10, 15})},
                      {"consent", shape::is(true)},
                      {"referenceId", shape::optional(shape::id())}});
    // Comparing the two booleans catches both mistakes at once: "cover" without a reference, and a
    // reference with "basic" or "orbit".
    if ((body["motion"] == "cover") != body.contains("referenceId"))
        throw Malformed("referenceId goes with the motion cover alone");
    if (body.contains("referenceId") &&
        world.assets.get(request.member, body["referenceId"]).mime != "video/mp4")
        throw Malformed("referenceId is no clip");
    // Checked before startJob, so a wrong still leaves no job behind.
    checkStill(world, request, body);
    Job job{request.member, kind, body["requestId"], body, 30};
    // Three seconds of waiting for each second of film: 10 gives 30 and 15 gives 45. describe
    // counts them from the submission, not from this creation.
    job.duration = std::chrono::seconds(body["seconds"].get<int>() * 3);
    return Response::json(describe(world, world.startJob(std::move(job))));
}

Response submit(World& world, const Request& request) {
    request.json(shape::Fields{});
    Job& job = world.jobs.get(request.member, kind, request.captures[0]);
    // A repeated submit keeps the first time, so it neither restarts the wait nor moves the
    // expiry.
    if (!job.notes.contains("submitted"))
        job.notes["submitted"] = world.now().count();
    return Response::json(describe(world, job));
}

const Area area([](Routes& routes) {
    routes.get("/v1/camera-films/capabilities", capabilities);
    routes.post("/v1/camera-films/jobs", create);
    routes.get("/v1/camera-films/{id}", readJob(kind, describe));
    routes.post("/v1/camera-films/{id}/submit", submit);
});

} // namespace
} // namespace sv::sandbox
