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

/// Embedded: films a cut from one of the member's reference images with the five-camera picker.
struct FilmCameraSectionRoute {
    static constexpr auto name = "film-camera-section";

    /// Each with at least the texts "id" and "imageRef".
    Json references = Json::array();
};

} // namespace sv
