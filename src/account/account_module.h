#pragma once

namespace sv {

class RouteTable;

void registerAccountRoutes(RouteTable& routes);

} // namespace sv
