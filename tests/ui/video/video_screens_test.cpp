/*
 * Checks video sources, the frame around a player, and a playlist. Real clips are written to the
 * machine's folder or fetched from the sandbox, and a slot opens the player that the frame shows.
 * Opening and closing take time, so most states are awaited and not read at once. The number of
 * open decoders is checked as well, since a player that is left behind would keep one.
 */
#include "base/files.h"
#include "cloud/clips/glam_video_pack.h"
#include "platform/player/video_slot.h"
#include "support/basics/sandbox_fixture.h"
#include "support/basics/test_clips.h"
#include "support/screens/screen_test.h"
#include "ui/video/download/clip_download_model.h"
#include "ui/video/frame/video_frame_model.h"
#include "ui/video/playlist/video_playlist_model.h"

namespace sv::test {
namespace {

using Overlay = VideoFrameModel::Overlay;

class VideoScreens : public ScreenTest {
protected:
    VideoScreens() {
        connectToSandbox(*services, sandbox);
        openAccount();
    }
    // The slot gives up its player and the session closes its pages before the count is read.
    // Waiting for zero keeps a decoder of this test from being counted in the next one.
    void TearDown() override {
        slot.release();
        session->close();
        ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);
    }

    /// A frame on the first page, whose retry opens `source` again.
    VideoFrameModel& frameOn(const QString& source) {
        host = navigator().top();
        frame = VideoFrameModel::embedIn(*host, {.onRetry = [this, source] { return load(source); },
                                                 .allowed = [this] { return allowed; }});
        // The first load has ended on return, whether it worked or failed, so the overlay can be
        // read at once.
        await(load(source));
        return *frame;
    }
    // The text is taken by value because the coroutine may go on after the caller's string is
    // gone.
    Task<> load(QString source) {
        ++loads;
        const auto player = corvelVideoController(*host, source);
        // The frame gets its player before the opening starts, so it can follow the opening and
        // show its result.
        frame->setPlayer(player);
        // A `Failure` ends here because the frame shows it as an overlay. Other exceptions still
        // reach the caller.
        try {
            co_await slot.open(player);
        } catch (const Failure&) {
        }
    }

