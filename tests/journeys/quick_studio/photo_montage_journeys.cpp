/*
 * Walks the photo montage page: a draft of photos, music and caption that outlives leaving the
 * page and restarting, and a ready preview that is saved as a take and watched. Tests press the
 * page's buttons but read the draft from the model of the navigator's top page, so the montage
 * must be open and uncovered when they do. The last test puts its draft in the store before
 * opening the page, which then starts from it.
 */
#include "base/files.h"
#include "quick_studio/montage/photo_studio_model.h"
#include "routes/studio_routes.h"
#include "routes/video_routes.h"
#include "sandbox/media/film.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

struct MontageJourney : Journey {
    MontageJourney() { signIn(); }

    QString photo(const QString& name, QSize size) {
        writeFileAtomically(machine.path(name), QByteArray::fromStdString(sandbox::samplePicture(size)));
        return machine.path(name);
    }
    // The cast to a reference throws when another page is on top. The model is looked up at each
    // call, since a restart leaves earlier references behind.
    PhotoStudioModel& montage() const { return dynamic_cast<PhotoStudioModel&>(*navigator().top()); }
    void open() {
        navigator().open(PhotoStudioRoute{});
        item("montage-photos");
    }
};

TEST_F(MontageJourney, ADraftKeepsItsPhotosOrderAndTheCaptionTypedJustBeforeQuitting) {
    const QStringList picked{photo("a.png", {180, 320}), photo("b.png", {200, 300}),
                             photo("c.png", {240, 320})};
    machine.dialogs->filesToChoose.append(picked);
    open();
    press("montage-photos");
    item("montage-later-0");
    // The model lists copies under auto-studio, not the picked files, and the same paths must come
    // back after the restart.
    const QStringList copies = montage().images();
    ASSERT_EQ(copies.size(), 3);
    EXPECT_TRUE(copies.first().contains("/auto-studio/"));
    // Moves the first photo one place later: copies 0, 1, 2 become 1, 0, 2, the order expected
    // after the restart.
    press("montage-later-0");
    // These 16 bytes are only the start of a WAV file, without any samples. That is enough for the
    // page to take it as music, as nothing here plays it.
    writeFileAtomically(machine.path("song.wav"), "RIFF....WAVEfmt ");
    machine.dialogs->filesToChoose.append({machine.path("song.wav")});
    press("montage-music");
    press("montage-music-accepted");
    type("montage-caption", "첫 무대의 떨림");
    // Leaving the page at once, before the pause after the last key has passed.
    navigator().back();

    restart();
    open();
    EXPECT_EQ(montage().images(), (QStringList{copies[1], copies[0], copies[2]}));
    EXPECT_EQ(montage().caption(), "첫 무대의 떨림");
    EXPECT_TRUE(montage().hasAudio() && montage().musicAccepted());

    press("montage-create");
    ASSERT_TRUE(
        waitUntil([this] { return showsText("Automatic production is currently supported on Android."); }));
    EXPECT_FALSE(shows("montage-preview"));
}

// The program ends with the page still open, within the pause after the last key: the account takes the
// draft's write before it closes.
TEST_F(MontageJourney, ACaptionTypedAsTheProgramQuitsIsKept) {
    open();
    type("montage-caption", "마지막 한 줄");
    // Restarts without going back first, unlike the test above, so the caption has to be written
    // while the program closes.
    restart();
    open();
    EXPECT_EQ(montage().caption(), "마지막 한 줄");
}

TEST_F(MontageJourney, ASeededPreviewIsWatchedSavedAsATakeAndOpenedForExport) {
    const QString clip = machine.path("preview.mp4");
    writeFileAtomically(clip,
                        QByteArray::fromStdString(sandbox::makeFilm(sandbox::samplePicture({180, 320}))));
    const PhotoStudioPlan plan{{photo("a.png", {180, 320})}, "MY FIRST TAKE", "", "clean", std::nullopt};
    Json draft = plan.payload();
    draft.update({{"musicAccepted", false},
                  {"previewPath", clip.toStdString()},
                  {"previewFingerprint", plan.fingerprint().toStdString()},
                  {"savedTakeId", nullptr}});
    await(store().set(PhotoStudioModel::draftKey, draft));

    open();
    press("montage-save");
    item("montage-watch-saved");
    const Json take = store().takes()[0];
    EXPECT_EQ(take["settings"]["kind"], "photo_studio");
    EXPECT_EQ(take["settings"]["photoCount"], 1);
    // The take's id is also written back into the draft, and this may happen after the button to
    // watch it has appeared, so it is awaited.
    ASSERT_EVENTUALLY(textAt(store().value(PhotoStudioModel::draftKey), "savedTakeId") == textAt(take, "id"));

    press("montage-watch-saved");
    const auto shown = std::any_cast<VideoPageRoute>(requested.last().second);
    EXPECT_EQ(shown.file, store().pathFor(textAt(take, "file")));
    EXPECT_TRUE(shown.exportable && shown.finished);
    // The page's player has opened before the test ends, so that nothing is left opening.
    item("corvel-video-open");
}

} // namespace
} // namespace sv::test
