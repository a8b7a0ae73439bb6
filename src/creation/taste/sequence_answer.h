#pragma once

#include "base/json.h"

namespace sv {

/// The model of every image of the debut sequence.
inline constexpr auto sequenceModel = "gpt-image-2.6-flare";
inline constexpr int sequenceLength = 8;

/// Throws `StateError` with the member's message for the first rule that `answer` breaks as the answer for
/// the image that `record` requests now (its "id" and "submitted").
void checkSequenceAnswer(const Json& record, const Json& answer);

} // namespace sv
