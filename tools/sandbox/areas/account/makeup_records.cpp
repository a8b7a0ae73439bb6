// The lists of a member's makeup work, and the consents to learn from it (the profile's "learningConsents").
#include "sandbox/area.h"
#include "sandbox/world/projects.h"

namespace sv::sandbox {
namespace {

const char* stateOf(World& world, const Job& job) {
    switch (job.phase(world.now())) {
    case Job::Phase::done:
        return "completed";
    case Job::Phase::failed:
        return "failed";
    default:
        return "running";
    }
}

Json recordOf(World& world, Job& job) {
    if (job.kind == "beauty-project")
        advanceProject(world, job);
    Json record{{"id", job.id}, {"state", stateOf(world, job)}, {"created", isoTime(job.started)}};
    if (job.input.contains("look"))
        record["look"] = job.input["look"];
    record.update(job.notes.value("project", Json::object()));
    return record;
}

Response readProject(World& world, const Request& request) {
    return Response::json(
        recordOf(world, world.jobs.get(request.member, "beauty-project", request.captures[0])));
}

Handler listOf(std::string key, std::string kind) {
    return [key, kind](World& world, const Request& request) {
        Json newestFirst = Json::array();
        for (Job* job : world.jobs.of(request.member, kind))
            newestFirst.insert(newestFirst.begin(), recordOf(world, *job));
        return Response::json({{key, newestFirst}});
    };
}

Response listConsents(World& world, const Request& request) {
    Json consents = Json::array();
    for (const Json& id : world.members.get(request.member).profile.value("learningConsents", Json::array()))
        consents.push_back({{"id", id}});
    return Response::json({{"consents", consents}});
}

Response withdraw(World& world, const Request& request) {
    request.json(shape::Fields{});
    Json& profile = world.members.get(request.member).profile;
    auto ids = profile.value("learningConsents", std::vector<std::string>());
    if (std::erase(ids, request.captures[0]) == 0)
        throw Refusal(404, "동의 기록을 찾을 수 없습니다.");
    profile["learningConsents"] = ids;
    return Response::json({{"withdrawn", true}});
}

const Area area([](Routes& routes) {
    routes.get("/v1/beauty/projects", listOf("projects", "beauty-project"));
    routes.get("/v1/beauty/projects/{id}", readProject);
    routes.get("/v1/beauty/makeup-film/jobs", listOf("jobs", "makeup-film"));
    routes.get("/v1/beauty/consents", listConsents);
    routes.post("/v1/beauty/consents/{id}/withdraw", withdraw);
});

} // namespace
} // namespace sv::sandbox
