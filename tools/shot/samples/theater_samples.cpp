/*
 * Drives the template film page and the video edit and remake pages to the states to be shown. The
 * film samples differ in what the sandbox is told beforehand: nothing, an approved picture, a
 * standing fault or a refusal. Those that start from an approved picture share
 * generateFromApproved, which ends with the press that asks for the film.
 */
#include "routes/studio_routes.h"
#include "sandbox/server/faults.h"
#include "shot/sample.h"
#include "support/basics/test_clips.h"

namespace sv::shot {
namespace {

using test::RunningApp;

const Sample theater("theater", [](RunningApp& app) {
    app.signIn();
    // The callback does nothing, so choosing a field leaves the app on this page.
    app.navigator().open(TemplateH3Route{.chooseField = [](const QString&) {}});
    app.settle(1500);
});

/// Scrolled down to the member's own film, with a catalogue image chosen and consent given.
const Sample theaterFilm("theater-film", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(TemplateH3Route{});
    app.settle(800);
    app.press("template-photo-1");
    app.press("template-consent");
    app.reach(app.item("template-generate"));
    app.settle(1200);
});

/// A picture that the service approved as the member's own, as an earlier makeover leaves it.
QString approvedPicture(RunningApp& app) {
    // The uid is read before the world is handed over. Capturing it by reference holds because
    // with() returns the callback's result, so the callback has run by then.
    const std::string member = app.sandbox.seededMember().uid;
    return QString::fromStdString(
        app.sandbox.with([&](sandbox::World& world) { return world.approvedPicture(member); }));
}

/// Asks for a film of an approved picture.
void generateFromApproved(RunningApp& app) {
    app.signIn();
    // The photo and its approval travel together in the route, so no catalogue image is pressed as
    // in theater-film.
    app.navigator().open(TemplateH3Route{.photo = "assets/images/glam-drama-01.jpg",
                                         .approvedSourceId = approvedPicture(app)});
    app.press("template-consent");
    app.press("template-generate");
}

const Sample theaterResult("template-film-result", [](RunningApp& app) {
    generateFromApproved(app);
    // The film is made after the request, so the watch button has to appear before it can be
    // pressed.
    std::ignore = app.advanceUntil([&] { return app.shows("template-watch"); }, std::chrono::seconds(2));
    app.press("template-watch");
    app.settle(2500);
});

/// The service is down when the member asks for the film.
const Sample theaterDown("theater-down", [](RunningApp& app) {
    // Has to precede the helper, whose last press sends the request.
    app.sandbox.inject("/v1/template-films/jobs", sandbox::Fault::status(503).always());
    generateFromApproved(app);
    // The message may be absent, in which case the page is shown without scrolling to it.
    if (QQuickItem* message = app.find("template-error"))
        app.reach(message);
    app.settle(1500);
});

/// The service refuses the film, as at the daily limit.
const Sample theaterRefused("theater-refused", [](RunningApp& app) {
    app.signIn();
    app.sandbox.with([](sandbox::World& world) {
        // Written before the route opens, so the page meets the refusal from the start.
        world.section("template-films") = {{"allowed", false},
                                           {"message", "오늘 만들 수 있는 영상을 모두 만들었어요."}};
    });
    app.navigator().open(TemplateH3Route{});
    app.settle(800);
    app.press("template-photo-1");
    app.press("template-consent");
    // A refused page may lack the button or have it disabled, and it is pressed only when it can
    // be. The message is looked for either way.
    if (const QQuickItem* make = app.find("template-generate"); make && make->isEnabled())
        app.press("template-generate");
    if (QQuickItem* message = app.find("template-catalog-message"))
        app.reach(message);
    app.settle(1500);
});

const Sample clipEditor("video-edit", [](RunningApp& app) {
    app.signIn();
    const QString clip = test::writeColorClip(app.machine.path("clip.mp4"),
                                              {"red", "green", "blue", "yellow", "magenta", "cyan"}, 5);
    // Queued before the select press that opens the dialog.
    app.machine.dialogs->filesToChoose << QStringList{clip};
    app.navigator().open(VideoEditRoute{});
    app.settle(600);
    app.press("video-edit-select");
    app.settle(2500);
});

const Sample remake("video-remake", [](RunningApp& app) {
    app.signIn();
    const QString clip = test::writeColorClip(app.machine.path("take.mp4"), {"blue", "magenta"}, 3);
    // The clip's path goes straight into the route, so this sample needs no dialog answer.
    app.navigator().open(VideoRemakeRoute{.source = clip, .field = "acting"});
    app.settle(1500);
});

const Sample remakeSample("remake-sample", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(RemakeSampleRoute{"cover-star"});
    app.settle(2000);
});

} // namespace
} // namespace sv::shot
