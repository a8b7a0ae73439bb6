#pragma once

#include "base/json.h"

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

/// Embedded: the "coaching" part of a saved analysis.
struct CoachingReportRoute {
    static constexpr auto name = "coaching-report";

    Json coaching = Json::object();
};

} // namespace sv
