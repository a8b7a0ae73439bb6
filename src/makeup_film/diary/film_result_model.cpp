#include "makeup_film/diary/film_result_model.h"

#include "routes/beauty_routes.h"
#include "routes/saving_routes.h"

namespace sv {

void MakeupFilmResultModel::start() {
    film_ = embed(BeautyAssetRoute{.api = route_.api, .assetId = route_.master, .video = true});
    saveButton_ = embed(GlamSaveNowRoute{.file = route_.file,
                                         .baseName = "Starvale-" + route_.master,
                                         .video = true,
                                         .buttonKey = "makeup-film-result-save"});
}

void MakeupFilmResultModel::newConcept() {
    if (route_.offersNewConcept && isCurrent())
        finish<MakeupFilmResultRoute>(true);
}

} // namespace sv
