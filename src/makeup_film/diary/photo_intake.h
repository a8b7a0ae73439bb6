#pragma once

#include "base/async/task.h"

#include <QByteArray>
#include <QString>

namespace sv {

class CorvelStore;

inline constexpr qint64 largestMakeupPhoto = 20'971'520;

/// The extension of a photo by its first bytes ("png", "jpg" or "webp"), or empty.
QString makeupPhotoExtension(QByteArrayView bytes);

/// Keeps a private copy of a picked photo in the account folder, named "makeup-input-" + the SHA-256 of its
/// bytes + its extension, so that the makeup screens outlive the picked file. The same bytes give the same
/// file, written once: ".partial", flushed, renamed, then read back and compared. Fails with `PhotoRefused`
/// (0 bytes or over 20 MiB, no JPEG, PNG or WebP, or a picture that does not decode whole) before anything
/// is written.
Task<QString> retainMakeupPhoto(QString file, std::shared_ptr<CorvelStore> store);

} // namespace sv
