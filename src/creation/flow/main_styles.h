#pragma once

#include "base/json.h"

#include <optional>

namespace sv {

class PublishedContent;

/// One of the three main film templates, the only styles a creation draft can hold. Its title and media
/// follow the published entry "template." + id, with packaged fallbacks.
struct MainStyle {
    QString id;
    QString fallbackTitle;
    QString originalPoster;
    QString originalPreview;

    QString title(const PublishedContent& content) const;
    QString preview(const PublishedContent& content) const;
    /// Empty when a published clip replaces the packaged one but no published poster goes with it.
    QString poster(const PublishedContent& content) const;
    /// The film plan that the film studio is handed, before the caller adds its own keys.
    Json plan(const PublishedContent& content, const QString& keywords) const;
};

/// cover-star, my-arrival, metal-icon.
const std::array<MainStyle, 3>& mainStyles();
std::optional<MainStyle> mainStyle(const QString& id);

} // namespace sv
