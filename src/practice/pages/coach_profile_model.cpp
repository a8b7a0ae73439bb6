/*
 * Connects one coach's page to the screens that start from it, handing the coach on by the id in
 * profile_. The card's onStart runs startCreation, whose flow later passes its session to
 * openPracticeFlow. The callbacks given to other screens are wrapped in whileShown.
 */
#include "practice/pages/coach_profile_model.h"

#include "cloud/catalogs/coach_roster.h"
#include "core/catalog.h"
#include "practice/pages/practice_ways.h"
#include "routes/beauty_routes.h"
#include "routes/coach_routes.h"
#include "routes/creation_routes.h"
#include "ui/navigation/home_controller.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void CoachProfileModel::start() {
    card_ = embed(
        CoachProfileCardRoute{.coachId = id(), .onStart = whileShown(*this, [this] { startCreation(); })});
}

// Falls back to the profile that opened the page when the roster has no entry for the id.
QString CoachProfileModel::name() const {
    const std::optional<Json> current = r64CoachProfile(id());
    return textAt(current ? *current : profile_, "name");
}

std::optional<Json> CoachProfileModel::lesson() const {
    if (field() != u"dance")
        return std::nullopt;
    // The size test comes before entry[1], which holds the coach's id.
    for (const Json& entry : listAt(service<Catalog>().data(), "danceClasses"))
        if (entry.is_array() && entry.size() >= 2 && entry[1] == Json(id()))
            return entry;
    return std::nullopt;
}

void CoachProfileModel::startCreation() {
    open(CreationFlowRoute{.entryCoach = id(),
                           .onOpenPractice = whileShown(
                               *this, [this](const Json& session) { openPracticeFlow(*this, session); })});
}

// Searches again and does nothing when there is no lesson.
void CoachProfileModel::openMoves() {
    if (const auto found = lesson())
        open(DanceLessonRoute{.lesson = *found});
}

void CoachProfileModel::openFirstLook() {
    open(IdolBeautyLandingRoute{
        .field = field(),
        .coachId = id(),
        .onField = whileShown(*this, [this](const QString& field) { open(CoachRoute{.field = field}); }),
        .onMy = whileShown(*this, [this] { returnToCorvelMy(*this); })});
}

} // namespace sv
