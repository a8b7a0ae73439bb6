#pragma once

#include "base/json.h"

namespace sv {

/// The member's picked concept images: the pending entry's "references" when it has them, else the saved
/// style selection's. Only objects whose "id" and "imageRef" are texts, the first of each id, as copies.
Json conceptReferences(const Json& state, const Json& pendingEntry = nullptr);

} // namespace sv
