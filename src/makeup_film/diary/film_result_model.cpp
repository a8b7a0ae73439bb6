/*
 * Fills a finished film's page with two embedded screens, the player and the save button, and lets
 * the makeup film's page tell its opener that another concept is wanted.
 */
#include "makeup_film/diary/film_result_model.h"

#include "routes/beauty_routes.h"
#include "routes/saving_routes.h"

namespace sv {

void FilmResultModel::show(Film film) {
    // Copied rather than moved, because the save button's base name below still needs the id.
    film_ = embed(BeautyAssetRoute{.api = std::move(film.api),
                                   .assetId = film.assetId,
                                   .video = true,
                                   .sameMember = std::move(film.sameMember)});
    saveButton_ = embed(GlamSaveNowRoute{.file = std::move(film.file),
                                         .baseName = "Starvale-" + film.assetId,
                                         .video = true,
                                         .buttonKey = film.buttonKey});
}

void MakeupFilmResultModel::start() {
    show({.api = route_.api,
          .assetId = route_.master,
          .file = route_.file,
          .buttonKey = "makeup-film-result-save"});
}

void MakeupFilmResultModel::newConcept() {
    // Without the offer, or when the page is no longer current, the call does nothing.
    if (route_.offersNewConcept && isCurrent())
        finish<MakeupFilmResultRoute>(true);
}

} // namespace sv
