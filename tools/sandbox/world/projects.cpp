/*
 * Builds and advances quick projects, which are "beauty-project" jobs with their record under
 * `notes["project"]`. Each operation in the record may name, by its request id, a second job of
 * kind `operationKind` that does the work. `advanceProject` copies that job's phase into the
 * operation's state, from "queued" through "polling" to "review" or "failed", and fetches the
 * result when the job is done.
 */
#include "sandbox/world/projects.h"

#include "sandbox/media/picture.h"

namespace sv::sandbox {

QuickProject addQuickProject(World& world, const std::string& owner, const std::string& kind,
                             const std::string& headline, std::string photo) {
    if (photo.empty())
        photo = samplePicture({180, 320});
    const std::string sourceId = world.assets.add(owner, probePicture(photo).mime, photo).id;
    // The zero duration makes the job finished from its start, in keeping with an operation
    // written straight into "review".
    Job& job = world.startJob(
        {.owner = owner, .kind = "beauty-project", .requestId = sourceId, .points = 0, .duration = {}});
    const std::string assetId =
        kind == "candidate" ? world.pictureOf(job, sourceId) : world.filmOf(job, sourceId);

    const std::string operationId = assetId.substr(0, 24);
    Json operation{{"id", operationId},
                   {"kind", kind},
                   {"state", "review"},
                   {"assetId", assetId},
                   {"created", isoTime(job.started)}};
    // Written only when there is a headline, so that "direction" is otherwise absent instead of
    // empty.
    if (!headline.empty())
        operation["direction"]["headline"] = headline;
    Json& project = job.notes["project"];
    project["sourceId"] = sourceId;
    project["policy"]["brief"]["mode"] = "quick";
    project["operations"][operationId] = operation;
    return {job.id, operationId, sourceId, assetId};
}

// The "operations" key is the mark. Projects from `addCompositionProject` are written without it.
bool isQuickProject(const Job& project) {
    return project.kind == "beauty-project" &&
           project.notes.value("project", Json::object()).contains("operations");
}

// Gives a record without a revision its first one, so `advanceProject` has a number to raise.
Json& projectOf(Job& project) {
    Json& record = project.notes["project"];
    if (!record.contains("revision"))
        record["revision"] = 1;
    return record;
}

// Meant for quick projects: reading `record["operations"]` adds the key where it is missing, and
// `isQuickProject` goes by that key.
void advanceProject(World& world, Job& project) {
    Json& record = projectOf(project);
    bool moved = false;
    for (auto& [id, operation] : record["operations"].items()) {
        const std::string state = operation.value("state", "");
        // Settled operations are left alone, so a result is made once. Those without a request id
        // have no job to follow.
        if ((state != "queued" && state != "polling") || !operation.contains("requestId"))
            continue;
        Job* job = world.jobs.findByRequest(project.owner, operationKind, operation["requestId"]);
        if (!job)
            continue;
        // Starts from the present state, so an operation that is already polling doesn't fall back
        // while its job is queued.
        std::string next = state;
        switch (job->phase(world.now())) {
        case Job::Phase::queued:
            break;
        case Job::Phase::running:
            next = "polling";
            operation["phase"] = operation["kind"] == "candidate" ? "image" : operation["kind"];
            break;
        case Job::Phase::failed:
            next = "failed";
            operation["message"] = "제작을 마치지 못했습니다. 사진과 선택은 그대로 남아 있어요.";
            operation["errorCode"] = "SANDBOX_FAILED";
            operation["providerStatus"] = 500;
            break;
        // An operation can come here straight from "queued" if no call fell within the running
        // phase. Pictures are made from the source photo, and other kinds from the selected
        // picture, or from the source when none is selected.
        case Job::Phase::done: {
            next = "review";
            const std::string source = record["sourceId"];
            const std::string selected = record.value("selected", source);
            operation["assetId"] = operation["kind"] == "candidate" ? world.pictureOf(*job, source)
                                                                    : world.filmOf(*job, selected);
            operation["phase"] = "saving";
            break;
        }
        }
        if (next != state) {
            operation["state"] = next;
            moved = true;
        }
    }
    // Operations that move in the same call raise the revision once: two finishing together take
    // it from 1 to 2.
    if (moved)
        record["revision"] = record["revision"].get<int>() + 1;
}

} // namespace sv::sandbox
