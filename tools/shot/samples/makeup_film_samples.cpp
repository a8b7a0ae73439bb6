#include "routes/studio_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

using test::RunningApp;

const Sample diary("makeup-film", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(MakeupFilmRoute{});
    app.press("glam-video-get");
    app.settle(1500);
});

} // namespace
} // namespace sv::shot
