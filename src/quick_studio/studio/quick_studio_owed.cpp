// Results that a project still owes the member: none is left half fetched, also by a page that was closed or
// killed while they came down, and no new paid step is offered while one of the shown project's is on its
// way.
#include "cloud/api/beauty_api.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/owed_results.h"
#include "core/store/corvel_store.h"
#include "quick_studio/engine/quick_project.h"
#include "quick_studio/studio/quick_studio_model.h"

namespace sv {

bool QuickStudioModel::keepingResults() const {
    return std::ranges::any_of(quick::assetIdsOf(snapshot_),
                               [this](const QString& id) { return owed_.isOwed(id); });
}

QString QuickStudioModel::earlierResults() const {
    if (!sameUser())
        return {};
    const auto listed = owedJobs(store(), owedKey);
    return earlierResultsText(std::ranges::count_if(listed, [this](const auto& job) {
        return projectId_ != job.first && textAt(snapshot_, "id") != job.first;
    }));
}

Task<> QuickStudioModel::keepOwedProjects() {
    // The page shows first; then what is due of the list is asked for: a project that the service has not
    // known for a day, once a day. One still at work when the page opens is read again at the poll's pace
    // while the page is open, so that its picture comes without another opening.
    co_await nextTurn();
    for (bool working = sameUser(); working;) {
        working = false;
        for (const auto& [id, record] : owedJobsDue(store(), owedKey, clock())) {
            // The followed project is fetched by its own answers.
            if (!sameUser() || projectId_ == id || textAt(snapshot_, "id") == id)
                continue;
            bool refused = false;
            bool unknown = false;
            try {
                const Json project = co_await api()->request("projects/" + id);
                if (!sameUser())
                    continue;
                co_await noteOwedJobRead(sharedStore(), owedKey, id, false, clock());
                if (!sameUser() || !quick::isCompleteSnapshot(project))
                    continue;
                const Fetched fetched = co_await fetchResults(project, {}, true);
                if (!sameUser())
                    co_return;
                if (repository_ && fetched.files.contains(textAt(project, "sourceId")))
                    co_await archive(project, fetched.files);
                if (sameUser())
                    co_await settleIfKept(project, fetched.files);
                working = working || quick::activeOperation(quick::operationsOf(project)).has_value();
            } catch (const Cancelled&) {
                throw;
            } catch (const std::exception& failure) {
                // Still owed: the next opening asks again.
                refused = classifyFailure(failure) == FailureCase::Refused;
                unknown = classifyFailure(failure) == FailureCase::Unknown;
            }
            if (unknown && sameUser())
                co_await noteOwedJobRead(sharedStore(), owedKey, id, true, clock());
            // A project that the service refuses for good owes nothing that can be fetched.
            if (refused && sameUser())
                co_await settleOwedJob(sharedStore(), owedKey, id);
            if (refused && sameUser())
                emit changed();
        }
        if (sameUser())
            emit owedListRead();
        if (working && (!sameUser() || !co_await delay(pollInterval)))
            co_return;
    }
}

} // namespace sv
