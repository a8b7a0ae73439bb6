/*
 * Plays films through the real window and judges them by the pixels shown, the open decoders, the
 * files on disk and the requests the sandbox received. The journeys cover the downloaded lookbook
 * pack, published clips, playlists, the video page with its inline frame, and the local dialog.
 * Each test calls start() itself, after preparing whatever the app must find at its start. Helpers
 * find controls by name, while colour clips turn a playback position into something a test can
 * compare.
 */
#include "base/digest.h"
#include "base/files.h"
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/published_content.h"
#include "platform/player/video_player.h"
#include "routes/lookbook_routes.h"
#include "routes/video_routes.h"
#include "sandbox/world/content.h"
#include "support/journey/journey.h"
#include "support/screens/video_probe.h"
#include "ui/lookbook/film_sections.h"

#include <QTest>

namespace sv::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

const QString fullScreen = "corvel-video-fullscreen";
const QString frame = "corvel-video-frame";

class Video : public Journey {
protected:
    // The playlist test drags between fixed window points, such as 480,460, which must lie inside
    // this size.
    void SetUp() override { resize({960, 600}); }

    void tapFirstFilm() {
        navigator().open(LookbookFilmStripRoute{});
        press("lookbook-film-0");
    }
    // Clicks at a share of the bar's width, from 0 to 1, at half its height. On a six-second clip,
    // 0.5 lands at three seconds.
    void seekTo(double fraction) {
        const QQuickItem* bar = item("corvel-video-seek");
        QTest::mouseClick(&window(), Qt::LeftButton, {},
                          bar->mapToScene({bar->width() * fraction, bar->height() / 2}).toPoint());
    }
    // The entries belong to the navigation menu, so the menu has to be opened before one can be
    // pressed.
    void choose(const QString& entry) {
        press("corvel-video-navigation");
        press("corvel-video-" + entry);
    }
    QString color(const QString& key) const { return videoColor(*this, key); }
    QString packFolder() const {
        return machine.platform.folders.applicationSupport + "/video_pack/v1/lookbook_20261025";
    }
    // Counts the pack's downloads; published clips come from another path and leave this at zero.
    size_t storeRequests() { return sandbox.requests("GET", "/v0/*").size(); }
};

TEST_F(Video, ALookbookFilmIsDownloadedOnceAndPlays) {
    start();
    tapFirstFilm();
    // Nobody is signed in yet, so the tap leads to the members' notice and offers no download.
    ASSERT_TRUE(item("glam-member-only"));
    EXPECT_FALSE(shows("glam-video-download"));

    signIn();
    const ClipEntry want = service<GlamVideoPack>().glamVideoWant(glamLookbookFilms().first().video);
    tapFirstFilm();
    // Megabytes here are 1,000,000 bytes with one decimal: 12,340,000 bytes would read "about 12.3
    // MB".
    ASSERT_EVENTUALLY(showsText(QString("(about %1 MB)").arg(double(want.bytes) / 1e6, 0, 'f', 1)));
    sandbox.inject("/v0/*", Fault::stall());
    press("glam-video-get");
    // Excluding "0.0 /" makes sure that some bytes have arrived, while the one waiting request
    // shows that the download is still under way.
    ASSERT_EVENTUALLY(showsText("Downloading… ") && !showsText("Downloading… 0.0 /") &&
                      sandbox.waiting() == 1);
    sandbox.release();
    ASSERT_TRUE(item("corvel-video-stop"));
    EXPECT_EQ(sha256HexOfFile(packFolder() + "/street_lookbook.mp4"), want.sha256);
    EXPECT_TRUE(videoMoves(*this, fullScreen));

    press("corvel-video-stop");
    EXPECT_TRUE(videoRests(*this, fullScreen));
    // Taken at rest after a stop, this is the reference picture. Seeking must move clearly away
    // from it, and a second stop must return to nearly the same pixels, which shows that stopping
    // rewinds.
    const QImage first = videoPicture(*this, fullScreen);
    seekTo(0.6);
    ASSERT_EVENTUALLY(pictureDistance(first, videoPicture(*this, fullScreen)) > 2);
    press("corvel-video-stop");
    ASSERT_EVENTUALLY(pictureDistance(first, videoPicture(*this, fullScreen)) < 0.1);

    choose("next");
    press("glam-video-get");
    ASSERT_EVENTUALLY(showsText("2/15") && shows("corvel-video-stop"));
    EXPECT_TRUE(videoMoves(*this, fullScreen));
    // Turning to the second film must close the first one's decoder, and leaving for the gallery
    // must close the last.
    EXPECT_EQ(VideoPlayer::openDecoders(), 1);
    choose("gallery");
    ASSERT_EVENTUALLY(shows("lookbook-films") && VideoPlayer::openDecoders() == 0);

    restart();
    tapFirstFilm();
    ASSERT_TRUE(item("corvel-video-stop"));
    EXPECT_TRUE(videoMoves(*this, fullScreen));
    // Two films were fetched, one request each. The first film played again after the restart
    // without adding a third.
    EXPECT_EQ(storeRequests(), 2u);
}

