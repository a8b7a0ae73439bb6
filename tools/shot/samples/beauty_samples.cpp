/*
 * Registers pictures of makeovers, of the comparison slider and of the gallery with its saved
 * results. Makeovers run through the page itself, while the gallery and the comparison get
 * finished projects placed directly in the sandbox world. The same packaged portrait serves as the
 * photo throughout.
 */
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "routes/beauty_routes.h"
#include "sandbox/world/projects.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

QString portrait(test::RunningApp& app) {
    return app.machine.platform.folders.asset("assets/images/faculty-v1-pro-v1.webp");
}

// Stops after the consent, so one sample shows the page ready to start and the other goes on to
// press start.
void openMakeover(test::RunningApp& app) {
    app.signIn();
    app.navigator().open(IdentityMakeoverRoute{portrait(app)});
    app.press("makeover-consent");
}

/// Opens the gallery with a picture and a film on the service, and gives their rows' keys.
QStringList openGallery(test::RunningApp& app) {
    app.signIn();
    const std::string member = app.sandbox.seededMember().uid;
    QStringList keys;
    // The order matters to the callers, which pick rows by index: 0 is a picture with a headline
    // and 1 is the film. The last two only fill the gallery.
    for (const auto& [kind, headline] : {std::pair{"candidate", "Midnight rose stage look"},
                                         {"film", ""},
                                         {"candidate", ""},
                                         {"candidate", "Golden hour debut"}}) {
        const auto project = app.sandbox.with([&](sandbox::World& world) {
            return addQuickProject(world, member, kind, headline, readFile(portrait(app)).toStdString());
        });
        // This must match the key that the gallery gives its rows. Ids p, o and a make "p:o:a",
        // which openResult presses as "gallery-cloud-p:o:a".
        keys << QString::fromStdString(project.id + ":" + project.operationId + ":" + project.assetId);
        // Puts seven minutes between one project and the next, so they are not all made at the
        // same moment.
        app.advance(7min);
    }
    app.navigator().open(BeautyResultGalleryRoute{});
    return keys;
}

void openResult(test::RunningApp& app, const QString& key) {
    app.press("gallery-cloud-" + key);
    app.item("beauty-saved-picture");
}

const Sample makeover("makeover-ready", openMakeover);

// The before and after slider on its own: the member's photo and what the service made of it.
const Sample comparison("beauty-comparison", [](test::RunningApp& app) {
    app.signIn();
    const std::string member = app.sandbox.seededMember().uid;
    const auto project = app.sandbox.with([&](sandbox::World& world) {
        return addQuickProject(world, member, "candidate", "", readFile(portrait(app)).toStdString());
    });
    // The route needs an api built on the session's CloudApi, which is why the sign-in comes
    // first. The project's source is the photo before, its asset the result after.
    app.navigator().open(
        BeautyComparisonRoute{.api = std::make_shared<BeautyApi>(app.session().services().find<CloudApi>()),
                              .before = QString::fromStdString(project.sourceId),
                              .after = QString::fromStdString(project.assetId)});
    app.item("beauty-compare-canvas");
});

const Sample makeoverDone("makeover-done", [](test::RunningApp& app) {
    openMakeover(app);
    app.press("makeover-start");
    // The canvas is asked for only when the approval appeared. Otherwise the sample ends here and
    // the picture shows whatever the page has reached.
    if (app.advanceUntil([&] { return app.shows("makeover-approve"); }))
        app.item("beauty-compare-canvas");
});

const Sample gallery("gallery-filled", [](test::RunningApp& app) {
    const QStringList keys = openGallery(app);
    // Opens the first picture and the film and returns to the gallery after each, so the final
    // picture shows these two rows after a visit and the other two untouched.
    for (const QString& key : keys.first(2)) {
        openResult(app, key);
        // Only the first result loses its stored source file, and only while it is open. The call
        // to first() needs at least one match, so the file has to be in the store by then.
        if (key == keys.first())
            removeFile(app.store().pathFor(test::filesIn(app.store().folder(), "*-source.*").first()));
        app.navigator().back();
    }
});

const Sample photo("saved-photo", [](test::RunningApp& app) { openResult(app, openGallery(app)[0]); });

const Sample film("saved-film", [](test::RunningApp& app) {
    openResult(app, openGallery(app)[1]);
    app.item("corvel-video-open");
});

} // namespace
} // namespace sv::shot
