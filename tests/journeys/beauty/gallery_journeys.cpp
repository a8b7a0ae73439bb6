/*
 * Drives the result gallery as a signed-in member against the sandbox service. The tests put a
 * finished quick project into the sandbox world, open it through its cloud item and check the
 * files that this leaves in the store folder. Once saved, the same result is reached through its
 * local item, from which it can be exported, shared, repaired or continued. One key ties these
 * items, the saved result and the support report together.
 */
#include "base/files.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/world/projects.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

struct ServerResult {
    QString projectId;
    QString assetId;
    // Project id, operation id and asset id joined by colons. The gallery's cloud, local and
    // repair items end in this text, so a test can address one result in each state.
    QString key;
    QByteArray bytes;
};

struct GalleryJourney : Journey {
    GalleryJourney() { signIn(); }

    ServerResult addResult(const char* kind) {
        const std::string member = sandbox.seededMember().uid;
        // The strings are converted inside the callback, so the returned value holds copies and
        // nothing that points into the world.
        return sandbox.with([&](sandbox::World& world) {
            const auto made = addQuickProject(world, member, kind);
            return ServerResult{QString::fromStdString(made.id), QString::fromStdString(made.assetId),
                                QString::fromStdString(made.id + ":" + made.operationId + ":" + made.assetId),
                                QByteArray::fromStdString(world.assets.bytes(member, made.assetId))};
        });
    }
    void openGallery() {
        navigator().open(BeautyResultGalleryRoute{[this](const QString& id) { continued << id; }});
    }
    void goBack() {
        // Has to be read before back(): afterwards the page may already be gone, and there would
        // be no name left to wait on.
        const QString leaving =
            shows("beauty-saved-picture") ? "beauty-saved-picture" : "beauty-result-gallery";
        navigator().back();
        ASSERT_EVENTUALLY(!shows(leaving));
    }
    /// Presses `button` and gives what the member then finds under the name that was suggested.
    QByteArray exported(const QString& button, const QString& name) {
        machine.dialogs->saveFolder = machine.root.path();
        press(button);
        // A plain expectation, because fatal GoogleTest assertions can only stand in functions
        // that return void.
        EXPECT_TRUE(waitUntil([this] { return showsText("The result was exported to the chosen place."); }));
        return readFile(machine.path(name));
    }
    QStringList files(const QString& pattern = "beauty-*") const {
        return filesIn(store().folder(), pattern);
    }

    QStringList continued;
};

TEST_F(GalleryJourney, AServerResultIsSavedExportedAndFoundAgainWithoutIndexOrService) {
    const ServerResult photo = addResult("candidate");
    const QString name = "Starvale-" + photo.assetId + ".png";
    openGallery();
    press("gallery-cloud-" + photo.key);
    item("beauty-compare-canvas");
    EXPECT_EQ(files().size(), 3);
    // No save folder has been set yet, which counts as a cancelled dialog. exported() sets one, so
    // this press must come before it.
    press("saved-result-export");
    ASSERT_EVENTUALLY(showsText("Export cancelled."));
    EXPECT_EQ(exported("saved-result-export", name), photo.bytes);
    goBack();
    EXPECT_TRUE(shows("gallery-local-" + photo.key) && !shows("gallery-cloud-" + photo.key));
    goBack();

    // With the index entry erased and the service stopped, the files in the store folder are all
    // that the gallery can build its local item from. The first export is removed too, so that the
    // second cannot pass by reading the old copy.
    await(store().change([](Json& state) { state.erase("beautySavedResultsR44"); }));
    removeFile(machine.path(name));
    sandbox.stop();
    openGallery();
    ASSERT_EVENTUALLY(showsText("Could not reach the server records."));
    press("gallery-local-" + photo.key);
    EXPECT_EQ(exported("saved-result-share", name), photo.bytes);
    EXPECT_TRUE(machine.clipboard->text.contains("#Starvale"));

    press("saved-result-continue");
    ASSERT_EVENTUALLY(!shows("beauty-result-gallery") && !shows("beauty-saved-picture"));
    EXPECT_EQ(continued, QStringList(photo.projectId));
    EXPECT_TRUE(sandbox.requests("POST", "/v1/beauty/*").empty());
}

TEST_F(GalleryJourney, ACutFilmIsRefusedAndAWholeOnePlays) {
    const ServerResult film = addResult("film");
    // Drops the last 100 bytes, so the film ends early although it is answered as a video.
    const auto cut = sandbox::Response::bytes(film.bytes.chopped(100).toStdString(), "video/mp4");
    sandbox.inject("/v1/beauty/assets/" + film.assetId.toStdString(), sandbox::Fault::answer(cut).always());
    openGallery();
    press("gallery-cloud-" + film.key);
    ASSERT_EVENTUALLY(showsText("Could not fetch the result."));
    // A refused download leaves no file behind, and the cloud item stays, so the same press works
    // once the fault is cleared.
    EXPECT_THAT(files(), testing::IsEmpty());

    sandbox.clearFaults();
    press("gallery-cloud-" + film.key);
    item("corvel-video-open");
    EXPECT_FALSE(shows("saved-result-new-production"));
    EXPECT_EQ(exported("saved-result-export", "Starvale-" + film.assetId + ".mp4"), film.bytes);
    press("saved-result-report");
    EXPECT_EQ(std::any_cast<SupportRecordsRoute>(requested.last().second).resultId, film.key);
}

TEST_F(GalleryJourney, ALostSourcePhotoIsFetchedAgain) {
    const ServerResult photo = addResult("candidate");
    openGallery();
    press("gallery-cloud-" + photo.key);
    item("beauty-compare-canvas");
    // Kept to compare after the repair, which must bring back the source and leave the entry
    // unchanged byte for byte.
    const QByteArray entry = readFile(store().pathFor(files("*.entry.json").first()));
    removeFile(store().pathFor(files("*-source.*").first()));
    goBack();

    ASSERT_EVENTUALLY(showsText("Source file needs attention"));
    press("gallery-local-" + photo.key);
    item("saved-result-photo");
    ASSERT_EVENTUALLY(showsText("there is nothing to compare"));
    goBack();

    press("gallery-repair-" + photo.key);
    ASSERT_EVENTUALLY(item("beauty-compare-before-image")->childItems().first()->property("ready").toBool());
    EXPECT_EQ(readFile(store().pathFor(files("*.entry.json").first())), entry);
    press("saved-result-new-production");
    // The new production starts from the result itself, not from the source photo that was fetched
    // again.
    EXPECT_EQ(readFile(std::any_cast<QuickStudioRoute>(requested.last().second).photo), photo.bytes);
}

} // namespace
} // namespace sv::test
