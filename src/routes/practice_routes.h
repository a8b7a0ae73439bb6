#pragma once

#include "base/json.h"

#include <functional>

namespace sv {

/// The coaches of a training field.
struct CoachRoute {
    static constexpr auto name = "coach";

    QString field;
};

/// The script and storyboard of one of the catalog's short films.
struct SceneRoute {
    static constexpr auto name = "scene";

    Json film = Json::object();
    int index = 0;
};

/// The shooting plan.
struct ShootRoute {
    static constexpr auto name = "shoot";

    Json session = Json::object();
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

/// The practice flow of a session: takes, reviews and the next practice.
struct CoachingFlowRoute {
    static constexpr auto name = "coaching-flow";

    Json session = Json::object();
};

} // namespace sv
