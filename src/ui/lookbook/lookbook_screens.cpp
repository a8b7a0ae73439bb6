/*
 * Ties each lookbook route to the model that serves it and the QML component that shows it. The
 * film detail is registered as a page, the other three as embedded parts of a screen. A route
 * opened by name finds its destination through this table.
 */
#include "ui/lookbook/lookbook_screens.h"

#include "ui/lookbook/film_strip_model.h"
#include "ui/lookbook/lookbook_detail_model.h"
#include "ui/lookbook/media_lookbook_model.h"
#include "ui/lookbook/multi_angle_model.h"

namespace sv {

void registerLookbookRoutes(RouteTable& routes) {
    routes.page<LookbookDetailRoute, LookbookDetailModel>("Ui.LookbookDetailPage");
    routes.embedded<LookbookFilmStripRoute, FilmStripModel>("Ui.GlamLookbookFilmStrip");
    routes.embedded<MediaLookbookRoute, MediaLookbookModel>("Ui.MediaLookbook");
    routes.embedded<MultiAngleEditsRoute, MultiAngleModel>("Ui.GlamMultiAngleEdits");
}

} // namespace sv
