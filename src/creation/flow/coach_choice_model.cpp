/*
 * Builds the list of coach cards by looking up a fixed, ordered list of ids in the coach roster
 * and copying the text fields that a card shows.
 */
#include "creation/flow/coach_choice_model.h"

#include "cloud/catalogs/coach_roster.h"

namespace sv {

QVariantMap coachCard(const QString& id) {
    const auto profile = r64CoachProfile(id);
    if (!profile)
        return {};
    QVariantMap card;
    for (const char* key : {"id", "field", "image", "name", "part", "motto", "intro"})
        card[key] = textAt(*profile, key);
    return card;
}

QVariantList CoachChoiceModel::coaches() const {
    static const QStringList roster = {"coach_v01", "coach_v02", "coach_d01", "coach_d02",
                                       "coach_d03", "coach_a01", "coach_a02", "coach_r01",
                                       "coach_r02", "coach_c01", "coach_p01", "coach_t01"};
    QVariantList cards;
    for (const QString& id : roster) {
        // An id without a profile yields an empty card and is left out, so the list can be shorter
        // than the ids above.
        if (const QVariantMap card = coachCard(id); !card.isEmpty())
            cards.append(card);
    }
    return cards;
}

} // namespace sv
