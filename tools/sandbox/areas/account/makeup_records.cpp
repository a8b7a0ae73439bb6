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

// A project of the makeup studio tells its progress as a rising revision, and once finished its film.
void addStudioProgress(World& world, const Job& job, Json& record) {
    // The input must hold a "sourceId" here, as recordOf() tests only for "briefId".
    const std::string source = job.input["sourceId"];
    const bool finished = job.phase(world.now()) == Job::Phase::done;
    // Whole steps of four seconds: a job begun 10 seconds ago has made 2, which gives revision 3.
    const auto elapsed = (world.now() - job.started) / std::chrono::seconds(4);
    record["status"] = finished ? "finished" : "running";
    record["revision"] = finished ? 100 : 1 + elapsed;
    record["sourceId"] = source;
    if (finished) {
        // The same job fetched again, because the parameter is const and filmOf() is handed a
        // mutable one.
        Job& made = world.jobs.get(job.owner, job.kind, job.id);
        record["master"] = world.filmOf(made, source);
    }
}

// A project of the quick studio moves its operations on with the sandbox's time first.
Json recordOf(World& world, Job& job) {
    const bool quick = isQuickProject(job);
    if (quick)
        advanceProject(world, job);
    // Built after advanceProject(), so that the state and the notes read below are those of the
    // present time.
    Json record{{"id", job.id}, {"state", stateOf(world, job)}, {"created", isoTime(job.started)}};
    if (job.input.contains("look"))
        record["look"] = job.input["look"];
    // Notes replace fields of the same name set above, even "state". What addStudioProgress()
    // writes comes later and so wins over the notes.
    record.update(job.notes.value("project", Json::object()));
    if (!quick && job.input.contains("briefId"))
        addStudioProgress(world, job, record);
    return record;
}

Response readProject(World& world, const Request& request) {
    return Response::json(
        recordOf(world, world.jobs.get(request.member, "beauty-project", request.captures[0])));
}

// Makes the handler for one kind of job. Key and kind are copied into it, since it is called long
// after this function has returned.
Handler listOf(std::string key, std::string kind) {
    return [key, kind](World& world, const Request& request) {
        Json newestFirst = Json::array();
        // Each record goes in front of those before it, which reverses the order of of(): jobs a,
        // b, c are listed as c, b, a. The records are made in the order of of(), so quick projects
        // advance in that order too.
        for (Job* job : world.jobs.of(request.member, kind))
            newestFirst.insert(newestFirst.begin(), recordOf(world, *job));
        return Response::json({{key, newestFirst}});
    };
}

// The profile holds bare ids and the answer wraps each in an object: ["a", "b"] becomes [{"id":
// "a"}, {"id": "b"}]. A profile without the field gives an empty list.
Response listConsents(World& world, const Request& request) {
    Json consents = Json::array();
    for (const Json& id : world.members.get(request.member).profile.value("learningConsents", Json::array()))
        consents.push_back({{"id", id}});
    return Response::json({{"consents", consents}});
}

Response withdraw(World& world, const Request& request) {
    request.json(shape::Fields{});
    Json& profile = world.members.get(request.member).profile;
    // A copy, so the profile changes only with the assignment below, and a refusal leaves it as it
    // was. All entries equal to the id go at once, so withdrawing it a second time gives 404.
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
