/*
 * Reads a lesson held as a positional JSON array: entry 3 lists the steps, and entries 0 and 1 go
 * to the shoot.
 */
#include "practice/pages/dance_lesson_model.h"

namespace sv {

QString DanceLessonModel::part(size_t index) const {
    return lesson_.is_array() && index < lesson_.size() && lesson_[index].is_string()
               ? textForm(lesson_[index])
               : QString();
}

QStringList DanceLessonModel::steps() const {
    QStringList numbered;
    if (!lesson_.is_array() || lesson_.size() < 4 || !lesson_[3].is_array())
        return numbered;
    // Numbers come from the rows so far, so a skipped non-string leaves no gap.
    for (const Json& step : lesson_[3])
        if (step.is_string())
            numbered << QString::number(numbered.size() + 1) + ". " + sv::tr(textForm(step));
    return numbered;
}

void DanceLessonModel::practiseWithMusic() {
    open(MusicRoute{});
}

void DanceLessonModel::shoot() {
    open(ShootRoute{.session = {{"lesson", part(0)}, {"coach", part(1)}}});
}

} // namespace sv
