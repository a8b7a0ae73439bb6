/*
 * Embeds the camera film panel for the scene "drama", handing on the route's camera, source and
 * still job unchanged.
 */
#include "camera/drama/drama_film_model.h"

#include "routes/camera_film_routes.h"

namespace sv {

void DramaFilmModel::start() {
    panel_ = embed(CameraVideoPanelRoute{.scene = "drama",
                                         .camera = route_.camera,
                                         .sourceId = route_.sourceId,
                                         .stillJobId = route_.stillJobId});
}

} // namespace sv
