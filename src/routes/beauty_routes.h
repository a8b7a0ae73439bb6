#pragma once

#include "base/async/task.h"
#include "base/json.h"
#include "core/continuations/login_continuations.h"

namespace sv {

class BeautyApi;

struct BeautyWelcomeRoute {
    static constexpr auto name = "beauty-welcome";

    AccountEntryContinuation entry;
    bool afterSignIn = false;
};

/// The makeup studio. Without `resume` it shows the makeup film page in its place.
struct BeautyStudioRoute {
    static constexpr auto name = "beauty-studio";

    /// The server project to continue; empty for a new one.
    QString projectId;
    bool resume = false;
    /// A hand-over from another studio: "compositionProjectId", "sourceRequestId", "resultAssetId",
    /// "filmPlan" and "camera". The whole map travels as the brief's concept plan.
    std::optional<Json> selection = {};
    /// The picture of the stage hero and the look gallery.
    QString previewAsset = "assets/images/idol-archive-01.png";
    /// The path of the member's portrait; empty for none.
    QString photo = {};
};

/// The one-page entrance to the beauty area for a discipline and a coach.
struct IdolBeautyLandingRoute {
    static constexpr auto name = "idol-beauty-landing";

    QString field;
    QString coachId;
    /// Opens the coach page of a discipline.
    std::function<void(const QString& field)> onField = {};
    /// Returns to the MY area.
    std::function<void()> onMy = {};
};

/// The short page between a makeup detail and the makeup film.
struct BeautyMakeupFilmGuideRoute {
    static constexpr auto name = "beauty-makeup-film-guide";

    QString photo;
    QString previewAsset;
};

/// One mood's picture, with what the member may do with it.
struct BeautyMoodSheetRoute {
    static constexpr auto name = "beauty-mood-sheet";
    enum class Choice { Image, Film };
    using Result = Choice;

    QString title;
    QString image;
    bool offersImage = false;
    bool offersFilm = false;
};

/// "Meet your coach": answers with "dance" or "acting".
struct BeautyCoachChoiceRoute {
    static constexpr auto name = "beauty-coach-choice";
    using Result = QString;
};

/// Asks a guest's age before the first look; true to start, false to look around.
struct BeautyAgeSheetRoute {
    static constexpr auto name = "beauty-age-sheet";
    using Result = bool;
};

/// A mood's packaged picture, for reference.
struct BeautyMoodReferenceRoute {
    static constexpr auto name = "beauty-mood-reference";

    QString title;
    QString image;
};

/// Restyles one portrait. It answers with the result's asset id when the member adopts it.
struct IdentityMakeoverRoute {
    static constexpr auto name = "identity-makeover";
    using Result = QString;

    /// The path of the member's photo.
    QString photo;
};

/// The five makeup close-ups, from which a look or a makeup film begins.
struct BeautyDetailStudioRoute {
    static constexpr auto name = "beauty-detail-studio";

    /// The path of the member's portrait; empty for none.
    QString photo = {};
    QString sourceImageId = {};
    /// The creation wizard's context; its "draftId" is handed on.
    std::optional<Json> context = {};
    QString field = {};
    QString coachId = {};
};

/// The results that are saved on this computer, and those that the service still keeps.
struct BeautyResultGalleryRoute {
    static constexpr auto name = "beauty-result-gallery";

    /// Gets the project that the member chose to continue, after the gallery has closed.
    std::function<void(const QString& projectId)> onOpenProject = {};
};

/// Embedded: one generated picture or film, which it loads once and of which it keeps nothing. For another
/// asset, embed another. The callbacks are not called once the view has closed.
struct BeautyAssetRoute {
    static constexpr auto name = "beauty-asset";
    enum class Guide { Vevu, Vuv };

    /// The caller's client, which the view does not close.
    std::shared_ptr<BeautyApi> api;
    QString assetId;
    bool video = false;
    /// Fits a picture into the view's box. Otherwise it stands 280 high in its reviewed frame.
    bool compact = false;
    /// Who tells of a failure when there is no `onResult`.
    Guide guide = Guide::Vevu;
    /// Gets an empty text once the asset shows, or else the failure, which the caller then shows.
    std::function<void(const QString& failure)> onResult = {};
    /// Gives the path of a picture in place of the download.
    std::function<Task<QString>()> fileLoader = {};
    /// Replaces the view's own test that its member is still signed in, whenever it answers.
    std::function<std::optional<bool>()> sameMember = {};
};

/// Embedded: two pictures of the service in the before and after slider.
struct BeautyComparisonRoute {
    static constexpr auto name = "beauty-comparison";

    std::shared_ptr<BeautyApi> api;
    /// Asset ids.
    QString before;
    QString after;
    /// Shows both in their reviewed portrait frames.
    bool framed = false;
};

} // namespace sv
