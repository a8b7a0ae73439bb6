/*
 * Declares the call that enters the video screens into a route table.
 */
#pragma once

namespace sv {

class RouteTable;

void registerVideoRoutes(RouteTable& routes);

} // namespace sv
