// The finished film of a film-studio job (kind "film").
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Response output(World& world, const Request& request) {
    Job& job = world.jobs.get(request.member, "film", request.captures[0]);
    // Missing entries have defaults: a job without a status counts as not deleted, and one without
    // a task counts as a video.
    if (job.notes.value("status", "") == "deleted" || job.input.value("task", "video") == "analyze")
        throw Refusal(404, "다운로드할 영상이 없습니다.");
    if (job.phase(world.now()) != Job::Phase::done)
        throw Refusal(409, "아직 완성되지 않았습니다.");
    // The film is made at the first download and its id kept in the job, so later downloads send
    // the same asset.
    if (job.result.empty())
        job.result = world.assets.add(job.owner, "video/mp4", makeFilm(samplePicture())).id;
    return Response::bytes(world.assets.bytes(job.owner, job.result), "video/mp4");
}

const Area area([](Routes& routes) { routes.get("/v1/jobs/{id}/output", output); });

} // namespace
} // namespace sv::sandbox
