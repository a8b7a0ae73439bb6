#pragma once

#include "base/json.h"

namespace sv {
struct CloudFailure;
}

/// The account's record of a request that has been built and may or may not have reached the service. It is
/// written before the request is sent, so that sending it again carries the same request id, and it goes once
/// the service has answered for it. Each function is one change of the store's state.
namespace sv::film {

inline constexpr auto pendingRequestKey = "cloudPendingRequest";
inline constexpr auto pendingSelectionKey = "cloudPendingSelection";

/// Before the first send. `selection` is the kept material of a film, or null.
void keepRequest(Json& state, const Json& body, const Json& selection, const Json& activePlan);
/// The service has accepted the request as the job `jobId` (which may be empty). The request id moves to
/// "cloudRequestJobs", job id → request id, which only grows.
void acceptRequest(Json& state, const QString& task, const QString& jobId, const Json& activePlan);
/// A refresh has found the job `jobId` made from the kept request.
void settleRequest(Json& state, const QString& jobId);
/// The service refused the request for today's limit; nothing of it is kept.
void dropRequest(Json& state, const QString& requestId);

/// The refusal for the daily limit, told by the service's own words in whatever language the member reads.
bool isDailyLimit(const CloudFailure& failure);

/// The kept request belongs to another source or reference than the plan.
bool conflictingPendingReference(const Json& state, const Json& activePlan, const QString& memberId);
/// The kept film's selection when it may be restored for this plan and member, else null.
Json restorableSelection(const Json& state, const Json& activePlan, const QString& memberId);

/// Files an analysis under its job's id in "aiReviews", keeping whatever else an entry there holds.
void keepAnalysis(Json& state, const Json& job);

} // namespace sv::film
