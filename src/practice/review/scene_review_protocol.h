#pragma once

#include "base/json.h"

#include <functional>
#include <optional>

namespace sv {

inline constexpr auto sceneReviewsKey = "sceneReviews";
/// The largest take that is sent: 12 MiB, some 16 MiB as Base64.
inline constexpr qint64 largestTake = 12'582'912;

/// "coachId", else "coach".
Json sessionCoachId(const Json& session);
/// The analysis job's body for one take; `source` is {"mime", "data"}.
Json sceneReviewBody(const QString& requestId, const Json& session, const Json& take, const QString& language,
                     const Json& learnerContext, Json source);
/// "video/quicktime" for a ".mov" file in any case, else "video/mp4".
QString takeMime(const QString& fileName);
/// The entry "aiReviews" keeps of a succeeded review, under its job id.
Json sceneReviewEntry(const Json& record, const Json& session, const Json& take, const QString& language);
/// The store change that files `record` under "sceneReviews" at `key`, and a non-null `entry` under
/// "aiReviews". A pending record holds the take's video, some 16 MiB: the change moves it into the state, so
/// it is applied once, and copies nothing else that the state holds. A record without a "body" that has not
/// succeeded, the service's answer to a send or a read, keeps the body already filed there.
std::function<void(Json& state)> fileSceneReview(std::string key, Json record, Json entry);
/// The newest filed review of the take's video.
std::optional<Json> filedTakeReview(const Json& reviews, const Json& session, const Json& take);
/// A review that the service made from the video itself, with a production prompt.
bool isMediaReview(const Json& analysis);
/// The direction that the film studio gets: the prompt, then the sentence that keeps the member's face.
QString productionDirection(const Json& analysis);

} // namespace sv
