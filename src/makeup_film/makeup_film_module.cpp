#include "makeup_film/makeup_film_module.h"

#include "ui/navigation/route_table.h"

namespace sv {

void registerMakeupFilmRoutes(RouteTable& routes) {
    (void)routes;
}

} // namespace sv
