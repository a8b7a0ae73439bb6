/*
 * Opens the video players, the lookbook and the showcase deck, mostly by a route and a lookup of
 * one control. The film-arriving sample does more: it publishes a film to the sandbox, slows its
 * delivery and opens it while it is still loading.
 */
#include "base/files.h"
#include "cloud/content/published_content.h"
#include "routes/lookbook_routes.h"
#include "routes/video_routes.h"
#include "sandbox/world/content.h"
#include "shot/sample.h"
#include "support/basics/test_clips.h"
#include "support/basics/wait.h"
#include "ui/lookbook/film_sections.h"
#include "ui/lookbook/multi_angle_model.h"

namespace sv::shot {
namespace {

QString film(const test::RunningApp& app) {
    return app.machine.platform.folders.asset("assets/images/glam-multiangle-beat.mp4");
}

const Sample playlist("video-playlist", [](test::RunningApp& app) {
    app.navigator().open(VideoPlaylistRoute{glamMultiAngleItems(), 1, [] {}, [](int) {}});
    app.press("corvel-video-stop");
    app.press("corvel-video-navigation");
});

const Sample download("clip-download", [](test::RunningApp& app) {
    const ArchiveMedia& first = glamLookbookFilms().first();
    // The playlist has a single entry, made from the first lookbook film.
    app.navigator().open(VideoPlaylistRoute{{{first.id, first.title, first.video, first.poster}}});
    app.item("glam-video-get");
});

const Sample page("video-page", [](test::RunningApp& app) {
    app.navigator().open(VideoPageRoute{.file = film(app), .title = "BEAT CUT", .exportable = true});
    app.item("corvel-video-open");
});

const Sample local("pc-video", [](test::RunningApp& app) {
    app.navigator().open(openPcVideoFile(film(app), "BEAT CUT"));
    app.item("pc-video-seek");
});

// A published film of 50 MiB that takes a minute to arrive, shown from its first picture.
const Sample arriving("film-arriving", [](test::RunningApp& app) {
    // The bytes are kept because they are used twice: as the published media and, by their size,
    // to set the delivery rate.
    const std::string bytes =
        readFile(test::writeHeavyColorClip(app.machine.path("film.mp4"), {"red", "green"}, 10, 20))
            .toStdString();
    const auto& content = app.service<PublishedContent>();
    (void)test::waitUntil([&] { return content.revision() >= 0; });
    // Taken once a first revision is there and before publishing, so the later wait cannot mistake
    // the old content for the new.
    const qint64 before = content.revision();
    // The window stays inactive while the film is published and the throttle set. Only then does
    // it become active again, and the wait for a newer revision follows.
    app.machine.platform.foreground->setWindowActive(false);
    app.sandbox.with([&](sandbox::World& world) {
        const Json video = sandbox::addContentMedia(world, "video/mp4", bytes);
        sandbox::publishContent(world, {{"items", {{"template.metal-icon", {{"video", video}}}}}});
    });
    // A sixtieth of the size per second: 52,428,800 bytes give a rate of 873,813, hence the
    // minute.
    app.sandbox.inject("/v1/content/media/*", sandbox::Fault::throttle(bytes.size() / 60));
    app.machine.platform.foreground->setWindowActive(true);
    (void)test::waitUntil([&] { return content.revision() > before; });
    app.navigator().open(ShowcaseDeckRoute{"SHOOT"});
    // The template whose video was published above under template.metal-icon.
    app.press("template-metal-icon");
    app.item("corvel-video-stop");
});

const Sample lookbook("media-lookbook",
                      [](test::RunningApp& app) { app.navigator().open(MediaLookbookRoute{"SHOOT"}); });

// The same route as in film-arriving, without a film published first.
const Sample deck("showcase-deck",
                  [](test::RunningApp& app) { app.navigator().open(ShowcaseDeckRoute{"SHOOT"}); });

} // namespace
} // namespace sv::shot
