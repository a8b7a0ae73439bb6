#include "coach/coach_module.h"

#include "ui/navigation/route_table.h"

namespace sv {

void registerCoachRoutes(RouteTable& routes) {
    (void)routes;
}

} // namespace sv
