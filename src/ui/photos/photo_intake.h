#pragma once

#include "base/async/task.h"
#include "base/errors.h"
#include "core/language/ko_en_text.h"
#include "platform/media_picker.h"

#include <QByteArray>

#include <optional>

namespace sv {

/// A member's photo that has passed the intake.
struct TakenPhoto {
    /// The regular file that was read, its links resolved.
    QString path;
    QByteArray bytes;
    /// "image/jpeg", "image/png" or "image/webp", from the first bytes.
    QString mime;
};

struct PhotoRule {
    /// In bytes. A larger file is refused before it is read.
    qint64 largest;
};

/// The one refusal of a photo, whatever was wrong with it, in Photo Select's words for the page's limit. A
/// page with words of its own for it says those instead.
struct PhotoRefused : InputError {
    explicit PhotoRefused(KoEnText words) : InputError(words.text()), words(std::move(words)) {}
    KoEnText words;
};

/// Photo Select's words for a photo that is refused under a limit of `largest` bytes.
KoEnText photoRefusalWords(qint64 largest);

/// Takes the photo at `path`, off the UI thread: a link leads to a regular file, its size on disk is 1 to
/// `rule.largest` bytes, its first bytes are those of a JPEG, PNG or WebP picture, and it decodes whole.
/// Throws `PhotoRefused` otherwise; nothing of a refused file is read beyond what showed it wrong.
Task<TakenPhoto> takeMemberPhoto(QString path, PhotoRule rule);

/// Asks for a photo with `pickImage` and takes it; nothing when the member cancels. What the picker throws
/// goes through as it is.
Task<std::optional<TakenPhoto>> pickMemberPhoto(Platform platform, ImageLimits limits, PhotoRule rule);

} // namespace sv
