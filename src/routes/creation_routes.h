#pragma once

#include "base/json.h"

#include <QString>

#include <functional>
#include <optional>

namespace sv {

/// The staged creation wizard.
struct CreationFlowRoute {
    static constexpr auto name = "creation-flow";

    std::optional<QString> entryCoach;
};

/// The coaching casting hub.
struct TasteSurveyHubRoute {
    static constexpr auto name = "taste-survey-hub";
};

/// Photo Select. It closes itself once it has saved a selection without creating an image.
struct StyleEntryRoute {
    static constexpr auto name = "style-entry";

    /// Its presence puts the page in generation mode.
    std::function<void(const QString& mode)> onStyleMode = {};
    /// The page has a home action, which closes it, as does Back while it is idle.
    bool closesOnHome = false;
    bool pcLayout = false;
    /// Offers both keeping the selection and creating an image.
    bool splitActions = false;
};

/// The one-photo taste page.
struct TasteEntryRoute {
    static constexpr auto name = "taste-entry";

    /// Gets the description of the result image, once that has been read.
    std::function<void(const Json& image)> onComplete = {};
};

} // namespace sv
