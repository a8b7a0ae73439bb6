/*
 * Decides in start whether the page shows one field's coaches or an embedded TasteSurveyHubRoute
 * screen instead. The preferences and the link to PublishedContent are set up only in the first
 * case. Rows are not stored: coaches and openCoach each read the roster afresh.
 */
#include "practice/pages/coach_page_model.h"

#include "cloud/catalogs/coach_roster.h"
#include "cloud/content/published_content.h"
#include "cloud/training.h"
#include "routes/coach_routes.h"
#include "routes/creation_routes.h"

namespace sv {
namespace {

struct FieldArt {
    const char* label;
    const char* picture;
};

// A field needs an entry here besides being available for training; otherwise start replaces the
// page.
std::optional<FieldArt> artOf(const QString& field) {
    if (field == u"dance")
        return FieldArt{"DANCE", "assets/images/category-dance-ravo-d02.png"};
    if (field == u"acting")
        return FieldArt{"ACTING", "assets/images/category-acting.png"};
    return std::nullopt;
}

// A key whose value is not a string is left out of the row instead of being set empty.
QVariantMap rowOf(const Json& profile) {
    QVariantMap row;
    for (const char* key : {"id", "image", "name", "part", "motto", "intro"})
        if (valueAt(profile, key).is_string())
            row[key] = textAt(profile, key);
    return row;
}

} // namespace

void CoachPageModel::start() {
    if (!trainingAvailable(field_) || !artOf(field_)) {
        replacement_ = embed(TasteSurveyHubRoute{});
        return;
    }
    preferences_ = embed(CoachPreferencesRoute{.field = field_});
    follow(service<PublishedContent>(), &PublishedContent::changed);
}

QString CoachPageModel::label() const {
    const auto art = artOf(field_);
    return art ? QString(art->label) : QString();
}

QString CoachPageModel::picture() const {
    const auto art = artOf(field_);
    return art ? QString(art->picture) : QString();
}

QVariantList CoachPageModel::coaches() const {
    QVariantList rows;
    if (replacement_)
        return rows;
    for (const Json& profile : r64PublicCoaches(service<PublishedContent>(), field_))
        rows << rowOf(profile);
    return rows;
}

// The row carries only some keys, so the full profile is looked up again for the route. An id no
// longer in the roster opens nothing.
void CoachPageModel::openCoach(const QString& id) {
    for (const Json& profile : r64PublicCoaches(service<PublishedContent>(), field_))
        if (textAt(profile, "id") == id)
            open(CoachProfileRoute{.profile = profile});
}

} // namespace sv
