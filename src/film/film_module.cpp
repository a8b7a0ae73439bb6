#include "film/film_module.h"

#include "ui/navigation/route_table.h"

namespace sv {

void registerFilmRoutes(RouteTable& routes) {
    (void)routes;
}

} // namespace sv
