/*
 * Builds the coach cards of the casting hub from fixed ID lists and the profiles looked up for
 * them. The lead cards are picked out of the finished roster, so both lists show the same values.
 * Only the ID lists are kept between calls; cards are built anew each time and so follow the
 * current language. The partner is drawn from the ID list alone, without looking up a profile.
 */
#include "creation/hub/casting_roster.h"

#include "cloud/catalogs/coach_roster.h"
#include "core/language/tr.h"

namespace sv {

const QStringList& castingRosterIds() {
    static const QStringList ids{"coach_v01", "coach_v02", "coach_d01", "coach_d02",
                                 "coach_d03", "coach_a01", "coach_a02", "coach_r01",
                                 "coach_r02", "coach_c01", "coach_p01", "coach_t01"};
    return ids;
}

const QStringList& castingLeadIds() {
    static const QStringList ids{"coach_c01", "coach_d02", "coach_a01", "coach_p01"};
    return ids;
}

QString castingCoachName(const Json& profile) {
    if (languageCode() == "ko" && profile.contains("nameKo"))
        return textAt(profile, "nameKo");
    return textAt(profile, "name");
}

QVariantMap castingCard(const QString& id) {
    const auto profile = r64CoachProfile(id);
    if (!profile)
        return {};
    const auto text = [&](const char* key) { return textAt(*profile, key); };
    // The presence of the key decides, so an empty fictional story is not replaced by the intro.
    const QString story = profile->contains("fictionalStory") ? text("fictionalStory") : text("intro");
    return {{"id", text("id")},
            {"image", text("image")},
            {"name", castingCoachName(*profile)},
            {"part", text("part")},
            {"motto", text("motto")},
            {"story", story},
            {"lead", castingLeadIds().contains(text("id"))}};
}

QVariantList castingRoster() {
    QVariantList roster;
    for (const QString& id : castingRosterIds()) {
        if (const QVariantMap card = castingCard(id); !card.isEmpty())
            roster.append(card);
    }
    return roster;
}

QVariantList castingLeads() {
    const QVariantList roster = castingRoster();
    QVariantList leads;
    for (const QString& id : castingLeadIds()) {
        const auto found = std::ranges::find_if(
            roster, [&](const QVariant& card) { return card.toMap().value("id").toString() == id; });
        // Two leads without a card would both show the roster's first coach. An empty roster gives
        // no leads.
        if (found != roster.end())
            leads.append(*found);
        else if (!roster.isEmpty())
            leads.append(roster.first());
    }
    return leads;
}

QString partnerCoachAt(qint64 millisecondsSinceEpoch) {
    const auto& ids = castingRosterIds();
    const qint64 size = ids.size();
    // A C++ remainder takes the sign of the dividend, so the size is added before the second one:
    // with 12 entries, 25 gives index 1, and -5 gives -5 + 12 = 7.
    return ids.at(static_cast<int>(((millisecondsSinceEpoch % size) + size) % size));
}

} // namespace sv
