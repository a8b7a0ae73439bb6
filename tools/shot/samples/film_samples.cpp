#include "routes/film_routes.h"
#include "shot/sample.h"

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

const Sample broken("film-template-broken", [](RunningApp& app) {
    app.navigator().open(FilmTemplateRoute{.templateId = "y2k-magazine"});
    app.item("selected-reference-continue");
});

const Sample sample("film-studio-video-sample", [](RunningApp& app) {
    app.navigator().open(FilmStudioVideoRoute{.firstClip = "assets/clips/Starvale-Guide-to-Set-V3.mp4",
                                              .fallbackClip = "assets/clips/Starvale-Guide-to-Set-V3.mp4",
                                              .title = "GUIDE → ON SET"});
});

} // namespace
} // namespace sv::shot
