#pragma once

#include "base/json.h"

#include <functional>
#include <optional>

namespace sv {

/// The AI film studio. With no "field" in its plan or survey it shows the casting hub.
struct CloudStudioRoute {
    static constexpr auto name = "cloud-studio";

    /// "analyze" opens the analysis task, anything else the video task.
    QString task;
    /// The path of the member's photo or clip.
    QString source;
    QString referenceVideoAsset;
    Json plan = Json::object();
    Json survey = Json::object();
};

/// Picks a portrait for the film studio.
struct PhotoSourceRoute {
    static constexpr auto name = "photo-source";
};

/// The texts and media of a film template as the member saw them.
struct FilmTemplateLook {
    QString title;
    QString description;
    QString poster;
    QString preview;
};

/// One film template and the way from it to a film of the member's own. A main template without a
/// recommendation shows the theater's template page.
struct FilmTemplateRoute {
    static constexpr auto name = "film-template";

    QString templateId;
    /// Keeps what the member picked; without it the page reads what is published now.
    std::optional<FilmTemplateLook> look = {};
    /// The template that a recommendation or the creation wizard chose.
    std::optional<QString> recommendationTemplateId = {};
    /// Runs in place of opening the film studio.
    std::function<void()> onChoose = {};
    std::optional<QString> selectedResultId = {};
    std::optional<QString> sourceProjectId = {};
    /// The path of the member's photo; empty for none.
    QString source = {};

    static FilmTemplateRoute fromJson(const Json& arguments) {
        FilmTemplateRoute route{textAt(arguments, "templateId")};
        if (const auto chosen = optionalText(valueAt(arguments, "recommendationTemplateId")))
            route.recommendationTemplateId = *chosen;
        return route;
    }
};

/// Embedded: the strip "MAKE IT YOURS" of the three main film templates.
struct FilmTemplateStripRoute {
    static constexpr auto name = "film-template-strip";
};

/// The film studio's branded entrance for a self-makeup film.
struct FilmStudioLandingRoute {
    static constexpr auto name = "film-studio-landing";

    /// "dance" or "acting" lets the set page create a film; anything else only shows it.
    QString field;
    QString coachId;
};

/// "ON SET": the fifteen shots of the makeup set, and CREATE FILM.
struct FilmStudioSetRoute {
    static constexpr auto name = "film-studio-set";

    QString field;
    QString coachId;
};

/// A muted sample film, with a clip to fall back to.
struct FilmStudioVideoRoute {
    static constexpr auto name = "film-studio-video";

    /// An https address or a packaged clip.
    QString firstClip;
    QString fallbackClip;
    QString title;
    /// Shown under the title when not empty.
    QString copy = {};

    static FilmStudioVideoRoute fromJson(const Json& arguments) {
        return {textAt(arguments, "firstClip"), textAt(arguments, "fallbackClip"),
                textAt(arguments, "title")};
    }
};

/// Embedded: films a cut from one of the member's reference images with the five-camera picker.
struct FilmCameraSectionRoute {
    static constexpr auto name = "film-camera-section";

    /// Each with at least the texts "id" and "imageRef".
    Json references = Json::array();
};

} // namespace sv
