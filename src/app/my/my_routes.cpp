/*
 * Binds the My column, its three section pages and the nickname dialog to their models; the column
 * shares MyMenuModel with the works and settings sections, so a change there reaches all three.
 */
#include "app/my/my_routes.h"

#include "app/my/my_menu_model.h"
#include "app/my/my_saved_model.h"
#include "app/my/nickname_model.h"

namespace sv {

void registerMyRoutes(RouteTable& routes) {
    routes.embedded<MyColumnRoute, MyMenuModel>("App.MyColumn");
    routes.page<MyWorksSectionRoute, MyMenuModel>("App.MyWorksSection");
    routes.page<MySettingsSectionRoute, MyMenuModel>("App.MySettingsSection");
    routes.page<MySavedSectionRoute, MySavedModel>("App.MySavedSection");
    routes.dialog<NicknameRoute, NicknameModel>("App.NicknameDialog");
}

} // namespace sv
