/*
 * Binds the camera routes to the models and views that serve them. Each entry names a route type,
 * its model type and a view in the `Camera` module, so opening a route elsewhere needs no
 * knowledge of its page. The table must have these entries before one of the routes is opened.
 */
#include "camera/camera_module.h"

#include "camera/console/ptz_console_model.h"
#include "camera/console/ptz_entry_model.h"
#include "camera/drama/drama_film_model.h"
#include "camera/drama/drama_set_model.h"
#include "camera/orbit/orbit_camera_picker_model.h"
#include "camera/pickers/camera_zoom_model.h"
#include "camera/pickers/five_camera_picker_model.h"
#include "camera/pickers/public_studio_picker_model.h"
#include "camera/public_studio/public_studio_model.h"
#include "camera/sofa/sofa_studio_model.h"
#include "camera/theater/template_film_result_model.h"
#include "camera/theater/template_h3_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerCameraRoutes(RouteTable& routes) {
    // The call chosen sets how the view is shown: `page` for a screen of its own, `embedded` for a
    // part inside another view, `dialog` for the zoom. The view is named by a string, which the
    // compiler cannot check, so renaming a view means changing it here too.
    routes.page<PtzConsoleRoute, PtzConsoleModel>("Camera.GlamPtzConsolePage");
    routes.embedded<PtzEntryButtonRoute, PtzEntryModel>("Camera.GlamPtzEntryButton");
    routes.page<DramaSofaStudioRoute, SofaStudioModel>("Camera.GlamDramaSofaStudioPage");
    routes.page<DramaSetRoute, DramaSetModel>("Camera.GlamDramaSetPage");
    routes.page<DramaFilmRoute, DramaFilmModel>("Camera.DramaFilmPage");
    routes.page<PublicStudioRoute, PublicStudioModel>("Camera.PublicStudioPage");
    routes.embedded<FiveCameraPickerRoute, FiveCameraPickerModel>("Camera.FiveCameraPicker");
    routes.embedded<PublicStudioPickerRoute, PublicStudioPickerModel>("Camera.PublicStudioCameraPicker");
    routes.embedded<OrbitCameraPickerRoute, OrbitCameraPickerModel>("Camera.OrbitCameraPicker");
    routes.dialog<CameraZoomRoute, CameraZoomModel>("Camera.CameraZoomDialog");
    routes.page<TemplateH3Route, TemplateH3Model>("Camera.TemplateH3Page");
    routes.page<TemplateFilmResultRoute, TemplateFilmResultModel>("Camera.TemplateFilmResultPage");
}

} // namespace sv
