/*
 * Declares the function that adds the camera screens to a route table.
 */
#pragma once

namespace sv {

class RouteTable;

void registerCameraRoutes(RouteTable& routes);

} // namespace sv
