#pragma once

/// The store's keys that more than one module uses. Any other is named beside its one user.
namespace sv {

/// The record of what the member chose in Photo Select: "portrait", "revision", "selected", "options",
/// "countryStyle", "notes" and "wish". Any field may be missing or of another type.
inline constexpr auto stylePreferencesKey = "stylePreferencesV1";

} // namespace sv

namespace sv {

/// The makeup film's draft: "photo", "sourceId", "camera", and "jobId" and "requestId" once a film was asked
/// for, after which others leave the record alone.
inline constexpr auto makeupFilmKey = "makeupFilmV1";

} // namespace sv
