/*
 * Turns a coach's profile into the row that a list draws, and picks out portraits by the end of
 * their path.
 */
#include "ui/coaching/coach_cards.h"

namespace sv {

bool CoachCards::portraitShownWhole(const QString& image) {
    return image.endsWith("coach-kai-d03.png") || image.endsWith("category-dance-ravo-d02.png");
}

QVariantMap CoachCards::staffRow(const QVariantMap& profile) {
    // A missing key or a value of another type gives an empty string, not a converted value.
    const auto text = [&profile](const char* key) {
        const QVariant value = profile.value(key);
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    };
    // Goes by type, so an empty motto still wins over the intro.
    const bool hasMotto = profile.value("motto").typeId() == QMetaType::QString;
    return {{"id", text("id")},
            {"image", text("image")},
            {"name", text("name")},
            {"part", text("part")},
            {"line", hasMotto ? text("motto") : text("intro")}};
}

} // namespace sv
