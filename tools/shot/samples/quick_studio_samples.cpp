/*
 * Defines samples, each a name paired with a function that drives a running app to one screen of
 * the photo studio. The quick studio helpers build on one another: openWithPhoto signs in and
 * opens the route, briefAccepted gives the three confirmations, and firstResult goes on to a
 * finished picture, so a changed step in an early helper reaches the samples that call the later
 * ones. Sandbox content, faults and file dialog answers are put in place before the press or route
 * that uses them.
 */
#include "base/files.h"
#include "routes/practice_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/server/faults.h"
#include "sandbox/world/scenes.h"
#include "sandbox/world/shipped.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

// The result is the path that the app's folders give for the asset. It serves both as a route's
// photo and as a file picked in a dialog, while previewImage takes the bare asset name.
QString portrait(test::RunningApp& app) {
    return app.machine.platform.folders.asset("assets/images/faculty-v1-pro-v1.webp");
}

void openWithPhoto(test::RunningApp& app) {
    app.signIn();
    app.navigator().open(QuickStudioRoute{.previewImage = "assets/images/faculty-v1-pro-v1.webp",
                                          .field = "dance",
                                          .photo = portrait(app),
                                          .entryId = "saved-1"});
    app.item("beauty-primary-action");
}

// The primary action is pressed once here, before the confirmations. Callers that go on to make a
// picture press the same button a second time.
void briefAccepted(test::RunningApp& app) {
    openWithPhoto(app);
    app.press("beauty-primary-action");
    app.press("quick-guidance");
    app.press("quick-rights");
    app.press("quick-data");
}

/// The service is down when the member asks for a brief.
const Sample briefDown("quick-studio-down", [](test::RunningApp& app) {
    // Injected before the page opens, so the fault already stands when the press sends the
    // request.
    app.sandbox.inject("/v1/beauty/briefs", sandbox::Fault::status(503).always());
    openWithPhoto(app);
    app.press("beauty-primary-action");
    app.settle(1500);
});

const Sample setUp("quick-studio-brief", briefAccepted);

const Sample project("quick-studio-review", [](test::RunningApp& app) {
    briefAccepted(app);
    // Second press of this button: the one in briefAccepted came before the three confirmations.
    app.press("beauty-primary-action");
    (void)app.advanceUntil([&] { return app.shows("quick-save"); });
});

// Leaves the app on the opened first result, so that the film sample can carry on from there.
void firstResult(test::RunningApp& app) {
    briefAccepted(app);
    app.press("beauty-primary-action");
    (void)app.advanceUntil([&] { return app.shows("quick-first-result"); });
    app.press("quick-first-result");
    app.item("first-image-file");
}

const Sample firstResultPage("quick-first-result", firstResult);

const Sample firstResultFilm("quick-result-film", [](test::RunningApp& app) {
    firstResult(app);
    app.press("first-image-video");
    app.item("quick-result-film-cover-star");
});

const Sample montage("photo-montage", [](test::RunningApp& app) {
    app.signIn();
    // One entry holding three paths answers one opening of the dialog with three files. The same
    // portrait fills all three places.
    app.machine.dialogs->filesToChoose.append({portrait(app), portrait(app), portrait(app)});
    app.navigator().open(PhotoStudioRoute{});
    app.press("montage-photos");
    app.item("montage-strip");
    app.type("montage-caption", "무대 뒤의 나, 오늘의 첫 장면");
});

// An empty photo opens the scene with no picture chosen, which leaves the choice to the file
// dialog.
void openScene(test::RunningApp& app, const QString& photo) {
    app.signIn();
    const QString source = "assets/images/idol-archive-30.png";
    app.sandbox.with([&](sandbox::World& world) {
        // The picture is registered under the same string that the route passes as sceneSource. If
        // the two differed, the sandbox would not know the scene that the page names.
        registerScene(world, source.toStdString(),
                      readFile(app.machine.platform.folders.asset(source)).toStdString());
    });
    app.navigator().open(SceneCompositionRoute{.sceneSource = source, .photo = photo});
    app.item("scene-create");
}

const Sample scene("scene-composition", [](test::RunningApp& app) { openScene(app, portrait(app)); });

// A mood of a lookbook look, handed to the studio as the scene, against a sandbox that knows the shipped
// pictures.
const Sample moodScene("scene-composition-mood", [](test::RunningApp& app) {
    // The scene is reached here through presses and its path is not named, so the whole asset
    // folder is made known instead of one picture as in openScene.
    app.sandbox.with([&](sandbox::World& world) {
        knowShippedAssets(world, app.machine.platform.folders.asset("assets").toStdString());
    });
    app.signIn();
    app.press("pc-tab-7");
    app.press("pc.lookbook.look.1");
    app.press("look-use");
    app.press("beauty-mood-open-0");
    app.press("beauty-mood-make-image");
    app.item("scene-create");
    app.machine.dialogs->filesToChoose.append({portrait(app)});
    app.press("scene-photo");
    // Either language of the prompt ends the wait. Its outcome is dropped, so the next press is
    // tried even if neither text appeared.
    std::ignore = test::waitUntil([&] {
        return app.showsText("두 사진을 확인하세요. ‘이 장면으로 만들기’를 누르면 사진이 서버로 전송되고 "
                             "장면과 함께 확인돼요.") ||
               app.showsText("Check both photos. The scene button sends your photo to the server to check it "
                             "against your chosen scene.");
    });
    app.press("scene-create");
    // The check has ended once its refresh button takes presses again.
    std::ignore = test::waitUntil([&] { return app.item("scene-retry")->isEnabled(); });
});

// The picked photo could not be read.
const Sample sceneUnreadablePhoto("scene-composition-unreadable-photo", [](test::RunningApp& app) {
    openScene(app, {});
    // No step here writes gone.png; the dialog hands over only its path.
    app.machine.dialogs->filesToChoose.append({app.machine.path("gone.png")});
    app.press("scene-photo");
    app.item("scene-message");
});

} // namespace
} // namespace sv::shot

namespace sv::shot {
namespace {

const Sample sceneInStudio("quick-studio-scene", [](test::RunningApp& app) {
    app.signIn();
    // The scene picture doubles as the preview image, and the sample ends at the same button as
    // openScene although it enters by the quick studio route.
    app.navigator().open(QuickStudioRoute{.previewImage = "assets/images/idol-archive-30.png",
                                          .photo = portrait(app),
                                          .sceneSource = "assets/images/idol-archive-30.png"});
    app.item("scene-create");
});

} // namespace
} // namespace sv::shot
