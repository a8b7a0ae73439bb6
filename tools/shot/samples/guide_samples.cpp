/*
 * Opens the guide call, with and without the settings page beneath it, a photo source with a
 * picked image, and a lookbook film.
 */
#include "routes/common_routes.h"
#include "routes/film_routes.h"
#include "routes/lookbook_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

const Sample guideCall("guide-call", [](test::RunningApp& app) {
    app.navigator().open(SettingsRoute{});
    app.item("guide-toggle-app-settings");
    app.settle(100);
    app.press("glam-guide-call");
});

const Sample guideCallHome("guide-call-home", [](test::RunningApp& app) { app.press("glam-guide-call"); });

const Sample photoPicked("photo-source-picked", [](test::RunningApp& app) {
    app.navigator().open(PhotoSourceRoute{});
    // The dialog's answer is set before the press that asks for it.
    app.machine.dialogs->filesToChoose = {
        {app.machine.platform.folders.asset("assets/images/idol-archive-03.png")}};
    app.press("photo-source-pick");
    app.item("photo-source-preview");
});

// There is no sign-in, so the film opens for a guest.
const Sample membersOnly("members-only", [](test::RunningApp& app) {
    app.navigator().open(
        LookbookDetailRoute{.film = builtInArchiveMedia().first(), .films = builtInArchiveMedia()});
});

} // namespace
} // namespace sv::shot
