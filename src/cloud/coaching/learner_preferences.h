#pragma once

#include "base/json.h"

#include <QList>

namespace sv {

/// The member's age band, tone and experience a field, which every coaching request carries as its
/// "learnerContext". Kept in the account's state under this key.
inline constexpr auto coachPreferencesKey = "coachPreferences";

/// One allowed value and its label, which is shown as it stands in every language.
struct PreferenceChoice {
    const char* value;
    const char* label;
};

/// In the order in which they are offered; the first of each is the default.
const QList<PreferenceChoice>& ageBandChoices();
const QList<PreferenceChoice>& toneChoices();
const QList<PreferenceChoice>& experienceChoices();

/// {"ageBand", "tone", "experience"}, each always one of its allowed values. Never fails, whatever `state`
/// holds.
Json coachLearnerContext(const Json& state, const QString& field);

/// Puts the choices into `state` in the form that `coachLearnerContext` reads, keeping the experience of the
/// other fields and dropping any other key of the stored preferences. `reset` stores the defaults.
void storeCoachPreferences(Json& state, const QString& field, const Json& context, bool reset);

} // namespace sv
