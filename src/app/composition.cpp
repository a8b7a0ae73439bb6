/*
 * Assembles the process: it creates the shared services, fills the route table from the modules,
 * and later runs the start work that needs waiting. makeProcessServices runs synchronously and
 * returns the finished container; startProcessServices takes that container, clears old screen
 * folders in the background and then initializes the member sign-in. The container is shared, so
 * the coroutine keeps it alive across its waits.
 */
#include "app/composition.h"

#include "account/account_module.h"
#include "app/boot/boot_model.h"
#include "app/my/my_routes.h"
#include "app/shell/style_choice_model.h"
#include "base/async/background.h"
#include "base/screen_folders.h"
#include "beauty/beauty_module.h"
#include "beauty/landing/last_pick.h"
#include "camera/camera_module.h"
#include "cloud/cloud_module.h"
#include "cloud/content/asset_index.h"
#include "coach/coach_module.h"
#include "core/auth/member_auth.h"
#include "core/core_module.h"
#include "creation/creation_module.h"
#include "creation/gate_title/gate_fonts.h"
#include "desktop/desktop_module.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "film/film_module.h"
#include "idol_stage/idol_stage_module.h"
#include "makeup_film/makeup_film_module.h"
#include "practice/practice_module.h"
#include "quick_studio/quick_studio_module.h"
#include "ui/navigation/home_controller.h"
#include "ui/text/application_fonts.h"
#include "ui/ui_module.h"

#include <future>

namespace sv {
namespace {

// Each module adds its own destinations. The style choice sheet and the boot page are bound here
// directly; a new module's routes need a call in this list before anything can open them.
void registerRoutes(RouteTable& routes) {
    registerUiRoutes(routes);
    registerCameraRoutes(routes);
    registerPracticeRoutes(routes);
    registerIdolStageRoutes(routes);
    registerAccountRoutes(routes);
    registerDesktopRoutes(routes);
    registerMyRoutes(routes);
    registerCreationRoutes(routes);
    routes.sheet<StyleChoiceRoute, StyleChoiceModel>("App.StyleChoiceSheet");
    registerBeautyRoutes(routes);
    registerFilmRoutes(routes);
    registerMakeupFilmRoutes(routes);
    registerCoachRoutes(routes);
    registerQuickStudioRoutes(routes);
    routes.page<BootRoute, BootModel>("App.BootPage");
}

} // namespace

std::shared_ptr<Services> makeProcessServices(Settings settings, Platform platform,
                                              std::shared_ptr<Clock> clock) {
    // Fonts are registered while the platform value is still whole, since it is moved into the
    // core services further down.
    registerApplicationFonts(platform.folders);
    registerGateFonts(platform.folders);
    // The asset index is read while the core services read the translations: the two largest files of the
    // start.
    auto assets =
        std::async(std::launch::async, [folders = platform.folders] { return AssetIndex::load(folders); });
    auto services = std::make_shared<Services>();
    addCoreServices(*services, std::move(settings), std::move(platform), std::move(clock));
    // Waits for the reader if it is still busy, and rethrows here whatever its loading threw, so a
    // missing index stops the start instead of surfacing later.
    services->make<AssetIndex>(assets.get());
    addCloudServices(*services);
    services->make<CorvelHomeController>();
    services->make<PcDesktopShell>();
    services->make<IdolArchiveLastPick>();
    addDesktopServices(*services);
    registerRoutes(services->make<RouteTable>());
    return services;
}

Task<> startProcessServices(std::shared_ptr<Services> services) {
    // What the screens of a killed copy of the program left goes first: a few folders, quickly removed.
    co_await inBackground(
        [folder = services->get<Platform>().folders.temporary] { sweepScreenFolders(folder); });
    // Runs after the sweep has ended. An exception from either step reaches whoever awaits this
    // coroutine, which for the application is the start-up gate's callback.
    co_await services->get<MemberAuth>().initialize();
}

} // namespace sv
