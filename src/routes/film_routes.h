#pragma once

#include "base/json.h"

namespace sv {

/// The AI film studio. With no "field" in its plan or survey it shows the casting hub.
struct CloudStudioRoute {
    static constexpr auto name = "cloud-studio";

    /// "analyze" opens the analysis task, anything else the video task.
    QString task;
    /// The path of the member's photo or clip.
    QString source;
    QString referenceVideoAsset;
    Json plan = Json::object();
    Json survey = Json::object();
};

/// Picks a portrait for the film studio.
struct PhotoSourceRoute {
    static constexpr auto name = "photo-source";
};

/// The branded landing of the film studio for a training field and a coach; both may be empty.
struct FilmStudioLandingRoute {
    static constexpr auto name = "film-studio-landing";

    QString field = {};
    QString coachId = {};
};

/// A full-page player of a sample film at a secure web address.
struct FilmStudioVideoRoute {
    static constexpr auto name = "film-studio-video";

    QString address;
    QString title;
    QString copy = {};
};

} // namespace sv