TEST_F(Video, ACancelledOrWrongDownloadLeavesNoFile) {
    start();
    signIn();
    tapFirstFilm();
    sandbox.inject("/v0/*", Fault::stall());
    press("glam-video-get");
    // While unfinished, the download lies under a .part name, so a file with the final name is a
    // complete one.
    ASSERT_EVENTUALLY(filesIn(packFolder()) == QStringList{"street_lookbook.mp4.part"});
    pressText("Cancel");
    ASSERT_EVENTUALLY(showsText("영상을 불러오지 못했습니다."));
    EXPECT_THAT(filesIn(packFolder()), IsEmpty());
    sandbox.release();

    // This download runs to its end but brings the wrong content, which must be refused like a
    // broken connection and leave nothing behind.
    sandbox.inject("/v0/*", Fault::wrongBytes());
    press("corvel-video-retry");
    press("glam-video-get");
    ASSERT_EVENTUALLY(showsText("Couldn't download the video. Check your connection and try again."));
    EXPECT_THAT(filesIn(packFolder()), IsEmpty());

    // The fault was not set with always() and has been used up by the attempt before, so this one
    // gets the right bytes without clearing anything.
    pressText("Try again");
    ASSERT_TRUE(item("corvel-video-stop"));
    EXPECT_TRUE(videoMoves(*this, fullScreen));
    EXPECT_THAT(filesIn(packFolder()), ElementsAre("street_lookbook.mp4"));
}

TEST_F(Video, APublishedClipPlaysOverHttps) {
    // Three colours of two seconds each make six seconds: red to 2, green to 4, then blue. The
    // seek to 0.5 therefore shows green, and the total reads 0:06.
    const QByteArray clip = readFile(writeColorClip(machine.path("clip.mp4"), {"red", "green", "blue"}, 2));
    sandbox.with([&](sandbox::World& world) {
        const Json video = sandbox::addContentMedia(world, "video/mp4", clip.toStdString());
        sandbox::publishContent(world, {{"items", {{"template.metal-icon", {{"video", video}}}}}});
    });
    start();
    // The page takes its clip from the published content, so opening it before a revision has
    // arrived could show the template without this video.
    ASSERT_EVENTUALLY(service<PublishedContent>().revision() > 0);
    navigator().open(ShowcaseDeckRoute{"SHOOT"});
    press("template-metal-icon");
    ASSERT_EVENTUALLY(color(fullScreen) == "blue");

    seekTo(0.5);
    ASSERT_EVENTUALLY(color(fullScreen) == "green");
    press("corvel-video-stop");
    ASSERT_EVENTUALLY(color(fullScreen) == "red" && showsText("0:00 / 0:06"));
    EXPECT_EQ(sandbox.requests("GET", "/v1/content/media/*").size(), 1u);
    EXPECT_EQ(storeRequests(), 0u);

    choose("back");
    // The clip's scratch folder must go when the player closes, or each viewing would leave a copy
    // behind.
    ASSERT_EVENTUALLY(QDir(machine.platform.folders.temporary).entryList({"starvale-video-*"}).isEmpty());
}

