/*
 * Registers samples of the photo selection page and the taste entry page, driven by the `MainRoad`
 * and `DebutRoad` helpers. Each sample stops its road at the step it wants to show. The first road
 * runs prepare, create and awaitOutcome; the second runs select, answer, open and shoot, where a
 * sample may leave out the answers or the shot.
 */
#include "routes/creation_routes.h"
#include "shot/sample.h"
#include "support/journey/debut_road.h"
#include "support/journey/main_road.h"

namespace sv::shot {
namespace {

using test::MainRoad;
using test::RunningApp;

const Sample empty("photo-select", [](RunningApp& app) { MainRoad(app).openPhotoSelect(); });

const Sample picked("photo-select-picked", [](RunningApp& app) { MainRoad(app).prepare(); });

// Goes as far as creating without a sign-in, and ignores the outcome because whatever page follows
// is the one to show.
const Sample guest("photo-select-guest", [](RunningApp& app) {
    MainRoad road(app);
    road.prepare();
    road.create();
    std::ignore = road.awaitOutcome();
});

const Sample review("photo-select-review", [](RunningApp& app) {
    app.navigator().open(StyleEntryRoute{});
    app.item("style-page-line");
    app.settle();
    MainRoad(app).pick(3);
    app.press("selection-main-action");
});

const Sample column("photo-select-column", [](RunningApp& app) {
    app.navigator().open(StyleEntryRoute{});
    app.item("style-page-line");
    app.settle();
    MainRoad(app).pick(2);
});

// The image is looked up only when `awaitOutcome` reports success.
const Sample result(SelectedImageResultRoute::name, [](RunningApp& app) {
    app.signIn();
    MainRoad road(app);
    road.prepare();
    road.create();
    if (road.awaitOutcome())
        app.item("beauty-asset-image");
});

} // namespace
} // namespace sv::shot

namespace sv::shot {
namespace {

using test::DebutRoad;

const Sample debut(TasteEntryRoute::name, [](RunningApp& app) {
    app.signIn();
    DebutRoad road(app);
    road.select();
    road.open();
});

const Sample debutAnswered("taste-entry-answered", [](RunningApp& app) {
    app.signIn();
    DebutRoad road(app);
    road.select();
    road.answer();
    road.open();
});

const Sample debutShot("taste-entry-result", [](RunningApp& app) {
    app.signIn();
    DebutRoad road(app);
    road.select();
    road.answer();
    road.open();
    road.shoot();
    app.item("beauty-asset-image");
});

// The finished photo is still half way down, so the page keeps it before it offers the next one.
const Sample debutKeeping("taste-entry-keeping", [](RunningApp& app) {
    app.signIn();
    DebutRoad road(app);
    road.select();
    road.answer();
    road.open();
    // The stall has to be in place before the press that starts the shot. Restricting it to GET
    // leaves other methods on the asset path alone.
    app.sandbox.inject("/v1/beauty/assets/*", sandbox::Fault::stall().only("GET").always());
    app.press("taste-generate");
    // Throwing here keeps the sample from passing off another state of the page as the keeping
    // state.
    if (!app.advanceUntil(
            [&] { return app.showsText(sv::tr("이미지가 완성됐어요. 이 컴퓨터에 보관하고 있어요.")); }))
        throw std::runtime_error("MY DEBUT does not keep its photo.");
});

} // namespace
} // namespace sv::shot
