#pragma once

#include "base/json.h"
#include "core/language/ko_en_text.h"

namespace sv {

/// What the answer of "/v1/coaching/status" says of one coach of a field: ready, being prepared, or not
/// connected. A coach counts when the staff or the published roster lists it under that field.
KoEnText coachingConnectionMessage(const Json& status, const QString& field, const QString& coachId);

} // namespace sv