TEST_F(Video, APublishedFilmShowsItsFirstPictureWhileItArrives) {
    // 50 MiB, which arrives in twelve seconds.
    const QString film = writeHeavyColorClip(machine.path("film.mp4"), {"red", "green", "blue"}, 7, 20);
    const QByteArray bytes = readFile(film);
    sandbox.with([&](sandbox::World& world) {
        const Json video = sandbox::addContentMedia(world, "video/mp4", bytes.toStdString());
        sandbox::publishContent(world, {{"items", {{"template.metal-icon", {{"video", video}}}}}});
    });
    // Only the first half comes until the test lets the rest go, so what is shown meanwhile owes nothing to
    // the machine's pace: how soon the first picture comes is the benchmark's figure.
    sandbox.inject("/v1/content/media/*", Fault::stall());
    start();
    ASSERT_EVENTUALLY(service<PublishedContent>().revision() > 0);
    navigator().open(ShowcaseDeckRoute{"SHOOT"});
    press("template-metal-icon");
    // Reading the window's pixels would keep the UI thread, which feeds the decoder, busy.
    ASSERT_EVENTUALLY(shows("corvel-video-stop"));
    EXPECT_EQ(color(fullScreen), "red");
    // True once there is exactly one scratch folder and it holds video.mp4. The size is tested
    // first, so scratch[0] is not read from an empty list.
    const auto arrived = [&] {
        const QDir folder(machine.platform.folders.temporary);
        const QStringList scratch = folder.entryList({"starvale-video-*"}, QDir::Dirs);
        return scratch.size() == 1 && QFile::exists(folder.filePath(scratch[0] + "/video.mp4"));
    };
    // What has come plays on, past the first colour.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Takes the seconds from the time label: "0:08 / 0:21" gives "0:08", then 8. The
            // minutes are dropped, so this works for positions below one minute.
            const QString shown = item("corvel-video-time")->property("text").toString().section(' ', 0, 0);
            return shown.section(':', 1, 1).toInt() >= 8;
        },
        60s));
    EXPECT_FALSE(arrived());
    sandbox.release();
    ASSERT_TRUE(waitUntil(arrived, 60s));
    // Playback must carry on across the change to the complete file; red would mean that it had
    // jumped back to the beginning.
    EXPECT_NE(color(fullScreen), "red") << "the whole file started it over";

    seekTo(0.1);
    ASSERT_EVENTUALLY(color(fullScreen) == "red");
    // Seeking back is served from what has already come, without a second request.
    EXPECT_EQ(sandbox.requests("GET", "/v1/content/media/*").size(), 1u);
}

TEST_F(Video, ThePlaylistTurnsByDraggingAndByKeys) {
    start();
    // Starting at index 1 leaves a neighbour on both sides, so the test can turn forward to blue
    // and back to green.
    VideoPlaylistRoute list{.items = {}, .initialIndex = 1};
    for (const QString name : {"red", "green", "blue"})
        list.items.append({name, name, writeColorClip(machine.path(name + ".mp4"), {name})});
    navigator().open(list);
    ASSERT_EVENTUALLY(color(fullScreen) == "green");

    // Drags upwards in steps of 20 pixels with a 10 ms delay before each, so that the list sees a
    // moving finger. Going up brings the next film.
    QTest::mousePress(&window(), Qt::LeftButton, {}, {480, 460});
    for (int y = 440; y > 80; y -= 20)
        QTest::mouseMove(&window(), {480, y}, 10);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, {480, 80});
    ASSERT_EVENTUALLY(color(fullScreen) == "blue" && showsText("3/3"));
    // The key press has to wait until the page has settled, or it would arrive in the middle of
    // the turn.
    ASSERT_EVENTUALLY(!item("corvel-video-pages")->property("moving").toBool());

    pressKey(Qt::Key_Up);
    ASSERT_EVENTUALLY(color(fullScreen) == "green" && showsText("2/3"));
    // A new height changes where each page lies, yet the same film must stay in view.
    resize({1000, 900});
    ASSERT_EVENTUALLY(color(fullScreen) == "green" && showsText("2/3"));
    press("corvel-video-surface-green");
    ASSERT_EVENTUALLY(!shows("corvel-video-navigation"));
    // The modes accumulate in order: hiding the controls adds the immersive one, and leaving must
    // add EdgeToEdge to give the system bars back.
    EXPECT_THAT(machine.systemInterface->modes, ElementsAre(SystemInterfaceMode::ImmersiveSticky));
    navigator().back();
    EXPECT_THAT(machine.systemInterface->modes,
                ElementsAre(SystemInterfaceMode::ImmersiveSticky, SystemInterfaceMode::EdgeToEdge));
}

TEST_F(Video, TheFullScreenPlayerFillsTheScreenUntilItCloses) {
    machine.platform.systemInterface = makeSystemInterface();
    start();
    navigator().open(VideoPlaylistRoute{.items = {{"red", "red", writeColorClip(machine.path("red.mp4"))}}});
    ASSERT_EVENTUALLY(color(fullScreen) == "red");
    EXPECT_TRUE(window().windowStates() & Qt::WindowFullScreen);
    navigator().back();
    EXPECT_FALSE(window().windowStates() & Qt::WindowFullScreen);
}

