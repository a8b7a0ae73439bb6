/*
 * Reads and writes the coaching preferences inside the account's state. Three fixed lists define
 * the allowed values: reading passes each stored value through them, while writing stores what it
 * is given. A value that is no longer allowed can therefore stay in the state, and turns into the
 * default when it is read.
 */
#include "cloud/coaching/learner_preferences.h"

namespace sv {
namespace {

// Text outside `choices`, or no text at all, gives the first choice: a tone of "loud" becomes
// "warm". The list must not be empty, since `front` is read without a check.
QString allowed(const Json& value, const QList<PreferenceChoice>& choices) {
    const std::optional<QString> text = optionalText(value);
    for (const PreferenceChoice& choice : choices) {
        if (text == QString::fromUtf8(choice.value))
            return *text;
    }
    return QString::fromUtf8(choices.front().value);
}

} // namespace

const QList<PreferenceChoice>& ageBandChoices() {
    // Fixed: the preferences panel shows its choices as written, in every language.
    static const QList<PreferenceChoice> choices = {{"undisclosed", "선택 안 함"}, {"under18", "18세 미만"},
                                                    {"18_29", "18~29세"},          {"30_44", "30~44세"},
                                                    {"45_59", "45~59세"},          {"60_plus", "60세 이상"}};
    return choices;
}

const QList<PreferenceChoice>& toneChoices() {
    // Fixed: the preferences panel shows its choices as written, in every language.
    static const QList<PreferenceChoice> choices = {
        {"warm", "편안하게"}, {"concise", "간단히"}, {"detailed", "자세히"}};
    return choices;
}

const QList<PreferenceChoice>& experienceChoices() {
    // Fixed: the preferences panel shows its choices as written, in every language.
    static const QList<PreferenceChoice> choices = {{"unspecified", "선택 안 함"},
                                                    {"beginner", "처음이에요"},
                                                    {"returning", "다시 시작해요"},
                                                    {"experienced", "경험이 있어요"}};
    return choices;
}

Json coachLearnerContext(const Json& state, const QString& field) {
    const Json& stored = objectAt(state, coachPreferencesKey);
    return {{"ageBand", allowed(valueAt(stored, "ageBand"), ageBandChoices())},
            {"tone", allowed(valueAt(stored, "tone"), toneChoices())},
            {"experience", allowed(valueAt(objectAt(stored, "experienceByField"), field.toStdString()),
                                   experienceChoices())}};
}

void storeCoachPreferences(Json& state, const QString& field, const Json& context, bool reset) {
    // Copied before the assignment below replaces the whole object. With {"a": "beginner"} stored,
    // saving "returning" for field "b" keeps both.
    Json experience = objectAt(objectAt(state, coachPreferencesKey), "experienceByField");
    // A reset touches the experience of this field only, but the age band and tone of all fields,
    // since those two are stored once.
    experience[field.toStdString()] =
        reset ? Json(experienceChoices().front().value) : valueAt(context, "experience");
    state[coachPreferencesKey] = {
        {"ageBand", reset ? Json(ageBandChoices().front().value) : valueAt(context, "ageBand")},
        {"tone", reset ? Json(toneChoices().front().value) : valueAt(context, "tone")},
        {"experienceByField", std::move(experience)}};
}

} // namespace sv
