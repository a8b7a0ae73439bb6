/*
 * Builds the settings for remaking a clip in the style of one of three templates, and works out
 * the length of the remake.
 */
#include "makeup_film/remake/video_remake_plan.h"

#include "base/errors.h"
#include "film/templates/film_template.h"

#include <cmath>

namespace sv {
namespace {

// Maps a template's id to the style name that the plan carries; an id without a style gives
// nothing, which `videoRemakePlan` turns into an error.
std::optional<QString> remakeStyleOf(const QString& templateId) {
    if (templateId == "cover-star")
        return "magazine";
    if (templateId == "my-arrival")
        return "fresh-pop";
    if (templateId == "metal-icon")
        return "metal";
    return std::nullopt;
}

} // namespace

Json videoRemakePlan(const FilmTemplate& film, const PublishedContent& content, const QString& field,
                     int seconds) {
    const auto style = remakeStyleOf(film.id());
    if (!style)
        throw ArgumentError("template: " + film.id());
    // The length is clamped here as well, so a caller's 30 still becomes 12.
    return {{"videoRemake", true},
            {"creationMode", "video-remake-v1"},
            {"field", field.toStdString()},
            {"seconds", std::clamp(seconds, 6, 12)},
            {"keywords", "STARVALE"},
            {"filmTemplate", style->toStdString()},
            {"lookbookId", ("templates." + film.id()).toStdString()},
            {"lookbookTitle", film.title(content).toStdString()},
            {"referenceVideoAsset", film.preview(content).toStdString()}};
}

// Rounds first, then clamps: 7.5 gives 8, 2.4 gives 6 and 65 gives 12.
int remakeSecondsFor(double seconds) {
    return std::clamp(static_cast<int>(std::lround(seconds)), 6, 12);
}

} // namespace sv
