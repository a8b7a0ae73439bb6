/*
 * Declares the entry point that registers the practice routes.
 */
#pragma once

namespace sv {

class RouteTable;

void registerPracticeRoutes(RouteTable& routes);

} // namespace sv
