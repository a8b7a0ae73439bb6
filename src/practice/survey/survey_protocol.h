#pragma once

#include "base/json.h"

#include <optional>

namespace sv {

/// Store keys: the survey coaching jobs by member and request key, and every AI review by job id.
inline constexpr auto surveyCoachingKeyName = "surveyCoaching";
inline constexpr auto aiReviewsKey = "aiReviews";

/// Names one request: the survey's field, coach and answers, the answer language, the learner context and
/// the profile version, as JSON text. Any change of these makes a new job.
QString surveyCoachingKey(const Json& survey, const QString& language);
/// The six keys of a creation context that advice depends on, each null when missing.
Json creationAdviceContext(const Json& value);
/// The stored job of a request, also one stored while keys still held the whole creation context.
std::optional<Json> findSurveyCoachingRecord(const Json& records, const QString& memberId, const Json& survey,
                                             const QString& language);

/// "coach", else "coachId".
Json surveyCoachId(const Json& survey);
/// The analysis job's body; `survey` already holds its "learnerContext".
Json surveyCoachingBody(const QString& requestId, const Json& survey, const QString& language);
/// What "aiReviews" keeps of a survey's analysis.
Json surveyReviewEntry(const Json& record, const Json& survey, const QString& language);

} // namespace sv
