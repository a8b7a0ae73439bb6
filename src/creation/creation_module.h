/*
 * Declares the one call that adds the creation routes to a table.
 */
#pragma once

namespace sv {

class RouteTable;

void registerCreationRoutes(RouteTable& routes);

} // namespace sv
