/*
 * Joins a member's drama stills with their films: one function finds the film of a still in the
 * account's list, the other builds the console's route from the stills and the films by camera.
 */
#include "camera/drama/drama_films.h"

#include "desktop/sets/set_destinations.h"
#include "makeup_film/camera_film/camera_film_list.h"

namespace sv {

DramaFilmMatch matchDramaFilm(const Json& films, const QString& assetId, int n) {
    std::optional<QString> pending;
    for (const Json& entry : readCameraFilms(films)) {
        if (textAt(entry, "sourceId") != assetId || integerAt(entry, "camera") != n)
            continue;
        // A finished film ends the search at once, even when a pending one came earlier in the
        // list. Among pending ones the first is kept.
        if (textAt(entry, "state") == "completed" && valueAt(entry, "assetId").is_string())
            return {.filmAsset = textAt(entry, "assetId")};
        if (!pending && isPendingCameraFilm(entry) && valueAt(entry, "id").is_string())
            pending = textAt(entry, "id");
    }
    return {.pendingId = pending};
}

PtzConsoleRoute ownStillsConsole(const DramaSet& set, const OwnStills& stills,
                                 const QMap<int, QString>& films, int initialCam) {
    PtzConsoleRoute route{.camLabels = set.camLabels, .title = set.title};
    if (stills.empty())
        return route;
    const auto own = std::ranges::find(stills, mainCamera, &OwnStills::value_type::first);
    const int first = own != stills.end() ? mainCamera : stills.front().first;
    const auto sourceOf = [&](int n, double focal) {
        // The result is used unchecked, so `n` must be a camera that is in `stills`.
        const auto still = std::ranges::find(stills, n, &OwnStills::value_type::first);
        return PtzSource{.still = still->second, .video = films.value(n), .focal = focal};
    };
    // With stills of cameras 4 and 1 only, in that order, camera 2 shows still and film 4 but
    // keeps its own focal length. Asking for camera 3 then starts at 2.
    route.sources[mainCamera] = sourceOf(first, dramaFocal(mainCamera));
    bool hasInitial = initialCam == mainCamera;
    for (const auto& [n, path] : stills) {
        if (n == mainCamera)
            continue;
        route.sources[n] = sourceOf(n, dramaFocal(n));
        hasInitial = hasInitial || n == initialCam;
    }
    route.initialCam = hasInitial ? initialCam : mainCamera;
    return route;
}

} // namespace sv
