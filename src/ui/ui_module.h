#pragma once

namespace sv {

class RouteTable;

void registerUiRoutes(RouteTable& routes);

} // namespace sv