TEST_F(Video, AFrameRestsInlineAndPlaysInFullScreen) {
    start();
    signIn();
    // Twenty rounds of four colours at half a second give 40 seconds, long enough not to end
    // during the test. SkipEmptyParts drops the empty entry after the last space.
    navigator().open(VideoPageRoute{
        .file = writeColorClip(machine.path("take.mp4"),
                               QString("red green blue yellow ").repeated(20).split(' ', Qt::SkipEmptyParts),
                               0.5)});
    ASSERT_EVENTUALLY(color(frame) == "red");
    EXPECT_TRUE(videoRests(*this, frame));

    press("corvel-video-open");
    EXPECT_TRUE(videoMoves(*this, fullScreen));
    EXPECT_THAT(machine.systemInterface->modes, ElementsAre(SystemInterfaceMode::EdgeToEdge));
    // Losing the foreground pauses the film, and coming back must not resume it by itself.
    machine.platform.foreground->setWindowActive(false);
    EXPECT_TRUE(videoRests(*this, fullScreen));
    machine.platform.foreground->setWindowActive(true);
    EXPECT_TRUE(videoRests(*this, fullScreen));

    // Read while the film rests, so the colour cannot change before the comparison. The inline
    // frame must take over the position reached in full screen.
    const QString reached = color(fullScreen);
    choose("back");
    ASSERT_EVENTUALLY(color(frame) == reached);

    press("corvel-video-open");
    EXPECT_TRUE(videoMoves(*this, fullScreen));
    // Signing out during playback must close the player at once; the decoder may take a little
    // longer to go.
    signOut();
    EXPECT_FALSE(shows(fullScreen));
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);
}

TEST_F(Video, TheVideoPageSurvivesACutFileAndExportsIdenticalBytes) {
    start();
    const QString file = writeColorClip(machine.path("account/take.mp4"));
    const QByteArray whole = readFile(file);
    // Cuts off the last third, leaving a file that exists but cannot be opened.
    writeFileAtomically(file, whole.chopped(whole.size() / 3));
    navigator().open(VideoPageRoute{.file = file, .exportable = true});
    ASSERT_EVENTUALLY(showsText("Could not open the video. Check that the file exists and try again."));
    writeFileAtomically(file, whole);
    press("video-page-reopen");
    ASSERT_EVENTUALLY(color(frame) == "red");

    // The dialog hands these out in order: the export gets the first path and the share the
    // second.
    machine.dialogs->savePaths = {machine.path("exported.mp4"), machine.path("shared.mp4")};
    press("video-page-export");
    ASSERT_EVENTUALLY(notice() == "Exported to the place you chose.");
    EXPECT_EQ(readFile(machine.path("exported.mp4")), whole);

    press("video-page-share");
    ASSERT_EVENTUALLY(QFile::exists(machine.path("shared.mp4")));
    EXPECT_EQ(readFile(machine.path("shared.mp4")), whole);
    EXPECT_TRUE(machine.clipboard->text.startsWith("AI로 만든 영상 · Made with AI\n"));
    EXPECT_THAT(machine.dialogs->suggestedNames, ElementsAre("take.mp4", "take.mp4"));

    advance(10s);
    // 100 × 1,048,576 is 104,857,600, so this is one byte over the limit, which counts in binary
    // megabytes although the notice says 100 MB.
    ASSERT_TRUE(QFile::resize(file, 104'857'601));
    press("video-page-export");
    ASSERT_TRUE(advanceUntil([&] { return notice().startsWith("For a video larger than 100 MB"); }));
    removeFile(file);
    press("video-page-share");
    ASSERT_TRUE(advanceUntil([&] { return notice().startsWith("The export did not finish."); }));
}

TEST_F(Video, TheLocalDialogLoopsOrSaysWhyNot) {
    start();
    const QString picture = "pc-video-picture";
    navigator().open(openPcVideoFile(writeColorClip(machine.path("film.mp4"), {"red", "blue"}), "Film"));
    // Red after blue is possible only if the film starts again from its beginning.
    for (const char* next : {"blue", "red", "blue"})
        ASSERT_EVENTUALLY(color(picture) == next);
    press(picture);
    EXPECT_TRUE(videoRests(*this, picture));
    press("pc-video-close");
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);

    // A missing file is named by the path that was asked for, while one that exists without being
    // a video gets the other message.
    navigator().open(openPcVideo("04_drama/absent.mp4", ""));
    ASSERT_EVENTUALLY(showsText("Video file not found: 04_drama/absent.mp4"));
    press("pc-video-close");
    writeFileAtomically(machine.path("text.mp4"), "no video");
    navigator().open(openPcVideoFile(machine.path("text.mp4"), "Text"));
    ASSERT_EVENTUALLY(showsText("Could not open the video: "));
}

} // namespace
} // namespace sv::test
