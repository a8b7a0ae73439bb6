#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <functional>
#include <optional>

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
    /// Tells one way into the studio from another, and so names the page's draft; empty for none.
    QString entryId;
    /// The service's id of `photo` when it is already uploaded.
    QString imageId = {};
    /// The creation wizard's context: its "draftId" and "inputRevision" name the draft.
    std::optional<Json> creationContext = {};
    QString wish = {};
    /// "rose", "nude" or "chic"; anything else is ignored.
    QString mood = {};

    static QuickStudioRoute fromJson(const Json& arguments) {
        return {.previewImage = textAt(arguments, "previewImage"),
                .field = textAt(arguments, "field"),
                .coachId = textAt(arguments, "coachId"),
                .photo = textAt(arguments, "photo"),
                .sceneSource = textAt(arguments, "sceneSource"),
                .projectId = textAt(arguments, "projectId"),
                .entryId = textAt(arguments, "entryId")};
    }
};

/// The quick studio's sheet under a first result: which main film template the result becomes. Answers the
/// template's id.
struct QuickResultFilmRoute {
    static constexpr auto name = "quick-result-film";
    using Result = QString;
};

/// The photo montage editor.
struct PhotoStudioRoute {
    static constexpr auto name = "photo-studio";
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
    /// The first camera cut, in the form of `CameraCutSelection::toJson`; none for the stored one.
    std::optional<Json> camera = {};
};

/// The theater's template film page.
struct TemplateH3Route {
    static constexpr auto name = "template-h3";

    /// The path of the member's photo; empty for none.
    QString photo = {};
    /// The asset id of that photo, when it is a generated one that the service has approved.
    QString approvedSourceId = {};
    /// A main film template to start with; else the first.
    QString templateId = {};
    /// Opens the coaching of a training field.
    std::function<void(const QString& field)> chooseField = {};
};

/// Makes a new film from a video.
struct VideoRemakeRoute {
    static constexpr auto name = "video-remake";

    /// The path of the video.
    QString source;
    QString field;

    static VideoRemakeRoute fromJson(const Json& arguments) {
        return {textAt(arguments, "source"), textAt(arguments, "field")};
    }
};

/// The theater's page of one finished template film: the film, and saving it.
struct TemplateFilmResultRoute {
    static constexpr auto name = "template-film-result";

    /// The service's job answer, with its "assetId", "title" and "seconds".
    Json job;
    /// Gives the film's local file, downloading it when needed.
    std::function<Task<std::optional<QString>>()> file;
    /// Whether the member who opened the theater is still the one signed in.
    std::function<bool()> sameMember;
};

/// The muted sample film of one film template.
struct RemakeSampleRoute {
    static constexpr auto name = "remake-sample";

    QString templateId;

    static RemakeSampleRoute fromJson(const Json& arguments) { return {textAt(arguments, "templateId")}; }
};

/// The clip editor: an editing draft of a window of the member's own clip.
struct VideoEditRoute {
    static constexpr auto name = "video-edit";

    /// The full path of a clip to edit; used only when it lies in the account's folder.
    QString sourcePath = {};
    /// The member's concept references, each with the texts "id" and "imageRef"; they add the film
    /// studio's camera section.
    Json references = Json::array();
};

} // namespace sv
