/*
 * Presents a saved session as a scene to play and the takes filmed for it. `start` decides between
 * this screen and the archived record, and embeds the coach models. After that the getters compute
 * their answers from the route and the store at each call, so nothing has to be kept in step. Rows
 * from `takes` carry an id in "key", which `playTake` and `reviewTake` look up in a freshly built
 * `sessionTakes`.
 */
#include "practice/flow/coaching_flow_model.h"

#include "cloud/training.h"
#include "core/store/corvel_store.h"
#include "practice/review/scene_review_protocol.h"
#include "practice/status/coaching_status_model.h"
#include "practice/survey/survey_protocol.h"
#include "routes/coach_routes.h"
#include "routes/video_routes.h"

namespace sv {
namespace {

/// A text that is not blank, trimmed; else the fallback.
QString shown(const Json& object, std::string_view key, const QString& fallback = {}) {
    const QString text = textAt(object, key).trimmed();
    return text.isEmpty() ? fallback : text;
}

QString takeTitle(int number) {
    return "TAKE " + QString::number(number);
}

} // namespace

void CoachingFlowModel::start() {
    // For a field without training only the archived record is embedded. The early return leaves
    // the profile and the status null and the store unfollowed.
    if (!trainingAvailable(textAt(route_.session, "field"))) {
        replacement_ = embed(ArchivedTrainingRoute{route_.session});
        return;
    }
    follow(store(), &CorvelStore::changed);
    // Without a coach id neither model is made, so `profile` and `status` stay null.
    if (!coachId().isEmpty()) {
        profile_ = embed(CoachProfileCardRoute{.coachId = coachId()});
        status_ = embedModel<CoachingStatusModel>("Practice.CoachingEngineStatus",
                                                  textAt(route_.session, "field"), coachId());
    }
}

// Only a null "coachId" falls back to "coach". A blank one is taken as given and yields an empty
// id.
QString CoachingFlowModel::coachId() const {
    const Json& coachId = valueAt(route_.session, "coachId");
    return (coachId.is_null() ? textForm(valueAt(route_.session, "coach")) : textForm(coachId)).trimmed();
}

QString CoachingFlowModel::barTitle() const {
    return shown(route_.session, "field", "MY").toUpper() + " · SCENE";
}

QString CoachingFlowModel::sceneTitle() const {
    return sv::tr(shown(scene(), "title", "나만의 첫 장면"));
}

QString CoachingFlowModel::coachName() const {
    return shown(route_.session, "coachName");
}

bool CoachingFlowModel::showsShootGuide() const {
    return shown(scene(), "challenge").isEmpty();
}

QString CoachingFlowModel::reference() const {
    return sv::tr(shown(scene(), "reference"));
}

QString CoachingFlowModel::challenge() const {
    return sv::tr(shown(scene(), "challenge"));
}

// Accepts "focus" as one text or as a list, and gives at most two lines from a list. Of "",
// "Breathe", "Look up" and "Wait", it keeps "Breathe" and "Look up", as blanks do not use up a
// place.
QStringList CoachingFlowModel::focus() const {
    // `scene` returns a copy, which must be held here because `given` refers into it.
    const Json shownScene = scene();
    const Json& given = valueAt(shownScene, "focus");
    QStringList lines;
    if (given.is_string() && !shown(shownScene, "focus").isEmpty())
        lines << sv::tr(shown(shownScene, "focus"));
    for (const Json& entry : given.is_array() ? given : Json::array()) {
        const QString text = entry.is_string() ? textForm(entry).trimmed() : QString();
        if (!text.isEmpty() && lines.size() < 2)
            lines << sv::tr(text);
    }
    return lines;
}

// Takes of this session, in the order of the store. Those with a "cloudJobId" in their settings
// are left out, as are those whose settings are not an object.
QList<Json> CoachingFlowModel::sessionTakes() const {
    QList<Json> takes;
    const Json& id = valueAt(route_.session, "id");
    // A null id would equal the null of takes that name no session, and gather them all.
    if (id.is_null())
        return takes;
    for (const Json& take : store().takes()) {
        const Json& settings = valueAt(take, "settings");
        if (settings.is_object() && valueAt(settings, "cloudJobId").is_null() &&
            valueAt(objectAt(settings, "session"), "id") == id)
            takes << take;
    }
    return takes;
}

// Gives the analysis alone, and only when its coaching rests on "media"; a review on another basis
// counts as none, so the take shows as not reviewed.
std::optional<Json> CoachingFlowModel::reviewFor(const Json& take) const {
    const auto review = filedTakeReview(store().value(aiReviewsKey), route_.session, take);
    if (!review || textAt(objectAt((*review)["analysis"], "coaching"), "basis") != u"media")
        return std::nullopt;
    return (*review)["analysis"];
}

QVariantList CoachingFlowModel::takes() const {
    QVariantList rows;
    const QList<Json> takes = sessionTakes();
    // Numbers run down from the count: of three takes, the first row is TAKE 3 and the last TAKE
    // 1.
    int number = int(takes.size());
    for (const Json& take : takes) {
        QVariantMap row{{"key", textForm(valueAt(take, "id"))}, {"title", takeTitle(number--)}};
        // A take without a review gets a row of just "key" and "title"; the other entries are
        // absent, not false or empty.
        if (const auto review = reviewFor(take)) {
            QStringList steps;
            for (const QString& step : textsAt(*review, "nextSteps"))
                if (steps.size() < 2)
                    steps << sv::tr(step);
            row["reviewed"] = true;
            row["summary"] = sv::tr(shown(*review, "summary"));
            row["nextSteps"] = steps;
            row["canFilm"] = !shown(*review, "productionPrompt").isEmpty();
        }
        rows << row;
    }
    return rows;
}

// A handler in the route takes the place of opening the shoot screen; the two never both happen.
void CoachingFlowModel::record() {
    if (route_.onRecord)
        route_.onRecord();
    else
        open(ShootRoute{.session = route_.session});
}

void CoachingFlowModel::changeScene() {
    if (route_.onChangeScene)
        route_.onChangeScene();
}

void CoachingFlowModel::playTake(const QString& id) {
    const QList<Json> takes = sessionTakes();
    // Ids are compared in the same text form that `takes` puts in "key". An id whose take has gone
    // from the store finds nothing, and the press does nothing.
    const auto found =
        std::ranges::find(takes, id, [](const Json& take) { return textForm(valueAt(take, "id")); });
    if (found == takes.end())
        return;
    try {
        // The distance to the end gives the number that the row shows: the second of four takes is
        // 4 - 1, TAKE 3. A change to the numbering in `takes` must be made here too.
        open(VideoPageRoute{.file = store().pathFor(textAt(*found, "file")),
                            .title = takeTitle(int(takes.end() - found)),
                            .exportable = true,
                            .finished = false});
    } catch (const Failure& failure) {
        notify({failure.message()});
    }
}

// Opens the review of the take as the store holds it now; `film` is passed on as the wish to
// create the film at once.
void CoachingFlowModel::reviewTake(const QString& id, bool film) {
    const QList<Json> takes = sessionTakes();
    const auto found =
        std::ranges::find(takes, id, [](const Json& take) { return textForm(valueAt(take, "id")); });
    if (found != takes.end())
        open(SceneReviewRoute{.session = route_.session, .take = *found, .autoCreateFilm = film});
}

} // namespace sv
