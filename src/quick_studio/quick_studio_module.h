/*
 * Declares the call that enters the quick studio's routes in a table.
 */
#pragma once

namespace sv {

class RouteTable;

void registerQuickStudioRoutes(RouteTable& routes);

} // namespace sv
