#pragma once

#include "base/json.h"

namespace sv {

/// The idol pages may write the makeup film's record only until a film was asked for under it.
inline bool makeupFilmIsOpen(const Json& record) {
    return valueAt(record, "jobId").is_null() && valueAt(record, "requestId").is_null();
}

} // namespace sv
