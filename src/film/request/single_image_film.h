#pragma once

#include "base/json.h"

namespace sv::film {

/// The options of a film made from one still: {"filmInputMode", "filmMode", "seconds", "prompt"}. Throws
/// `ArgumentError` for a length other than 5, 8, 10 or 12, a mode other than "director" or "prompt", or a
/// trimmed description over 500 characters (or empty in prompt mode).
Json singleImageFilmRequest(const QString& filmMode, const QString& prompt, int seconds);

/// The estimated provider cost line for a length.
QString singleImageFilmCostLine(int seconds);

} // namespace sv::film
