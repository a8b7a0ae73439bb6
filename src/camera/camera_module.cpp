#include "camera/camera_module.h"

#include "camera/console/ptz_console_model.h"
#include "camera/console/ptz_entry_model.h"
#include "camera/sofa/sofa_studio_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerCameraRoutes(RouteTable& routes) {
    routes.page<PtzConsoleRoute, PtzConsoleModel>("Camera.GlamPtzConsolePage");
    routes.embedded<PtzEntryButtonRoute, PtzEntryModel>("Camera.GlamPtzEntryButton");
    routes.page<DramaSofaStudioRoute, SofaStudioModel>("Camera.GlamDramaSofaStudioPage");
}

} // namespace sv
