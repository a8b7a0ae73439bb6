// Turns the result of an earlier taste job (kind "taste") back into an asset, from the member's own copy.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Refusal refusal(int status, const char* code) {
    return Refusal(Response::json({{"error", "결과를 복구할 수 없습니다."}, {"code", code}}, status));
}

// An unknown request id and a job whose result is still empty get the same refusal, so both
// callers below may rely on a result that names an asset.
Job& finishedJob(World& world, const Request& request) {
    Job* job = world.jobs.findByRequest(request.member, "taste", request.captures[0]);
    if (!job || job->result.empty())
        throw refusal(404, "TASTE_RESULT_NOT_FOUND");
    return *job;
}

Json manifestOf(World& world, const Job& job) {
    const Asset& result = world.assets.get(job.owner, job.result);
    Json manifest{{"cacheRecoveryVersion", 1},
                  {"originalResultAssetId", result.id},
                  {"digest", result.sha256},
                  {"mime", result.mime}};
    // The recovered id appears only after a successful `restore`; until then the manifest
    // describes the original result alone.
    if (job.notes.contains("recovered"))
        manifest["recoveredSourceAssetId"] = job.notes["recovered"];
    return manifest;
}

Response manifest(World& world, const Request& request) {
    return Response::json(manifestOf(world, finishedJob(world, request)));
}

Response restore(World& world, const Request& request) {
    shape::is("image/jpeg").check(request.mime(), "the content type");
    Job& job = finishedJob(world, request);
    // The digest is taken over the raw body, so only a byte-for-byte copy passes; the same picture
    // encoded again is refused with 409.
    if (sha256Hex(request.body) != world.assets.get(job.owner, job.result).sha256)
        throw refusal(409, "TASTE_RESULT_MISMATCH");
    // The new asset is noted on the job, so a repeated upload answers with the id of the first
    // recovery and adds no second asset.
    if (!job.notes.contains("recovered"))
        job.notes["recovered"] = world.assets.add(job.owner, "image/jpeg", request.body).id;
    return Response::json(manifestOf(world, job), 201);
}

const Area area([](Routes& routes) {
    routes.get("/v1/taste/jobs/request/{id}/result-manifest", manifest);
    routes.post("/v1/taste/jobs/request/{id}/restore-result", restore);
});

} // namespace
} // namespace sv::sandbox
