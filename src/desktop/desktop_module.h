#pragma once

namespace sv {

class RouteTable;
class Services;

/// Needs the core, cloud and content services.
void addDesktopServices(Services& services);
void registerDesktopRoutes(RouteTable& routes);

} // namespace sv
