// The job that restyles a member's photo, and the approval of its result.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

constexpr auto kind = "makeover";

// Shared by start and the reading route, so both give the same answer. The state stays
// "generating" until the phase is failed or done, and assetId appears in the done phase alone.
Response describe(World& world, Job& job) {
    Json answer = {{"id", job.requestId}, {"state", "generating"}, {"originalId", job.input["originalId"]}};
    const Job::Phase phase = job.phase(world.now());
    if (phase == Job::Phase::failed)
        answer["state"] = "attention";
    if (phase == Job::Phase::done) {
        answer["state"] = "completed";
        answer["assetId"] = world.pictureOf(job, job.input["originalId"]);
    }
    return Response::json(answer);
}

Response start(World& world, const Request& request) {
    const Json body = request.json({{"requestId", shape::id()},
                                    {"originalId", shape::id()},
                                    {"styleId", shape::optional(shape::id())},
                                    {"consent", shape::is(true)}});
    // The style may be absent and is then skipped. Both uploads are looked up for the asking
    // member before startJob, so a film sent as originalId ends the request without a job.
    for (const char* upload : {"originalId", "styleId"}) {
        if (body.contains(upload) &&
            !world.assets.get(request.member, body[upload]).mime.starts_with("image/"))
            throw Malformed(std::string(upload) + " is no picture");
    }
    return describe(world, world.startJob({request.member, kind, body["requestId"], body}));
}

Response approve(World& world, const Request& request) {
    request.json(shape::Fields{});
    Job& job = world.jobs.get(request.member, kind, request.captures[0]);
    // A failed job is refused here just like one that is still running, since neither is in the
    // done phase.
    if (job.phase(world.now()) != Job::Phase::done)
        throw Refusal(409, "완성된 이미지만 사용할 수 있습니다.");
    // The flag is kept with the job; approving again sets the same value.
    job.notes["approved"] = true;
    return Response::json({{"approved", true}, {"assetId", world.pictureOf(job, job.input["originalId"])}});
}

const Area area([](Routes& routes) {
    routes.post("/v1/identity-makeovers/jobs", start);
    routes.get("/v1/identity-makeovers/{id}", readJob(kind, describe));
    routes.post("/v1/identity-makeovers/{id}/approve", approve);
});

} // namespace
} // namespace sv::sandbox
