/*
 * Opens film studio and film template pages with fixed route arguments, then looks up an item
 * where the sample needs one. The last sample does more: it publishes content while the app runs
 * and waits for the revision to rise before it opens the page.
 */
#include "cloud/content/published_content.h"
#include "routes/film_routes.h"
#include "sandbox/world/content.h"
#include "shot/sample.h"
#include "support/basics/wait.h"

namespace sv::shot {
namespace {

using test::RunningApp;

const Sample set("film-studio-set-dance", [](RunningApp& app) {
    app.navigator().open(FilmStudioSetRoute{.field = "dance", .coachId = "coach_d02"});
    app.item("film-studio-angles");
});

const Sample guide("film-studio-set-guide", [](RunningApp& app) {
    app.navigator().open(FilmStudioSetRoute{.field = "dance", .coachId = "coach_d02"});
    app.item("film-studio-angles");
    app.settle();
    std::ignore = app.reach(app.item("film-studio-guide-slider"));
});

const Sample recommended("film-template-recommended", [](RunningApp& app) {
    app.navigator().open(
        FilmTemplateRoute{.templateId = "my-arrival", .recommendationTemplateId = "my-arrival"});
    app.item("selected-reference-continue");
});

// Unlike the sample above, this route carries no recommended template id.
const Sample broken("film-template-broken", [](RunningApp& app) {
    app.navigator().open(FilmTemplateRoute{.templateId = "y2k-magazine"});
    app.item("selected-reference-continue");
});

const Sample sample("film-studio-video-sample", [](RunningApp& app) {
    app.navigator().open(FilmStudioVideoRoute{.firstClip = "assets/clips/Starvale-Guide-to-Set-V3.mp4",
                                              .fallbackClip = "assets/clips/Starvale-Guide-to-Set-V3.mp4",
                                              .title = "GUIDE → ON SET"});
});

// A gate title in the Korean face, which has its own size.
const Sample korean("film-template-strip-korean", [](RunningApp& app) {
    // Waiting for a revision of zero or more gives `before` a settled value. If it were read as,
    // say, -1, the first load at 0 would already satisfy `> before`, and the page could open
    // without the new title.
    const auto& content = app.service<PublishedContent>();
    (void)test::waitUntil([&] { return content.revision() >= 0; });
    const qint64 before = content.revision();
    // The window goes inactive before the content is published and active again after it, so
    // whatever reacts to the return finds the new title there.
    app.machine.platform.foreground->setWindowActive(false);
    app.sandbox.with([](sandbox::World& world) {
        sandbox::publishContent(world,
                                {{"items", {{"template.metal-icon", {{"title", "나의 이미지 만들기"}}}}}});
    });
    app.machine.platform.foreground->setWindowActive(true);
    (void)test::waitUntil([&] { return content.revision() > before; });
    app.navigator().open(FilmTemplateStripRoute{});
    app.item("film-template-strip");
});

} // namespace
} // namespace sv::shot
