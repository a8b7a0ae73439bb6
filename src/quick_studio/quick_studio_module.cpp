/*
 * Ties each quick studio route to the model that drives it and the name of its view; the film
 * chooser for a result opens as a sheet, the other two as pages.
 */
#include "quick_studio/quick_studio_module.h"

#include "quick_studio/montage/photo_studio_model.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "quick_studio/studio/result_film_sheet_model.h"
#include "ui/navigation/route_table.h"

namespace sv {

void registerQuickStudioRoutes(RouteTable& routes) {
    routes.page<QuickStudioRoute, QuickStudioModel>("QuickStudio.QuickStudioPage");
    routes.page<PhotoStudioRoute, PhotoStudioModel>("QuickStudio.PhotoStudioPage");
    routes.sheet<QuickResultFilmRoute, ResultFilmSheetModel>("QuickStudio.ResultFilmSheet");
}

} // namespace sv
