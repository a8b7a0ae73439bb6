/*
 * Journeys through the desktop shell's monitor, run against a sandboxed cloud world. Each test
 * feeds it flat-coloured clips or pictures, through local overrides or published content, so the
 * colour on screen tells which source is showing. Presses drive the shell, and the checks then
 * wait on the colour, the visible texts and the global count of open decoders. Content must be
 * published before the app starts, while overrides are set on a running app.
 */
#include "base/files.h"
#include "cloud/content/published_content.h"
#include "desktop/admin/admin_override_store.h"
#include "desktop/sets/drama_sets.h"
#include "desktop/shell/pc_shell_state.h"
#include "platform/player/video_player.h"
#include "routes/camera_routes.h"
#include "sandbox/world/content.h"
#include "support/journey/journey.h"
#include "support/screens/video_probe.h"

namespace sv::test {
namespace {

using testing::ElementsAre;

class Monitor : public Journey {
protected:
    void SetUp() override { resize({1100, 720}); }

    void go(int view) { service<PcShellState>().go(view); }
    QString color() const { return videoColor(*this, "pc-monitor"); }
    bool lit(const QString& key) const { return item(key)->property("lit").toBool(); }
    // The joined colours name the file: red and green give red-green.mp4. The length is not part
    // of the name, so the same colours with another length write to the same path.
    QString clip(const QStringList& colors, double seconds) {
        return writeColorClip(machine.path(colors.join('-') + ".mp4"), colors, seconds);
    }
    void replace(const QString& key, const QString& path) {
        service<AdminOverrideStore>().upsertOverride(key, false, path);
    }
    void startWithPublished(const std::string& id, const std::string& slot, const std::string& mime,
                            const QString& file) {
        // The media is added first because the published item embeds the Json it returns.
        // Publishing comes before start(), and the wait on the revision keeps a test from pressing
        // anything while the content is still unread.
        sandbox.with([&](sandbox::World& world) {
            const Json media = sandbox::addContentMedia(world, mime, readFile(file).toStdString());
            sandbox::publishContent(world, {{"items", {{id, {{slot, media}}}}}});
        });
        start();
        ASSERT_EVENTUALLY(service<PublishedContent>().revision() > 0);
    }
    QString picture(const QString& color) {
        QImage image(320, 180, QImage::Format_RGB32);
        image.fill(QColor(color));
        image.save(machine.path(color + ".png"));
        return machine.path(color + ".png");
    }
};

TEST_F(Monitor, TheTheaterPlaysFromAProcessFrame) {
    start();
    // The colours stand in step order, so step 3 should show the third one, blue, and step 5 the
    // fifth, cyan.
    replace("pc.ad.fashion.video", clip({"red", "green", "blue", "yellow", "cyan", "magenta"}, 2.2));
    replace("pc.ad.fashion.start", picture("white"));
    go(PcView::Theater);
    ASSERT_TRUE(item("pc-monitor-play"));
    settle();
    EXPECT_TRUE(showsText("00:00 / 00:10"));
    // The start picture alone must not cost a decoder; one may open only once something is played.
    EXPECT_EQ(VideoPlayer::openDecoders(), 0);

    press("pc-step-3");
    QList<int> steps;
    QStringList colors;
    // Polling gathers each lit step and each colour once, in order of appearance. Colours count
    // only after a step has lit, which keeps the white start picture out of the list. Waiting for
    // both step 5 and cyan matters, since the light and the picture need not change in the same
    // poll.
    ASSERT_TRUE(waitUntil([&] {
        for (int step = 1; step <= 5; ++step) {
            if (lit("pc-step-" + QString::number(step)) && !steps.contains(step))
                steps.append(step);
        }
        if (const QString now = color(); !steps.isEmpty() && !colors.contains(now))
            colors.append(now);
        return steps.contains(5) && colors.contains("cyan");
    }));
    EXPECT_THAT(steps, ElementsAre(3, 4, 5));
    colors.removeOne("red"); // A film opens on its first picture, and then seeks.
    EXPECT_THAT(colors, ElementsAre("blue", "yellow", "cyan"));

    press("pc-step-start");
    ASSERT_EVENTUALLY(color() == "white" && lit("pc-step-start") && !lit("pc-step-5"));
    press("pc-step-2");
    ASSERT_EVENTUALLY(color() == "green" && showsText("320 × 180"));

    press("pc-full-screen");
    ASSERT_TRUE(item("pc-video-seek"));
    navigator().back();
    // Leaving full screen must bring the count back to one decoder, with the transport's player
    // left paused.
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 1);
    EXPECT_FALSE(item("pc-transport-seek")->property("player").value<VideoPlayer*>()->isPlaying());

    // Unlike replace(), this passes true and no path, for the entry itself instead of its video.
    // The film's title goes, the length changes from 10 to 15 seconds and the decoder is released.
    service<AdminOverrideStore>().upsertOverride("pc.ad.fashion", true, {});
    ASSERT_EVENTUALLY(showsText("00:00 / 00:15") && !showsText("Fashion film") &&
                      VideoPlayer::openDecoders() == 0);
    press("pc-monitor");
    ASSERT_TRUE(item("pc-transport-seek"));
    EXPECT_TRUE(videoMoves(*this, "pc-monitor"));
    go(PcView::Home);
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);
}

