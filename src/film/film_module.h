#pragma once

namespace sv {

class RouteTable;

void registerFilmRoutes(RouteTable& routes);

} // namespace sv
