/*
 * Declares the registration of the lookbook routes, needing only a forward-declared table.
 */
#pragma once

namespace sv {

class RouteTable;

void registerLookbookRoutes(RouteTable& routes);

} // namespace sv
