#pragma once

#include "base/json.h"

namespace sv {

/// The recommendations that name one of our own recommendable film templates and give a reason: each
/// {"templateId", "reason" as sent}, the first of a template only, at most three.
Json verifiedStyleRecommendations(const Json& value);

} // namespace sv
