#include "film/film_module.h"

#include "film/camera_section/film_camera_section_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerFilmRoutes(RouteTable& routes) {
    routes.embedded<FilmCameraSectionRoute, FilmCameraSectionModel>("Film.FilmCameraSection");
}

} // namespace sv
