/*
 * Declares the function that adds the makeup film screens to a route table.
 */
#pragma once

namespace sv {

class RouteTable;

void registerMakeupFilmRoutes(RouteTable& routes);

} // namespace sv
