/*
 * Registers one picture, the secret coach's card opened from the survey hub without a sign-in.
 */
#include "routes/creation_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

using test::RunningApp;

const Sample reveal("casting-reveal-partner", [](RunningApp& app) {
    app.navigator().open(TasteSurveyHubRoute{});
    app.press("casting-coach-secret");
    app.item("casting-reveal-start");
});

} // namespace
} // namespace sv::shot
