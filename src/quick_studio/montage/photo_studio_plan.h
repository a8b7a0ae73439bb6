#pragma once

#include "base/json.h"

#include <QStringList>

namespace sv {

/// What the photo montage makes of one to five photos: a 15-second clip's order, texts, style and music.
struct PhotoStudioPlan {
    QStringList images;
    QString title;
    QString caption;
    /// "clean", "editorial" or "neon".
    QString style;
    std::optional<QString> audio;

    /// Throws `FormatError` with a message for the member.
    void validate() const;
    Json payload() const;
    /// Two plans are the same clip exactly when these are equal.
    QString fingerprint() const { return QString::fromUtf8(encodeJson(payload())); }
};

/// The montage's fixed direction: the film studio's default director plan, checked, in its stored form.
Json montageDirection();

/// `summary` as a caption of at most 180 UTF-16 units, cut between whole characters and ended with "…".
QString captionFrom(const QString& summary);

} // namespace sv