    TestSandbox sandbox;
    VideoSlot slot;
    ScreenModel* host = nullptr;
    VideoFrameModel* frame = nullptr;
    bool allowed = true;
    int loads = 0;
};

TEST_F(VideoScreens, ASourceIsAnAddressAFileOrAnAsset) {
    // A drive letter looks like the scheme of a URL and must still give a file. The path of a file
    // URL is decoded, so %20 becomes a space, and text that is no valid URL is treated as an
    // asset.
    const std::pair<QString, VideoSource> cases[]{
        {"https://example.org/a.mp4", VideoSource::network("https://example.org/a.mp4")},
        {"file:///films/a%20b.mp4", VideoSource::file("/films/a b.mp4")},
        {"/films/a.mp4", VideoSource::file("/films/a.mp4")},
        {"C:\\films\\a.mp4", VideoSource::file("C:\\films\\a.mp4")},
        {"d:/a.mp4", VideoSource::file("d:/a.mp4")},
        {"\\\\host\\a.mp4", VideoSource::file("\\\\host\\a.mp4")},
        {"assets/clips/a.mp4", VideoSource::asset("assets/clips/a.mp4")},
        {"https://[", VideoSource::asset("https://[")}};
    for (const auto& [text, source] : cases)
        EXPECT_TRUE(resolveVideoSource(*services, text) == source) << text.toStdString();
}

TEST(VideoTexts, TimesAndSizes) {
    // Negative times show as zero, parts of a second are cut off (65.9 s gives 1:05), and minutes
    // run on past the hour.
    EXPECT_EQ(videoTimeText(-5s) + " " + videoTimeText(65'900ms) + " " + videoTimeText(7530s),
              "0:00 1:05 125:30");
    // A megabyte is a million bytes here: 6,296,092 gives 6.3, while units of 1024 * 1024 would
    // give 6.0. The larger size loses its decimals.
    EXPECT_EQ(megabytes(0) + " " + megabytes(6'296'092) + " " + megabytes(15'552'594), "0.0 6.3 16");
}

TEST_F(VideoScreens, AFrameTakesItsPlayerBackWhenAccessEnds) {
    frameOn(writeColorClip(machine.path("a.mp4"), {"red"}, 30));
    VideoPlayer& player = *slot.player();
    player.play();
    EXPECT_FALSE(player.isPlaying());

    frame->openFullScreen();
    ASSERT_EVENTUALLY(player.isPlaying());
    // While the full screen is open it has the picture, and the frame in the page shows none.
    EXPECT_EQ(frame->picture(), nullptr);
    allowed = false;
    // The signal makes the frame ask `allowed` again. Playing stops at once, while the page closes
    // a little later.
    emit host->changed();
    EXPECT_FALSE(player.isPlaying());
    ASSERT_EVENTUALLY(!navigator().canPop() && frame->picture() == &player);
    frame->openFullScreen();
    EXPECT_FALSE(navigator().canPop());

    allowed = true;
    frame->openFullScreen();
    ASSERT_EVENTUALLY(player.isPlaying());
    // Taking the player from the frame closes the full screen but does not end the player, which
    // the slot still holds.
    frame->setPlayer(nullptr);
    ASSERT_EVENTUALLY(!navigator().canPop());
    EXPECT_TRUE(player.isUsable() && !player.isPlaying());
}

TEST_F(VideoScreens, AFrameOffersAMissingClipAndRetriesOnce) {
    // This clip is not on the machine yet, so the frame offers a download with its size in place
    // of an error.
    frameOn("assets/films_20261129/stage-walkout.mp4");
    ASSERT_EQ(frame->overlay(), Overlay::Download);
    EXPECT_EQ(frame->downloadSize(), "0.7");
    frame->download();
    ASSERT_EVENTUALLY(navigator().canPop());
    // Nothing here loads the clip again: once it has arrived, the frame has to reach Play by
    // itself.
    dynamic_cast<ClipDownloadModel&>(*navigator().top()).get();
    ASSERT_EVENTUALLY(frame->overlay() == Overlay::Play);

    frameOn(machine.path("absent.mp4"));
    ASSERT_EQ(frame->overlay(), Overlay::Error);
    // `frameOn` has already counted its own load, so the count starts again before the retries.
    // The second retry comes while the first is running and must not load.
    loads = 0;
    frame->retry();
    frame->retry();
    ASSERT_EVENTUALLY(frame->canRetry());
    EXPECT_EQ(loads, 1);
}

TEST_F(VideoScreens, OnlyTheLastSelectionOfAPlaylistPlays) {
    VideoPlaylistRoute list;
    for (const QString color : {"red", "green", "blue"})
        list.items.append({color, color, writeColorClip(machine.path(color + ".mp4"), {color}, 30)});
    list.items.append({"slow", "slow", sandbox.url("/slow").toString()});
    sandbox.inject("/slow", Fault::hold());
    int created = -1;
    // Records -2 if a page is still open when the callback runs, so the 2 expected below also
    // proves that the playlist closed first.
    list.onCreateIndex = [&](int index) { created = navigator().canPop() ? -2 : index; };
    const auto page = open<VideoPlaylistModel>(list);
    ASSERT_EVENTUALLY(page->isUsable() && page->player()->isPlaying());

    page->turnTo(3);
    // Waits until the sandbox holds the request for the slow clip, so that the next turns really
    // interrupt an opening.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    page->turnTo(1);
    page->turnTo(2);
    // The window loses its focus while the last clip opens. The clip must become usable but not
    // start.
    machine.platform.foreground->setWindowActive(false);
    ASSERT_EVENTUALLY(page->isUsable());
    // The held answer is let go only now. It comes too late and must not replace the blue clip.
    sandbox.release();
    EXPECT_EQ(colorName(page->player()->picture().toImage().pixelColor(5, 5)), "blue");
    EXPECT_FALSE(page->player()->isPlaying());
    // One decoder is left, so the clips that were turned past have given theirs back.
    EXPECT_EQ(VideoPlayer::openDecoders(), 1);

    page->create();
    ASSERT_EVENTUALLY(created == 2);
}

} // namespace
} // namespace sv::test
