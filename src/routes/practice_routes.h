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

} // namespace sv
