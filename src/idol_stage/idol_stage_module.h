/*
 * Declares the one call that registers the idol stage's routes.
 */
#pragma once

namespace sv {

class RouteTable;

void registerIdolStageRoutes(RouteTable& routes);

} // namespace sv
