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

struct BeautyStudioRoute {
    static constexpr auto name = "beauty-studio";

    /// The server project to continue; empty for a new one.
    QString projectId;
    bool resume = false;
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
