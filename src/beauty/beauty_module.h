/*
 * Declares one function, which takes the route table as a reference it may change.
 */
#pragma once

namespace sv {

class RouteTable;

void registerBeautyRoutes(RouteTable& routes);

} // namespace sv
