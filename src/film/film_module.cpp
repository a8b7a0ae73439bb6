#include "film/film_module.h"

#include "film/studio/cloud_studio_model.h"
#include "film/studio/completed_film_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerFilmRoutes(RouteTable& routes) {
    routes.page<CloudStudioRoute, CloudStudioModel>("Film.CloudStudioPage");
}

} // namespace sv
