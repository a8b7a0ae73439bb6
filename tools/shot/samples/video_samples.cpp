#include "routes/lookbook_routes.h"
#include "routes/video_routes.h"
#include "shot/sample.h"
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

const Sample lookbook("media-lookbook",
                      [](test::RunningApp& app) { app.navigator().open(MediaLookbookRoute{"SHOOT"}); });

const Sample deck("showcase-deck",
                  [](test::RunningApp& app) { app.navigator().open(ShowcaseDeckRoute{"SHOOT"}); });

} // namespace
} // namespace sv::shot
