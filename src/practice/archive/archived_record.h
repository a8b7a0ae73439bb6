#pragma once

#include "base/json.h"

namespace sv::archived {

/// What an archived record shows of one value: a trimmed text, or nothing for what is no text or looks like a
/// path, a web address, a coach id or a generated identifier.
QString text(const Json& value);
/// The first of the values that shows.
QString first(std::initializer_list<const Json*> values);
/// "created", else "createdAt", else "date" as 2026-01-05; empty when the first present one does not parse.
QString date(const Json& record);
/// Every distinct line of a record's or a review's results and analyses, in the order first seen.
QStringList results(const Json& record);
/// The reviews that the scene review filed for the record, in the order of "aiReviews".
QList<Json> reviewsOf(const Json& state, const Json& record);
/// The takes recorded for the record whose file is a text.
QList<Json> recordingsOf(const Json& state, const Json& record);

} // namespace sv::archived
