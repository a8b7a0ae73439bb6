/*
 * Fills a coach's profile card from one of two sources, chosen by the coach's id. The roster is
 * asked first and a bundled JSON resource second, so an id known to both is shown as the roster
 * has it. kind() and profile() each do that lookup for themselves, in the same order, and a change
 * to one has to be made in the other.
 */
#include "coach/profile/profile_card_model.h"

#include "base/files.h"
#include "cloud/catalogs/coach_roster.h"

namespace sv {

// Parsed once, at the first call. value() throws if the resource does not parse, and the next call
// then tries again.
const Json& olderCoachProfiles() {
    static const Json profiles = parseJson(readFile(":/profile/older_coach_profiles.json")).value();
    return profiles;
}

QString firstSentence(const QString& history) {
    const qsizetype stop = history.indexOf('.');
    // "Born. Sang." gives "Born."; a text without a full stop is returned whole.
    return stop < 0 ? history : history.left(stop + 1);
}

QString CoachProfileCardModel::kind() const {
    if (r64CoachProfile(coachId_))
        return "roster";
    return olderCoachProfiles().contains(coachId_.toStdString()) ? "older" : "";
}

QVariantMap CoachProfileCardModel::profile() const {
    if (const std::optional<Json> roster = r64CoachProfile(coachId_)) {
        // A roster entry with an empty history shows its intro in that place too.
        const QString history = textAt(*roster, "history");
        return {{"part", textAt(*roster, "part")},
                {"image", textAt(*roster, "image")},
                {"name", textAt(*roster, "name")},
                {"intro", textAt(*roster, "intro")},
                {"motto", textAt(*roster, "motto")},
                {"history", history.isEmpty() ? textAt(*roster, "intro") : history},
                {"teachingStyle", textAt(*roster, "teachingStyle")},
                {"foundation", textsAt(*roster, "foundation").join(" · ")},
                {"advanced", textsAt(*roster, "advanced").join(" · ")},
                {"practice", textAt(*roster, "practice")},
                {"fictionalStory", textAt(*roster, "fictionalStory")}};
    }
    const Json& older = objectAt(olderCoachProfiles(), coachId_.toStdString());
    // An id that neither source knows gives an empty map, matching the empty kind().
    if (older.empty())
        return {};
    return {{"title", textAt(older, "title")},
            {"motto", textAt(older, "motto")},
            {"practice", textAt(older, "practice")},
            {"history", firstSentence(textAt(older, "history"))},
            {"teachingStyle", textAt(older, "teachingStyle")},
            {"foundation", textsAt(older, "foundation").join(" · ")},
            {"advanced", textsAt(older, "advanced").join(" · ")}};
}

} // namespace sv
