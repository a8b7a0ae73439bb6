#pragma once

#include "base/json.h"

#include <functional>

namespace sv {

/// Makes, refreshes and reviews an image project on the service.
struct QuickStudioRoute {
    static constexpr auto name = "quick-studio";

    QString previewImage;
    QString field;
    QString coachId;
    /// The path of the member's photo; empty for none.
    QString photo;
    /// The reference of a stage image; empty for none.
    QString sceneSource;
    /// The project to continue; empty for a new one.
    QString projectId;
    /// Tells one way into the studio from another; empty for none.
    QString entryId;
    /// The asset id of `photo` on the service; empty when it has none.
    QString imageId = {};
    /// Where the request came from, as the creation wizard tells it; an empty object for none.
    Json creationContext = Json::object();
    /// The member's wish, which the studio's request text starts from.
    QString wish = {};
    /// "rose", "nude" or "chic"; anything else is no mood.
    QString mood = {};
    /// One state of a creation draft's inputs: its id, ":" and its input revision.
    QString draftId = {};
};

/// The photo montage editor.
struct PhotoStudioRoute {
    static constexpr auto name = "photo-studio";
};

/// One film template with its preview. With `answersChoice`, choosing it closes the page with true in place
/// of going on to the film studio.
struct FilmTemplateRoute {
    static constexpr auto name = "film-template";
    using Result = bool;

    QString templateId;
    QString recommendationTemplateId;
    bool answersChoice = false;
};

struct FilmTemplatesRoute {
    static constexpr auto name = "film-templates";

    /// Opens the coaching of a training field.
    std::function<void(const QString& field)> onChoose = {};
};

/// The makeup film page.
struct MakeupFilmRoute {
    static constexpr auto name = "makeup-film";

    /// The job to show; empty for a new film.
    QString jobId = {};
    /// The path of the member's photo; empty for none.
    QString photo = {};
    /// The asset id of that photo, when the service already has it.
    QString sourceId = {};
};

/// The theater's template film page.
struct TemplateH3Route {
    static constexpr auto name = "template-h3";

    /// The path of the member's photo; empty for none.
    QString photo = {};
    /// The asset id of that photo, when it is a generated one that the service has approved.
    QString approvedSourceId = {};
};

/// Makes a new film from a video.
struct VideoRemakeRoute {
    static constexpr auto name = "video-remake";

    /// The path of the video.
    QString source;
    QString field;
};

} // namespace sv
