/*
 * Registers pictures of the public studio: as opened, with a still, while a still loads, with a
 * film and zoomed. The helpers build on each other, from sign-in to a made still, and time is
 * advanced until the awaited control shows.
 */
#include "routes/camera_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

void openStudio(test::RunningApp& app) {
    app.signIn();
    app.navigator().open(PublicStudioRoute{"assets/images/public-studio-sample-1.png"});
}

void shootStill(test::RunningApp& app, const QString& camera) {
    openStudio(app);
    app.press(camera);
    (void)app.advanceUntil([&] { return app.shows("camera-still"); });
}

const Sample studio("public-studio", openStudio);

const Sample still("public-studio-still", [](test::RunningApp& app) { shootStill(app, "public-cam-1"); });

// A made still on its way down.
const Sample loading("public-studio-still-loading", [](test::RunningApp& app) {
    openStudio(app);
    // Stalls only GET requests for assets, so the request that makes the still gets through and
    // the download hangs. It must be in place before the camera is pressed.
    app.sandbox.inject("/v1/beauty/assets/*", sandbox::Fault::stall().only("GET").always());
    app.press("public-cam-1");
    (void)app.advanceUntil([&] {
        // The item may be absent or hidden at first, and its text also covers earlier stages, so
        // all three conditions are needed to stop at the download.
        const QQuickItem* progress = app.find("camera-progress");
        return progress && progress->isVisible() && progress->property("text").toString().contains("받고");
    });
});

const Sample film("public-studio-film", [](test::RunningApp& app) {
    shootStill(app, "public-cam-3");
    app.press("camera-video-shoot");
    (void)app.advanceUntil([&] { return app.shows("camera-video-save"); });
});

const Sample zoom("public-studio-zoom", [](test::RunningApp& app) {
    shootStill(app, "public-cam-4");
    app.press("public-studio-expand");
    app.settle(500);
});

} // namespace
} // namespace sv::shot
