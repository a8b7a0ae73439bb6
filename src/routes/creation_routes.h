#pragma once

#include "base/json.h"

#include <QString>

#include <functional>
#include <optional>

namespace sv {

/// The staged creation wizard. Its draft is kept per way in: the template, else the coach, else home.
struct CreationFlowRoute {
    static constexpr auto name = "creation-flow";

    std::optional<QString> entryCoach;
    /// One of the three main film templates: the lookbook's way in, which fixes the outcome.
    std::optional<QString> templateId = {};
    /// Handed unchanged to the coach check-in that the wizard opens; the wizard never calls it.
    std::function<void(const Json& session)> onOpenPractice = {};
};

/// The six sample looks of a first image, on a page of their own. True when the member chose to begin.
struct FirstImagePreviewRoute {
    static constexpr auto name = "first-image-preview";
    using Result = bool;
};

/// A member's first generated image, with its next steps, which the opener decides.
struct FirstImageResultRoute {
    static constexpr auto name = "first-image-result";

    /// Names the saved file.
    QString assetId;
    /// The path of the image in the account's folder.
    QString file;
    std::function<void()> onVideo = {};
    std::function<void()> onChooseAgain = {};
    /// The member's first free image.
    bool firstFree = false;
};

/// The twelve roster coaches; answers the id of the one chosen.
struct CoachChoiceRoute {
    static constexpr auto name = "coach-choice";
    using Result = QString;
};

/// The coaching casting hub.
struct TasteSurveyHubRoute {
    static constexpr auto name = "taste-survey-hub";
};

/// Photo Select. It closes itself once it has saved a selection without creating an image.
struct StyleEntryRoute {
    static constexpr auto name = "style-entry";
    /// True when it closed for that reason.
    using Result = bool;

    /// Its presence puts the page in generation mode.
    std::function<void(const QString& mode)> onStyleMode = {};
    /// The page has a home action, which closes it, as does Back while it is idle.
    bool closesOnHome = false;
    bool pcLayout = false;
    /// Offers both keeping the selection and creating an image.
    bool splitActions = false;
};

/// Embedded: the button with which a studio lets the member change the style selection.
struct ReferenceSelectionRoute {
    static constexpr auto name = "reference-selection";

    bool pcLayout = false;
    /// Called when the member has saved a selection that differs from the one before.
    std::function<void()> onChanged = {};
};

/// The image that Photo Select has created.
struct SelectedImageResultRoute {
    static constexpr auto name = "selected-image-result";

    QString assetId;
    /// Of the job that made it.
    QString requestId;
};

/// Asks which kind of film a finished image should become.
struct FilmChoiceRoute {
    static constexpr auto name = "film-choice";
    enum class Result { Templates, Makeup };
};

/// The one-photo taste page.
struct TasteEntryRoute {
    static constexpr auto name = "taste-entry";

    /// Gets the description of the result image, once that has been read.
    std::function<void(const Json& image)> onComplete = {};
};

} // namespace sv
