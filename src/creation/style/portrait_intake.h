#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <memory>

namespace sv {

class CorvelStore;

inline constexpr qint64 largestPortrait = 6 * 1024 * 1024;

/// Copies a picked photo into the account's folder, under a name made of its content, and gives the
/// "portrait" object of a style selection. Throws `PhotoRefused` for anything but a JPEG, PNG or WebP picture
/// of at most `largestPortrait` bytes, and `FileError` when the copy cannot be written.
Task<Json> keepPortrait(std::shared_ptr<CorvelStore> store, QString pickedFile);

} // namespace sv
