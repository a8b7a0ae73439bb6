#include "quick_studio/quick_studio_module.h"

#include "ui/navigation/route_table.h"

namespace sv {

void registerQuickStudioRoutes(RouteTable& routes) {
    (void)routes;
}

} // namespace sv
