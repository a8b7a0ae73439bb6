#pragma once

#include "base/async/task.h"

#include <QString>

#include <functional>
#include <optional>

namespace sv {

/// Embedded: turns one finished camera still into a short film, and lists the account's films of a scene.
/// Whoever embeds it hands it a new still with `CameraVideoPanelModel::configure`; its state stays.
struct CameraVideoPanelRoute {
    static constexpr auto name = "camera-video-panel";

    /// "portrait", "studio" or "drama".
    QString scene;
    int camera = 1;
    /// The finished still; empty while it is being made.
    QString sourceId = {};
    QString stillJobId = {};
};

/// Embedded: saving a finished camera film and preparing the next shoot.
struct CameraVideoResultActionsRoute {
    static constexpr auto name = "camera-video-result-actions";

    /// Gives the saved path, or nothing when the member cancelled.
    std::function<Task<std::optional<QString>>()> save;
    std::function<void()> next;
    /// The panel's owner test.
    std::function<bool()> current;
};

} // namespace sv
