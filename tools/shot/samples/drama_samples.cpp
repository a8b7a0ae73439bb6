/*
 * Brings a drama set page to the states of a shoot, from the untouched set to a refused film. The
 * helpers build on each other: `openSet` signs in and opens the page, `pickPhoto` supplies a
 * portrait and the consent, and `shoot` runs both before pressing the button. Samples then advance
 * the app until the page meets a condition. Faults go in before the request they concern.
 */
#include "routes/camera_routes.h"
#include "sandbox/server/faults.h"
#include "shot/sample.h"
#include "support/journey/main_road.h"

namespace sv::shot {
namespace {

void openSet(test::RunningApp& app, const QString& setId) {
    app.signIn();
    app.navigator().open(DramaSetRoute{setId});
    app.item("drama-shoot");
}

// The dialog's answer is prepared before the press that asks for a file. Consent is given only
// after the wait on the picker's `ready` property.
void pickPhoto(test::RunningApp& app) {
    app.machine.dialogs->filesToChoose = {{test::MainRoad(app).portrait()}};
    app.press("drama-pick");
    (void)app.advanceUntil([&] { return app.item("drama-pick")->property("ready").toBool(); });
    app.press("drama-consent");
}

void shoot(test::RunningApp& app, const QString& setId) {
    openSet(app, setId);
    pickPhoto(app);
    app.press("drama-shoot");
}

const Sample plain("drama-set", [](test::RunningApp& app) { openSet(app, "kdrama-rain"); });

const Sample rendering("drama-set-rendering", [](test::RunningApp& app) {
    shoot(app, "kdrama-rain");
    (void)app.advanceUntil([&] { return app.shows("drama-monitor-rendering"); });
    app.settle(300);
});

// Waits twice: first for the camera control to be shown and enabled, then for the rendering
// monitor to disappear. `shows` is tested before `item`, so the control is looked up only once it
// is on the page.
const Sample stills("drama-set-stills", [](test::RunningApp& app) {
    shoot(app, "kdrama-rain");
    (void)app.advanceUntil(
        [&] { return app.shows("drama-my-ptz") && app.item("drama-my-ptz")->isEnabled(); });
    (void)app.advanceUntil([&] { return !app.shows("drama-monitor-rendering"); });
    app.press("drama-tile-3");
    app.settle(500);
});

/// Every camera has ended, and the stills are still coming down.
const Sample saving("drama-set-saving", [](test::RunningApp& app) {
    // Only GET requests stall, so other methods on the asset path are left alone. A `waiting()`
    // count above zero then tells that a download is being held.
    app.sandbox.inject("/v1/beauty/assets/*", sandbox::Fault::stall().only("GET").always());
    shoot(app, "kdrama-rain");
    (void)app.advanceUntil([&] { return app.sandbox.waiting() > 0; });
    app.settle(500);
});

/// The service has not known the set for longer than a minute.
const Sample lost("drama-set-lost", [](test::RunningApp& app) {
    // The hour outlasts the minute named above, and it is set before the shoot so that the coming
    // drama job is the one hidden.
    app.sandbox.with([](sandbox::World& world) { world.jobs.hideNext("drama", std::chrono::hours(1)); });
    shoot(app, "kdrama-rain");
    (void)app.advanceUntil([&] { return app.item("drama-shoot")->isEnabled(); });
    app.settle(500);
});

const Sample studio("drama-studio-set", [](test::RunningApp& app) { openSet(app, "studio-sofa"); });

const Sample studioStills("drama-studio-stills", [](test::RunningApp& app) {
    shoot(app, "studio-hall-a");
    (void)app.advanceUntil([&] { return app.item("drama-my-ptz")->isEnabled(); });
    app.settle(500);
});

const Sample film("drama-film", [](test::RunningApp& app) {
    shoot(app, "kdrama-rain");
    (void)app.advanceUntil([&] { return app.item("drama-film")->isEnabled(); });
    app.press("drama-film");
    app.item("camera-video-shoot");
    app.settle(500);
});

/// The service is down when the member asks for the stills.
const Sample down("drama-set-down", [](test::RunningApp& app) {
    app.sandbox.inject("/v1/drama/*", sandbox::Fault::status(503).always());
    shoot(app, "kdrama-rain");
    // Six steps of five seconds move the app on by 30 seconds in all, before the final settle.
    for (int step = 0; step < 6; ++step)
        app.advance(std::chrono::seconds(5));
    app.settle(1500);
});

/// The service refuses a film of the chosen still.
const Sample filmRefused("drama-film-refused", [](test::RunningApp& app) {
    shoot(app, "kdrama-rain");
    (void)app.advanceUntil([&] { return app.item("drama-film")->isEnabled(); });
    app.press("drama-film");
    // The refusal is injected after the film panel is opened and before the shoot button is
    // pressed, so the still itself is made without any fault.
    app.sandbox.inject("/v1/camera-films/jobs", sandbox::Fault::status(402, "포인트가 부족합니다.").always());
    app.press("camera-video-shoot");
    app.settle(1500);
});

} // namespace
} // namespace sv::shot
