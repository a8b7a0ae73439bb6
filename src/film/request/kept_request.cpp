/*
 * Tracks one pending creation request in the saved state, from sending to its outcome.
 * `keepRequest` notes the request id, selection and plans; `acceptRequest` or `settleRequest`
 * files them under the job's id, and `dropRequest` removes them unfiled. While the request is
 * pending, `conflictingPendingReference` and `restorableSelection` compare its selection with the
 * plan now open. These functions only edit or read the state they are given; saving it is the
 * caller's part.
 */
#include "film/request/kept_request.h"

#include "cloud/api/cloud_failure.h"
#include "film/request/director_plan.h"
#include "film/request/selected_reference.h"

namespace sv::film {
namespace {

// The plan is taken by value, so a caller may pass a part of the same state. A value under `key`
// that is not an object is replaced.
void fileUnder(Json& state, const char* key, const QString& jobId, Json plan) {
    Json& plans = state[key];
    if (!plans.is_object())
        plans = Json::object();
    plans[jobId.toStdString()] = std::move(plan);
}

void forget(Json& state, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        state.erase(key);
}

// Returns a reference into `selection`, which must therefore outlive the result.
const Json& keptPlan(const Json& selection) {
    const Json& plan = valueAt(selection, "plan");
    return plan.is_object() ? plan : valueAt(selection, "missing");
}

} // namespace

void keepRequest(Json& state, const Json& body, const Json& selection, const Json& activePlan) {
    state[pendingRequestKey] = valueAt(body, "requestId");
    // A null selection leaves an earlier one in place; the readers below tell it apart by its
    // "requestId".
    if (!selection.is_null())
        state[pendingSelectionKey] = selection;
    // Plans of an earlier request go first, so that they cannot be filed under this request's job.
    forget(state, {"pendingTemplatePlan", "pendingDirectorPlan"});
    if (textAt(body, "task") != "video") {
        if (valueAt(activePlan, "templateEditorial").is_object())
            state["pendingTemplatePlan"] = activePlan.at("templateEditorial");
        if (valueAt(activePlan, "director").is_object())
            state["pendingDirectorPlan"] = activePlan.at("director");
    }
}

void acceptRequest(Json& state, const QString& task, const QString& jobId, const Json& activePlan) {
    // The paid request id stays on disk beside its job, so that every charge can be told apart later.
    if (!jobId.isEmpty() && valueAt(state, pendingRequestKey).is_string())
        fileUnder(state, "cloudRequestJobs", jobId, state.at(pendingRequestKey));
    // Passing through `DirectorPlan` repairs the plan before filing; one beyond repair is filed as
    // the default.
    if (!jobId.isEmpty() && task != "video" && valueAt(activePlan, "director").is_object())
        fileUnder(state, "cloudDirectorPlans", jobId,
                  DirectorPlan::fromJson(activePlan.at("director")).toJson());
    if (!jobId.isEmpty() && task == "video") {
        if (valueAt(state, "pendingTemplatePlan").is_object())
            fileUnder(state, "cloudTemplatePlans", jobId, state.at("pendingTemplatePlan"));
        forget(state, {"pendingTemplatePlan"});
    }
    // Must come last, as the filing above reads these keys. An empty job id files nothing, yet the
    // request still stops being pending.
    forget(state, {pendingRequestKey, pendingSelectionKey, "pendingDirectorPlan"});
}

// Works from the state alone, without the open plan or the task, and files the pending plans just
// as they were kept.
void settleRequest(Json& state, const QString& jobId) {
    if (valueAt(state, pendingRequestKey).is_string())
        fileUnder(state, "cloudRequestJobs", jobId, state.at(pendingRequestKey));
    if (valueAt(state, "pendingDirectorPlan").is_object())
        fileUnder(state, "cloudDirectorPlans", jobId, state.at("pendingDirectorPlan"));
    if (valueAt(state, "pendingTemplatePlan").is_object())
        fileUnder(state, "cloudTemplatePlans", jobId, state.at("pendingTemplatePlan"));
    forget(state, {"pendingTemplatePlan", pendingRequestKey, pendingSelectionKey, "pendingDirectorPlan"});
}

void dropRequest(Json& state, const QString& requestId) {
    // The type test keeps an empty `requestId` from matching a state in which nothing is pending.
    if (textAt(state, pendingRequestKey) == requestId && valueAt(state, pendingRequestKey).is_string())
        forget(state, {pendingRequestKey, pendingSelectionKey, "pendingTemplatePlan", "pendingDirectorPlan"});
}

bool isDailyLimit(const CloudFailure& failure) {
    // The service words it in Korean; the member's message may be a translation, so the service's own text
    // counts.
    const QString said = failure.serviceError.isEmpty() ? failure.message() : failure.serviceError;
    // Fixed: the service's own refusals, matched as it words them.
    return said == "오늘의 영상 제작 한도에 도달했습니다." ||
           said == "오늘의 제작 한도에 도달했습니다. 무료 제작권은 유지됩니다. 다음 한도 갱신 후 다시 시도해 "
                   "주세요.";
}

bool conflictingPendingReference(const Json& state, const Json& activePlan, const QString& memberId) {
    // A plan that names no reference and no source selection cannot conflict.
    if (!isSelectedReferencePlan(activePlan) && valueAt(activePlan, "sourceSelectionId").is_null())
        return false;
    if (!valueAt(state, pendingRequestKey).is_string())
        return false;
    const Json& selection = valueAt(state, pendingSelectionKey);
    // Doubt counts as a conflict: with request "r1" pending, a selection kept for "r2" or for
    // another member gives true.
    if (!selection.is_object() || textAt(selection, "owner") != memberId ||
        valueAt(selection, "requestId") != valueAt(state, pendingRequestKey))
        return true;
    if (!sameExplicitSourceSelection(activePlan, keptPlan(selection)))
        return true;
    return isSelectedReferencePlan(activePlan) && !sameSelectedReference(activePlan, keptPlan(selection));
}

Json restorableSelection(const Json& state, const Json& activePlan, const QString& memberId) {
    const Json& selection = valueAt(state, pendingSelectionKey);
    // Here doubt means nothing to restore: the same mismatches that count as a conflict above give
    // null.
    if (!selection.is_object() || memberId.isEmpty() || textAt(selection, "owner") != memberId ||
        !valueAt(state, pendingRequestKey).is_string() ||
        valueAt(selection, "requestId") != valueAt(state, pendingRequestKey) ||
        !sameExplicitSourceSelection(activePlan, keptPlan(selection)))
        return nullptr;
    if (isSelectedReferencePlan(activePlan) && !sameSelectedReference(activePlan, keptPlan(selection)))
        return nullptr;
    return selection;
}

void keepAnalysis(Json& state, const Json& job) {
    Json& reviews = state["aiReviews"];
    if (!reviews.is_object())
        reviews = Json::object();
    Json& entry = reviews[textAt(job, "id").toStdString()];
    if (!entry.is_object())
        entry = Json::object();
    // Only these three values are overwritten; others already in the entry stay.
    for (const char* key : {"field", "created", "analysis"})
        entry[key] = valueAt(job, key);
}

} // namespace sv::film
