#pragma once

#include "base/json.h"
#include "base/time/clock.h"

namespace sv::analysis {

/// Survey coaching and the scene review share one protocol: the body is kept as "unconfirmed" before it is
/// posted, a retry posts that same body under its request id, and a running job is read every 3 seconds, at
/// most 40 times after each send; each further press reads it once more.
inline constexpr Duration pollInterval = 3s;
inline constexpr int pollLimit = 40;
inline constexpr auto consentVersion = "member-media-v1";

/// "queued", "processing", "submitting" or "polling".
bool isRunning(const Json& record);
bool isUnconfirmed(const Json& record);

/// The answer that a send or a read gave, with the body that was sent kept beside it.
Json withBody(Json answer, const Json& body);

} // namespace sv::analysis
