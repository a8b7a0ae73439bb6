/*
 * Turns one input into JSON and drives the film job list, the director plan and the kept request
 * with it. The job and plan checks run twice, first on the parts under their keys and then on the
 * whole document, so an input without wrapping keys reaches them too. Calls whose result is
 * dropped only have to get through the input.
 */
#include "film/jobs/film_job.h"
#include "film/request/director_plan.h"
#include "film/request/kept_request.h"
#include "fuzz/fuzz.h"

namespace sv::fuzz {
namespace {

/// The service's jobs over the films that the archive keeps.
void jobs(const Json& answer, const Json& archived) {
    const Json merged = film::mergeJobs(answer, archived);
    require(merged.is_array() && std::ranges::all_of(merged, &Json::is_object), "the studio lists jobs only");
    int shown = 0;
    for (const char* group : {"active", "attention", "done"}) {
        const Json visible = film::visibleJobs(merged, group);
        require(int(visible.size()) == film::countInGroup(merged, group), "a group shows what it counts");
        shown += int(visible.size());
    }
    // The groups have to split the list: with 5 jobs, counts of 2, 1 and 1 mean that one is in no
    // group, and a sum of 6 that one is in two.
    require(shown == int(film::visibleJobs(merged, "all").size()), "every job is in one group");
    for (const Json& job : film::filmJobs(merged)) {
        film::photoStopped(job);
        film::offersResume(job);
        film::hasFilm(job);
        film::statusLabel(textAt(job, "status"));
    }
}

void directorPlan(const Json& stored) {
    const film::DirectorPlan plan = film::DirectorPlan::fromJson(stored);
    require(readOrRefused([&] { plan.validate(); }), "a plan as read is one that can be sent");
    // Compared with the plan as read, not with `stored`, which may hold values that reading drops
    // or corrects.
    require(film::DirectorPlan::fromJson(plan.toJson()).toJson() == plan.toJson(),
            "a plan that is written back reads the same");
}

/// The kept request in the account's state, as the studio reads it back and files it.
void keptRequest(Json state, const Json& activePlan, const Json& job) {
    if (!state.is_object())
        return;
    film::conflictingPendingReference(state, activePlan, "mina");
    const Json selection = film::restorableSelection(state, activePlan, "mina");
    require(selection.is_null() || textAt(selection, "owner") == "mina",
            "only the member's film is restored");
    // Copied before settleRequest, since the check below compares the id pending at this point
    // with the one then filed under the job.
    const Json requestId = valueAt(state, film::pendingRequestKey);
    film::settleRequest(state, textAt(job, "id"));
    film::keepAnalysis(state, job);
    if (requestId.is_string() && !textAt(job, "id").isEmpty())
        require(valueAt(objectAt(state, "cloudRequestJobs"), textAt(job, "id").toStdString()) == requestId,
                "a paid request id stays beside its job");
    film::acceptRequest(state, textAt(job, "task"), textAt(job, "id"), activePlan);
}

} // namespace

/// The input is the service's list of jobs, or the account's state with "archive", "plan" and "job".
void feed(QByteArrayView input) {
    const Json document = jsonOf(input);
    jobs(valueAt(document, "jobs"), valueAt(document, "archive"));
    jobs(document, document);
    directorPlan(valueAt(valueAt(document, "plan"), "director"));
    directorPlan(document);
    keptRequest(document, valueAt(document, "plan"), valueAt(document, "job"));
}

} // namespace sv::fuzz
