#pragma once

#include "base/json.h"

#include <functional>

namespace sv {

/// The coaches of a training field.
struct CoachRoute {
    static constexpr auto name = "coach";

    QString field;

    static CoachRoute fromJson(const Json& arguments) { return {textAt(arguments, "field")}; }
};

/// The script and storyboard of one of the catalog's short films.
struct SceneRoute {
    static constexpr auto name = "scene";

    Json film = Json::object();
    int index = 0;
};

/// The shooting plan: imports one practice video as a take that carries the session, and shows it for review.
struct ShootRoute {
    static constexpr auto name = "shoot";

    /// Travels unchanged with the take. A "scene" that is an object makes it a practice scene's shoot.
    Json session = Json::object();
};

/// One roster coach: the profile, the way into the creation wizard and, for a dance coach with a lesson, the
/// lesson.
struct CoachProfileRoute {
    static constexpr auto name = "coach-profile";

    /// A roster profile.
    Json profile = Json::object();
};

/// The practice-scene step of a saved practice session: the scene picker, whose started scene opens the
/// practice flow; for a field that is no longer offered, the archived record.
struct SurveyRoute {
    static constexpr auto name = "survey";

    Json session = Json::object();
};

/// One dance lesson of the catalog: its numbered steps, music practice and the shoot.
struct DanceLessonRoute {
    static constexpr auto name = "dance-lesson";

    /// [title, coach id, heading, [steps]], as the catalog's "danceClasses" hold it.
    Json lesson = Json::array();
};

/// Embedded: AI coaching on a survey's answers, with at most three style recommendations. A stored result of
/// the same survey is shown again rather than asked for anew.
struct SurveyCoachingRoute {
    static constexpr auto name = "survey-coaching";

    /// "field", "coachId", "coachName", "responses" and whatever else the survey carries.
    Json survey = Json::object();
    /// Gets the id of a recommended film template; without it a recommendation opens that template's page.
    std::function<void(const QString& templateId)> onSelectStyle = {};
    /// A new key makes a new card.
    QString key;
};

/// Embedded: the "coaching" part of a saved analysis.
struct CoachingReportRoute {
    static constexpr auto name = "coaching-report";

    Json coaching = Json::object();
};

/// Embedded: a practice record of a field that this version no longer offers, shown in place of its screen.
struct ArchivedTrainingRoute {
    static constexpr auto name = "archived-training";

    Json record = Json::object();
};

/// The practice scene of a saved session: the scene, the coach, every take with its review, and the way to a
/// new take and to a film of the scene.
struct CoachingFlowRoute {
    static constexpr auto name = "coaching-flow";

    Json session = Json::object();
    /// Records or imports a new take for the session; without it the shoot page opens with the session.
    std::function<void()> onRecord = {};
    /// Lets the member pick another practice scene; without it the page offers no change.
    std::function<void()> onChangeScene = {};

    static CoachingFlowRoute fromJson(const Json& arguments) {
        return {.session = objectAt(arguments, "session")};
    }
};

/// AI coaching on one recorded take of a practice session, sent as an analysis job with the member's video.
struct SceneReviewRoute {
    static constexpr auto name = "scene-review";

    Json session = Json::object();
    /// An entry of the store's "takes".
    Json take = Json::object();
    /// Goes straight on to the film studio when the take already has a review of its video.
    bool autoCreateFilm = false;

    static SceneReviewRoute fromJson(const Json& arguments) {
        return {objectAt(arguments, "session"), objectAt(arguments, "take"),
                isTrueAt(arguments, "autoCreateFilm")};
    }
};

/// Embedded: the film styles that an analysis recommends, of our own recommendable templates only, at most
/// three. Choosing one starts nothing by itself.
struct StyleRecommendationsRoute {
    static constexpr auto name = "style-recommendations";

    /// As the service sent it.
    Json recommendations;
    /// Gets the template id; without it the template's page opens.
    std::function<void(const QString& templateId)> onSelectStyle = {};
};

/// Puts the member's portrait into a chosen stage scene: proves scene and photo to the service, and offers a
/// finished composition that the service already holds. It never starts one.
struct SceneCompositionRoute {
    static constexpr auto name = "scene-composition";

    /// The stage image's reference, as the stage catalogue lists it.
    QString sceneSource;
    /// The path of the member's portrait; empty for none.
    QString photo = {};
    /// The service's id of that portrait, when it is already uploaded.
    QString sourceId = {};
};

/// Three questions on what draws the member, then one of the two practice scenes of the session's field with
/// an optional look and framing. Each answer is saved at once; the scene is saved with the look and framing.
struct ScenePickerRoute {
    static constexpr auto name = "scene-picker";

    /// A practice session record.
    Json session = Json::object();
    /// Gets the completed record once it is saved.
    std::function<void(const Json& session)> onStart = {};
};

/// Practising to a piece of the member's own music: copied into the account, remembered, played in a loop at
/// three speeds.
struct MusicRoute {
    static constexpr auto name = "music";
};

} // namespace sv