TEST_F(Monitor, OnlyTheLatestTakePlays) {
    startWithPublished("pc.drama.zero", "video", "video/mp4", clip({"red"}, 3));
    replace("pc.drama.master.video", clip({"green"}, 3));
    // This path is never written, so the third source has to end in the error text.
    replace("pc.drama.cu.video", machine.path("absent.mp4"));
    go(PcView::Drama);
    sandbox.inject("/v1/content/*", sandbox::Fault::stall());
    press("pc-source-0");
    // The stalled request must be in flight before the next source is pressed; otherwise there
    // would be no late answer to ignore.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    EXPECT_FALSE(shows("pc-full-screen"));

    press("pc-source-1");
    ASSERT_EVENTUALLY(color() == "green");
    sandbox.release();
    // Once released, the red take gets a second to arrive. It must neither replace green nor open
    // a second decoder.
    settle(1000);
    EXPECT_EQ(color(), "green");
    EXPECT_EQ(VideoPlayer::openDecoders(), 1);
    EXPECT_FALSE(showsText("Could not open the video"));

    press("pc-source-2");
    ASSERT_EVENTUALLY(showsText("Could not open the video") && VideoPlayer::openDecoders() == 0);
    // The first source is pressed again to show that neither its abandoned load nor the failure of
    // another source blocks it.
    press("pc-source-0");
    ASSERT_EVENTUALLY(color() == "red" && !showsText("Could not open the video"));
}

TEST_F(Monitor, ASpotOnTheSofaMapOpensItsCameraAndAnOverrideBeatsWhatIsPublished) {
    startWithPublished("studio.sofa.cam4", "thumbnail", "image/png", picture("blue"));
    go(PcView::Drama);
    press("pc-source-1");
    // The pointer is fetched before the map opens, so the later check reads the player that was on
    // the monitor when the spot was pressed.
    const auto* player = item("pc-transport-seek")->property("player").value<VideoPlayer*>();
    press("pc-part-secondary");
    press("pc-map-spot-4");
    EXPECT_FALSE(player->isPlaying());
    ASSERT_EVENTUALLY(showsText("PGM · CAM 4 · 24mm") && showsText("Sofa from above"));
    ASSERT_EVENTUALLY(videoColor(*this, "ptz-program") == "blue");

    press("overlay-back");
    replace("studio.sofa.cam4", picture("red"));
    // The override for camera 5 names a missing file, so the bundled picture has to appear. That
    // one is no flat colour, hence the check on the source path of the shown items.
    replace("studio.sofa.cam5", machine.path("absent.png"));
    press("pc-map-spot-4");
    ASSERT_EVENTUALLY(videoColor(*this, "ptz-program") == "red");
    press("ptz-cam-5");
    ASSERT_EVENTUALLY(std::ranges::any_of(shownItems(), [](QQuickItem* shown) {
        return shown->property("shown") == "assets/images/drama-sofa-cam5.jpg";
    }));

    press("overlay-back");
    pressText("Shoot me in this studio");
    ASSERT_TRUE(item("glam-member-only"));
}

TEST_F(Monitor, TheStudiosLeadToTheirConsolesAndSets) {
    signIn();
    go(PcView::OpenStudio);
    press("pc-studio-theater");
    // Source keys count from 0 and cameras from 1, so pc-source-3 is Camera 4, and the console
    // opens on CAM 4.
    press("pc-source-3");
    ASSERT_EVENTUALLY(showsText("Camera 4 · Scene") && showsText("Still"));
    press("pc-open-ptz");
    ASSERT_EVENTUALLY(showsText("PGM · CAM 4 · 35mm"));
    press("overlay-back");
    press("pc-part-secondary");
    ASSERT_EVENTUALLY(showsText("PGM · CAM 2 · 28mm"));
    navigator().popToRoot();

    press("pc-studio-drama");
    ASSERT_TRUE(item("pc-idol-drama-sofa"));
    press("pc-drama-set-10");
    EXPECT_EQ(std::any_cast<DramaSetRoute>(requested.last().second).setId, "anime-forest");
    navigator().popToRoot();
    const QVariant scrolled = item("pc-drama-strip")->property("contentX");
    // The strip must have moved for the later comparison to mean something: at 0, a strip that was
    // merely reset would pass too.
    EXPECT_GT(scrolled.toDouble(), 0);

    go(PcView::IdolMakeup);
    ASSERT_EVENTUALLY(showsText("GRWM 01") && shows("pc-full-screen"));
    EXPECT_FALSE(shows("pc-open-ptz") || shows("pc-part-secondary"));
    go(PcView::IdolFilm);
    ASSERT_EVENTUALLY(showsText("Camera 2 · Front"));
    go(PcView::Drama);
    EXPECT_EQ(item("pc-drama-strip")->property("contentX"), scrolled);

    // Here the camera number is passed as it is: 3 ends in cam3. The slashes of the object path
    // are escaped as %2F, which keeps it one segment of the address.
    EXPECT_TRUE(dramaSets()[1]
                    .cam(session().services(), 3)
                    .endsWith("/o/videos%2Fv1%2Fdrama%2Fkdrama-rain-cam3.png?alt=media"));
}

} // namespace
} // namespace sv::test
