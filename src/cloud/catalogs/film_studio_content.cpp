/*
 * Chooses between published and packaged wording and art. Published values are checked first, and
 * an unsuitable one gives way to the caller's fallback.
 */
#include "cloud/catalogs/film_studio_content.h"

#include "cloud/content/numbering.h"
#include "cloud/content/published_content.h"
#include "core/language/tr.h"

namespace sv {

QString filmStudioText(const PublishedContent& content, const QString& id, std::string_view field,
                       const QString& fallback) {
    const auto published = optionalText(valueAt(content.entry(id), field));
    // A published "copy" of spaces comes back empty, while a "title" of spaces yields the
    // translated fallback.
    if (published && (field == "copy" || !published->trimmed().isEmpty()))
        return published->trimmed();
    return tr(fallback);
}

bool validFilmStudioMedia(const Json& entry, const QString& field, const QString& kind) {
    return isValidMedia(valueAt(entry, field.toStdString()), kind);
}

QString filmStudioMedia(const PublishedContent& content, const QString& id, const QString& field,
                        const QString& fallback, const QString& kind) {
    // The kind is checked on the entry first, so a video published in an image field gives
    // `fallback`.
    return validFilmStudioMedia(content.entry(id), field, kind) ? content.media(id, field, fallback)
                                                                : fallback;
}

QString filmStudioSlot(int n) {
    return "film.makeup-" + twoDigits(n + 1);
}

// Adds 1 just as `filmStudioSlot` does, so that an entry and its picture share a number.
QString filmStudioAsset(int n) {
    return "assets/images/makeup-campaign-" + twoDigits(n + 1) + ".png";
}

} // namespace sv
