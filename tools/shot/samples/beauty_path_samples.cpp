/*
 * Registers the pictures along the beauty path: landing, welcome with its moods, detail and
 * studio. Three helpers sign in, open a page and end by asking for an item on it, and the samples
 * carry on from there with a few presses. The detail page is opened in its own sample.
 */
#include "base/files.h"
#include "routes/beauty_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

using test::RunningApp;

constexpr auto look = "assets/images/idol-archive-07.png";

// Returns once the entry button has been asked for, which the preview sample presses next.
void openLanding(RunningApp& app) {
    app.signIn();
    app.navigator().open(IdolBeautyLandingRoute{.field = "dance", .coachId = "d1"}, {.theme = "r62Beauty"});
    app.item("idol-entry-button");
}

void openWelcome(RunningApp& app) {
    app.signIn();
    app.navigator().open(
        BeautyWelcomeRoute{.entry = {.selectedAsset = look, .field = "dance", .coachId = "d1"}},
        {.theme = "r62Beauty"});
    app.item("beauty-welcome-page");
}

// Copies a packaged portrait to a path of the test machine and passes that path to the route, so
// the studio opens with a photo already chosen. The copy must be made before the route opens.
void openStudio(RunningApp& app) {
    app.signIn();
    const QString photo = app.machine.path("me.webp");
    copyFileAtomically(app.machine.platform.folders.asset("assets/images/faculty-v1-pro-v1.webp"), photo);
    app.navigator().open(BeautyStudioRoute{.resume = true, .photo = photo});
    app.item("beauty-prepare-brief");
}

const Sample landing("beauty-landing", openLanding);

const Sample landingLooks("beauty-landing-looks", [](RunningApp& app) {
    openLanding(app);
    // The lower sections, which set how far the page scrolls, come after its first frame.
    app.item("stage-sign-in");
    app.press("stage-nav-looks");
});

const Sample preview("beauty-landing-preview", [](RunningApp& app) {
    openLanding(app);
    app.press("idol-entry-button");
    app.item("stage-preview-select");
});

const Sample welcome("beauty-welcome", openWelcome);

const Sample moods("beauty-welcome-moods", [](RunningApp& app) {
    openWelcome(app);
    // The second mood is reached but not pressed, so no sheet covers the page.
    std::ignore = app.reach(app.item("beauty-mood-open-2"));
    app.settle();
});

const Sample moodSheet("beauty-mood-sheet", [](RunningApp& app) {
    openWelcome(app);
    app.press("beauty-mood-open-1");
    app.item("beauty-mood-make-film");
});

const Sample detail("makeup-detail", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(BeautyDetailStudioRoute{.field = "dance", .coachId = "d1"}, {.theme = "r62Beauty"});
    app.press("makeup-detail-eyes");
});

// Goes from the brief to the guidance and picks the free usage, in the order in which the page
// offers these controls.
const Sample studio("makeup-studio", [](RunningApp& app) {
    openStudio(app);
    app.press("beauty-prepare-brief");
    app.item("beauty-guidance");
    app.press("beauty-guidance");
    app.press("beauty-usage-free");
});

} // namespace
} // namespace sv::shot
