#pragma once

#include "base/json.h"
#include "routes/camera_routes.h"

#include <optional>
#include <utility>
#include <vector>

namespace sv {

struct DramaSet;

/// The member's stills of one job, by camera, in the order in which they arrived.
using OwnStills = std::vector<std::pair<int, QString>>;

/// What the account's camera-film list holds for the still `assetId` of camera `n`: a finished film, or
/// else the id of one that the service is still making.
struct DramaFilmMatch {
    std::optional<QString> filmAsset;
    std::optional<QString> pendingId;
};
DramaFilmMatch matchDramaFilm(const Json& films, const QString& assetId, int n);

/// The console over the member's own stills and films. Camera 2 is always there: without a still of its
/// own it shows the first still again. Starts at `initialCam` when it has a still, else at camera 2.
PtzConsoleRoute ownStillsConsole(const DramaSet& set, const OwnStills& stills,
                                 const QMap<int, QString>& films, int initialCam = mainCamera);

} // namespace sv
