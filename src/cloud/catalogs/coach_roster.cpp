/*
 * Serves coach profiles from a packaged table that is parsed once, on first use. Rows are found by
 * id or by field, and each is copied into the current language before it leaves, so the shared
 * table stays unchanged.
 */
#include "cloud/catalogs/coach_roster.h"

#include "base/files.h"
#include "cloud/content/published_content.h"
#include "core/language/tr.h"

namespace sv {
namespace {

const Json& roster() {
    static const Json rows = parseJson(readFile(":/catalogs/coach_roster.json")).value();
    return rows;
}

Json localized(const Json& row) {
    const bool korean = languageCode() == u"ko";
    Json profile = row;
    if (!korean)
        profile.update(objectAt(objectAt(row, "locales"), "en"));
    // Set after the merge, so that the name comes from the row's own name keys even if the English
    // texts hold a "name".
    profile["name"] = valueAt(row, korean ? "nameKo" : "nameEn");
    return profile;
}

} // namespace

std::optional<Json> r64CoachProfile(const QString& id) {
    for (const Json& row : roster()) {
        if (textAt(row, "id") == id)
            return localized(row);
    }
    return std::nullopt;
}

QList<Json> r64PublicCoaches(const PublishedContent& content, const QString& field) {
    QStringList portraits;
    QHash<QString, const Json*> rows;
    for (const Json& row : roster()) {
        if (textAt(row, "field") == field) {
            portraits << textAt(row, "image");
            // Ordering works on portrait paths, so the path is the key back to the row. It must be
            // unique within a field: a second coach with the same image would replace the first.
            rows.insert(portraits.last(), &row);
        }
    }
    QList<Json> profiles;
    for (const QString& portrait : content.orderedAssets(portraits))
        profiles.append(localized(*rows.value(portrait)));
    return profiles;
}

} // namespace sv
