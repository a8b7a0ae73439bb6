/*
 * Checks a montage plan, turns it into the JSON that drafts store, and shortens coaching summaries
 * to captions.
 */
#include "quick_studio/montage/photo_studio_plan.h"

#include "base/errors.h"
#include "core/language/tr.h"
#include "film/request/director_plan.h"

#include <QTextBoundaryFinder>

namespace sv {

Json montageDirection() {
    const film::DirectorPlan plan = film::defaultDirectorPlan();
    plan.validate();
    return plan.toJson();
}

// Lengths are measured after trimming, matching what payload() writes. Exactly 80 units of title
// pass, blanks alone do not, and the caption may be empty.
void PhotoStudioPlan::validate() const {
    if (images.isEmpty() || images.size() > 5 || images.contains(QString()))
        throw FormatError(translatable("사진 1~5장을 선택해 주세요."));
    const qsizetype titleLength = title.trimmed().size();
    if (titleLength < 1 || titleLength > 80 || caption.trimmed().size() > 180 ||
        !QStringList{"clean", "editorial", "neon"}.contains(style))
        throw FormatError(translatable("제목과 소개 문구를 확인해 주세요."));
}

Json PhotoStudioPlan::payload() const {
    Json list = Json::array();
    for (const QString& image : images)
        list.push_back(image.toStdString());
    return {{"images", list},
            {"title", title.trimmed().toStdString()},
            {"caption", caption.trimmed().toStdString()},
            {"style", style.toStdString()},
            {"audio", audio ? Json(audio->toStdString()) : Json(nullptr)},
            {"direction", montageDirection()},
            {"video", nullptr}};
}

QString captionFrom(const QString& summary) {
    if (summary.size() <= 180)
        return summary;
    // Cutting at a grapheme boundary keeps emoji and combined letters whole. Stopping at 179
    // leaves room for the ellipsis: 200 plain letters become 179 plus one, but an emoji across
    // units 178 to 180 moves the cut back to 178.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, summary);
    characters.toEnd();
    qsizetype end = summary.size();
    while (end > 179)
        end = characters.toPreviousBoundary();
    return summary.left(end) + "…";
}

} // namespace sv
