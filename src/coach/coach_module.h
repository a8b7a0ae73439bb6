/*
 * Declares the call that enters the coach routes into a `RouteTable`.
 */
#pragma once

namespace sv {

class RouteTable;

void registerCoachRoutes(RouteTable& routes);

} // namespace sv
