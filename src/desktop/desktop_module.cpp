/*
 * Creates the services of the desktop part and ties each of its routes to a model and a QML view.
 * The services are made in order of need, since later ones are built from earlier ones. The route
 * table is filled separately, and the screens then fetch these services by type when they run.
 */
#include "desktop/desktop_module.h"

#include "base/settings.h"
#include "cloud/api/cloud_api.h"
#include "cloud/content/published_content.h"
#include "desktop/admin/admin_override_store.h"
#include "desktop/admin/pc_edit_models.h"
#include "desktop/guidebook/pc_guidebook_model.h"
#include "desktop/home/pc_home_model.h"
#include "desktop/library/pc_library_model.h"
#include "desktop/library/pc_media_library.h"
#include "desktop/parts/pc_drama_model.h"
#include "desktop/parts/pc_open_studio_model.h"
#include "desktop/runtime/operator_runtime.h"
#include "desktop/shell/desktop_shell_model.h"
#include "desktop/views/pc_lookbook_model.h"
#include "desktop/views/pc_makeup_model.h"
#include "desktop/views/pc_my_works_model.h"
#include "desktop/views/pc_studio_model.h"
#include "platform/platform.h"

#include <QDir>

namespace sv {

void addDesktopServices(Services& services) {
    const Folders& folders = services.get<Platform>().folders;
    // Made before PcLookup, whose constructor takes it. The configuration folder keeps the edits
    // apart from the program's own files.
    const auto& overrides = services.make<AdminOverrideStore>(
        folders.configuration + "/Starvale/admin_overrides.json", services.get<Settings>().adminEditPassword);
    services.make<PcLookup>(overrides, services.get<PublishedContent>());
    // The two folders differ when the program is started from a directory other than its own.
    services.make<PcMediaLibrary>(QStringList{folders.program, QDir::currentPath()});
    services.make<OperatorRuntime>(services.find<CloudApi>(), services.find<Clock>());
}

void registerDesktopRoutes(RouteTable& routes) {
    // The first type is what callers open, the second is the model behind it, and the string names
    // the view. A misspelt view name is not caught when this compiles.
    routes.embedded<DesktopShellRoute, DesktopShellModel>("Desktop.PcDesktopShellView");
    routes.embedded<PcHomeViewRoute, PcHomeModel>("Desktop.PcHomeView");
    routes.embedded<PcStudioViewRoute, PcStudioModel>("Desktop.PcStudioView");
    routes.embedded<PcPhotoToFilmViewRoute, PcPhotoToFilmModel>("Desktop.PcPhotoToFilmView");
    routes.embedded<PcLookbookViewRoute, PcLookbookModel>("Desktop.PcLookbookView");
    routes.embedded<PcMakeupViewRoute, PcMakeupModel>("Desktop.PcMakeupView");
    routes.embedded<PcMyWorksViewRoute, PcMyWorksModel>("Desktop.PcMyWorksView");
    routes.embedded<PcLibraryViewRoute, PcLibraryModel>("Desktop.PcLibraryView");
    routes.embedded<PcGuidebookViewRoute, PcGuidebookModel>("Desktop.PcGuidebookView");
    routes.embedded<PcTheaterViewRoute, PcTheaterModel>("Desktop.PcTheaterView");
    routes.embedded<PcOpenStudioViewRoute, PcOpenStudioModel>("Desktop.PcOpenStudioView");
    // Four routes share one view, which therefore has to work with each of the four models.
    routes.embedded<PcIdolFilmViewRoute, PcIdolFilmModel>("Desktop.PcIdolPartView");
    routes.embedded<PcIdolMakeupViewRoute, PcIdolMakeupModel>("Desktop.PcIdolPartView");
    routes.embedded<PcStudioOneViewRoute, PcStudioOneModel>("Desktop.PcIdolPartView");
    routes.embedded<PcStudioTwoViewRoute, PcStudioTwoModel>("Desktop.PcIdolPartView");
    routes.embedded<PcDramaViewRoute, PcDramaModel>("Desktop.PcDramaView");
    // The model of the embedded studio serves here a second time, under a page with a view of its
    // own.
    routes.page<PcTheaterStudioRoute, PcStudioOneModel>("Desktop.PcTheaterStudioPage");
    // This page has no model class of its own and uses the plain base.
    routes.page<PcMembersOnlyRoute, ScreenModel>("Desktop.PcMembersOnlyPage");

    routes.dialog<PcLookPreviewRoute, PcLookPreviewModel>("Desktop.PcLookPreviewDialog");
    routes.dialog<PcImageViewerRoute, PcImageViewerModel>("Desktop.PcImageViewer");
    // startPcEditWithGate awaits this dialog. The two editors below it are opened with the key of
    // the text or picture to change.
    routes.dialog<PcEditGateRoute, PcEditGateModel>("Desktop.PcEditGateDialog");
    routes.dialog<PcTextEditorRoute, PcTextEditorModel>("Desktop.PcTextEditorDialog");
    routes.dialog<PcMediaEditorRoute, PcMediaEditorModel>("Desktop.PcMediaEditorDialog");
}

} // namespace sv
