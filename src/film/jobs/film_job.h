#pragma once

#include "base/json.h"

/// The service's jobs as the film studio reads them: each a JSON object with "id", "task", "status" and more,
/// kept whole so that what the studio does not read survives.
namespace sv::film {

/// "queued", "processing", "submitting" and "polling": the service is still working on the job.
bool isActiveStatus(const QString& status);
/// "done", "active" or "attention".
QString jobGroup(const Json& job);
/// The job failed on the photo itself ("사진 분석…"); asking again will not help.
bool photoStopped(const Json& job);
/// The member's words for a status; an unknown status as it is.
QString statusLabel(const QString& status);
/// The studio may ask the service to look at the job again: a film whose state is unclear.
bool offersResume(const Json& job);
/// A finished film that can be downloaded.
bool hasFilm(const Json& job);

/// The archive's films first, each replaced in place by the service's copy, then the service's other jobs.
/// A film the service no longer keeps stays as archived, marked with its "serverStatus".
Json mergeJobs(const Json& first, const Json& archived);

/// The video jobs, newest "created" first.
Json filmJobs(const Json& jobs);
/// The jobs of one group ("all" for every job), active first, then attention, then done; newest first within.
Json visibleJobs(const Json& jobs, const QString& filter);
/// The jobs of one group, or all for "all".
int countInGroup(const Json& jobs, const QString& group);

} // namespace sv::film
