#pragma once

#include <QString>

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

} // namespace sv
