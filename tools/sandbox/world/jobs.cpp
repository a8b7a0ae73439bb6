/*
 * Keeps the jobs of all members in one list and works out their progress from the clock instead of
 * storing it. Tests of failure are prepared per kind with `failNext`, `answerNextWith` and
 * `hideNext`; `add` moves what was prepared into the job and forgets it, so it affects one job.
 * `save` writes the jobs alone, so preparations not yet used don't outlast a restart.
 */
#include "sandbox/world/jobs.h"

#include "sandbox/server/exchange.h"
#include "sandbox/world/stored.h"

namespace sv::sandbox {

SV_SANDBOX_STORED(Job, owner, kind, requestId, input, points, duration, id, started, fails, result, notes)

Job::Phase Job::phase(Millis now) const {
    // With a duration of 5 s, a job is queued for the first second, running until 5 s and finished
    // from then on. A zero duration is finished at once.
    const Millis elapsed = now - started;
    if (elapsed >= duration)
        return fails ? Phase::failed : Phase::done;
    return elapsed < duration / 5 ? Phase::queued : Phase::running;
}

std::string Job::givenAsset() const {
    return notes.is_object() && notes.contains("givenAsset") ? notes["givenAsset"].get<std::string>() : "";
}

bool Job::isHidden(Millis now) const {
    return notes.is_object() && notes.contains("hiddenFor") &&
           now - started < Millis(notes["hiddenFor"].get<std::int64_t>());
}

Job& Jobs::add(Job job) {
    job.id = randomId();
    // The erase stands on the left so that the mark is used up even when the job was already set
    // to fail.
    job.fails = failing_.erase(job.kind) > 0 || job.fails;
    if (const auto given = given_.find(job.kind); given != given_.end()) {
        job.notes["givenAsset"] = given->second;
        given_.erase(given);
    }
    if (const auto hidden = hidden_.find(job.kind); hidden != hidden_.end()) {
        // Stored as a plain count in the notes, so it is saved with the job and `isHidden` can
        // compare it with the time since the start.
        job.notes["hiddenFor"] = hidden->second.count();
        hidden_.erase(hidden);
    }
    return jobs_.emplace_back(std::move(job));
}

Job* Jobs::findByRequest(const std::string& owner, const std::string& kind, const std::string& requestId) {
    for (Job* job : of(owner, kind)) {
        if (job->requestId == requestId)
            return job;
    }
    return nullptr;
}

// Accepts either id, so a client that knows just its own request id can still find the job.
Job& Jobs::get(const std::string& owner, const std::string& kind, const std::string& id) {
    for (Job* job : of(owner, kind)) {
        if (job->id == id || job->requestId == id)
            return *job;
    }
    throw Refusal(404, "작업을 찾을 수 없습니다.");
}

std::vector<Job*> Jobs::of(const std::string& owner, const std::string& kind) {
    std::vector<Job*> found;
    for (Job& job : jobs_) {
        if (job.owner == owner && job.kind == kind)
            found.push_back(&job);
    }
    return found;
}

// Matches by address, so `job` must be the reference held in this list; a copy removes nothing.
void Jobs::remove(const Job& job) {
    jobs_.remove_if([&](const Job& other) { return &other == &job; });
}

Json Jobs::save() const {
    return jobs_;
}

void Jobs::load(const Json& saved) {
    saved.get_to(jobs_);
}

} // namespace sv::sandbox
