#include "routes/camera_film_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/server/faults.h"
#include "shot/sample.h"
#include "support/journey/makeup_film_road.h"

namespace sv::shot {
namespace {

using test::MakeupFilmRoad;
using test::RunningApp;

const Sample diary("makeup-film", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(MakeupFilmRoute{});
    app.press("glam-video-get");
    app.settle(1500);
});

/// A finished film whose cuts the service published, so the viewer compares the member's own cut.
void finishFilm(RunningApp& app) {
    app.signIn();
    app.sandbox.with([](sandbox::World& world) { world.section("makeup-film")["revision"] = 1; });
    MakeupFilmRoad road(app);
    road.prepare();
    if (road.quote())
        road.create();
    road.awaitFilm();
    app.settle(1500);
}

void openCamera(RunningApp& app) {
    app.signIn();
    MakeupFilmRoad(app).prepare();
    app.press("film-camera-button");
    app.settle(2500);
}

const Sample camera("makeup-film-camera", openCamera);
// The dialog's own name: it needs the diary that opens it.
const Sample cameraDialog("makeup-diary-camera", openCamera);

// The film panel of a set on its own, before a still has been made.
const Sample videoPanel("camera-video-panel", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(CameraVideoPanelRoute{.scene = "drama", .camera = 2});
});

/// The camera dialog's picker enlarged.
const Sample cameraZoom("camera-zoom", [](RunningApp& app) {
    openCamera(app);
    app.press("camera-overview-open");
    app.settle(1200);
});

/// The jib crane chosen in the dialog: its cut shows beside the camera.
const Sample jib("makeup-film-camera-jib", [](RunningApp& app) {
    app.signIn();
    MakeupFilmRoad(app).prepare();
    app.press("film-camera-button");
    app.press("cam-4");
    app.settle(2500);
});

const Sample ownCut("makeup-film-own-cut", [](RunningApp& app) {
    finishFilm(app);
    app.press("diary-divider-left");
    app.settle(1200);
});

const Sample enlarged("makeup-diary-preview", [](RunningApp& app) {
    finishFilm(app);
    app.press("diary-expand");
    app.settle(1500);
});

const Sample result("makeup-film-result", [](RunningApp& app) {
    finishFilm(app);
    app.press("film-view");
    app.settle(2500);
});

/// The service fails the film.
const Sample failed("makeup-film-failed", [](RunningApp& app) {
    app.signIn();
    app.sandbox.with([](sandbox::World& world) { world.jobs.failNext("makeup-film"); });
    MakeupFilmRoad road(app);
    road.prepare();
    if (road.quote())
        road.create();
    for (int step = 0; step < 12; ++step)
        app.advance(std::chrono::seconds(5));
    app.settle(1500);
});

/// The service is down when the member asks for a price.
const Sample quoteDown("makeup-film-down", [](RunningApp& app) {
    app.signIn();
    app.sandbox.inject("/v1/beauty/makeup-film/quotes", sandbox::Fault::status(503).always());
    MakeupFilmRoad road(app);
    road.prepare();
    std::ignore = road.quote();
    app.settle(1500);
});

/// The service refuses the payment of the film.
const Sample refused("makeup-film-refused", [](RunningApp& app) {
    app.signIn();
    app.sandbox.inject(MakeupFilmRoad::createPath, sandbox::Fault::status(402));
    MakeupFilmRoad road(app);
    road.prepare();
    if (road.quote())
        road.create();
    app.settle(1500);
});

} // namespace
} // namespace sv::shot
