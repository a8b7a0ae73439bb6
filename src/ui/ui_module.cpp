/*
 * Ties the route types of the shared UI to their models and QML components in one RouteTable,
 * after letting the video and lookbook modules add their own.
 */
#include "ui/ui_module.h"

#include "routes/film_routes.h"
#include "ui/controls/date/date_picker_model.h"
#include "ui/guides/call/guide_call.h"
#include "ui/language/language_model.h"
#include "ui/links/corvel_link.h"
#include "ui/lookbook/lookbook_screens.h"
#include "ui/navigation/confirm_model.h"
#include "ui/navigation/home_controller.h"
#include "ui/navigation/route_table.h"
#include "ui/pages/photo_source_model.h"
#include "ui/saving/glam_save_now_model.h"
#include "ui/saving/temporary_results_model.h"
#include "ui/video/video_screens.h"

namespace sv {

// Each template call names the route type, the model type and the QML component, and the method
// chosen (page, dialog, sheet or embedded) sets the kind of entry. LanguageModel serves two
// routes, one embedded and one a page, and SettingsRoute uses the plain ScreenModel because it
// names no model of its own.
void registerUiRoutes(RouteTable& routes) {
    registerVideoRoutes(routes);
    registerLookbookRoutes(routes);
    routes.dialog<ConfirmRoute, ConfirmModel>("Ui.ConfirmDialog");
    routes.dialog<DatePickerRoute, DatePickerModel>("Ui.DatePickerDialog");
    routes.embedded<GlamSaveNowRoute, GlamSaveNowModel>("Ui.GlamSaveNowButton");
    routes.page<TemporaryResultsRoute, TemporaryResultsModel>("Ui.TemporaryResultsPage");
    routes.sheet<GuideCallRoute, GuideCallModel>("Ui.GlamGuideCallSheet");
    routes.page<SettingsRoute, ScreenModel>("Ui.CorvelSettingsPage");
    routes.page<PhotoSourceRoute, PhotoSourceModel>("Ui.PhotoSourcePage");
    routes.dialog<CopyLinkRoute, CopyLinkModel>("Ui.CopyLinkDialog");
    routes.embedded<HomeActionRoute, HomeActionModel>("Ui.HomeButton");
    routes.embedded<LanguageActionRoute, LanguageModel>("Ui.LanguageMenuButton");
    routes.page<LanguagePacksRoute, LanguageModel>("Ui.LanguagePacksPage");
}

} // namespace sv
