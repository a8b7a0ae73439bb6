#pragma once

#include "base/json.h"

/// The operator's art and wording for the film studio and the makeup pages.
namespace sv {

class PublishedContent;

/// The published text, trimmed and untranslated, or else the translation of `fallback`.
/// An operator may blank a "copy", but not a title or a button.
QString filmStudioText(const PublishedContent& content, const QString& id, std::string_view field,
                       const QString& fallback);

bool validFilmStudioMedia(const Json& entry, const QString& field, const QString& kind);

/// The address of the medium in `field` when it is of `kind`, "image" or "video".
QString filmStudioMedia(const PublishedContent& content, const QString& id, const QString& field,
                        const QString& fallback, const QString& kind);

/// The entry and the packaged picture of makeup slot `n`, counted from 0.
QString filmStudioSlot(int n);
QString filmStudioAsset(int n);

} // namespace sv
