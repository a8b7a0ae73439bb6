/*
 * Steers a camera console by keys, pad, drag, wheel and slider, and records and replays takes of
 * the cuts between its cameras. Most tests feed it plain colours, so that the colour at a point of
 * the programme monitor tells which camera, and which part of its picture, is in view. readout()
 * gives pan, tilt, zoom and lens as text, and advance moves time by set amounts. The test of a
 * take's common start instead watches what the decoders present.
 */
#include "platform/player/video_player.h"
#include "routes/camera_routes.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"
#include "support/screens/video_probe.h"

#include <QPainter>
#include <QTest>

namespace sv::test {
namespace {

const QString program = "ptz-program";

class Console : public Journey {
protected:
    void SetUp() override {
        resize({1000, 680});
        start();
    }

    void openStage() {
        navigator().open(PtzEntryButtonRoute{});
        press("pc-ptz-entry");
    }
    /// Camera 1 shows a red still, 2 a white clip, 3 a blue still, and 4 a chart of four coloured quarters.
    void openTestCards(int initialCam) {
        // Paints the quarters in the order top left, top right, bottom left, bottom right. A
        // single colour is repeated into all four by the remainder, and the file is named after
        // its colours, such as red-cyan-blue-yellow.png.
        const auto still = [this](const QStringList& quarters) {
            QImage image(640, 360, QImage::Format_RGB32);
            QPainter painter(&image);
            for (int i = 0; i < 4; ++i)
                painter.fillRect(i % 2 * 320, i / 2 * 180, 320, 180, QColor(quarters[i % quarters.size()]));
            const QString path = machine.path(quarters.join('-') + ".png");
            image.save(path);
            return path;
        };
        const QString clip = writeColorClip(machine.path("white.mp4"), {"white"}, 2, {320, 240});
        // Camera 2 has a magenta still behind its white clip, so that a still shown in place of
        // the clip is noticed by its colour.
        navigator().open(PtzConsoleRoute{.sources = {{1, {still({"red"})}},
                                                     {2, {.still = still({"magenta"}), .video = clip}},
                                                     {3, {still({"blue"})}},
                                                     {4, {still({"red", "cyan", "blue", "yellow"})}}},
                                         .initialCam = initialCam});
        ASSERT_EVENTUALLY(shows("ptz-play") && item("ptz-play")->isEnabled());
    }

    QString readout() const { return item("ptz-readout")->property("text").toString(); }
    QString color() const { return videoColor(*this, program, {0.5, 0.5}); }
    // Turns fractions of an item's width and height into a point of the window, which is what the
    // mouse events take; 0.5 and 0.5 give the middle.
    QPoint at(const QString& key, double x = 0.5, double y = 0.5) const {
        const QQuickItem* target = item(key);
        return target->mapToScene({target->width() * x, target->height() * y}).toPoint();
    }
    // Sends presses marked as auto-repeat, as from a key held down, without a first press or a
    // release. The console may treat these differently from a fresh press.
    void repeatKey(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::simulateEvent(&window(), true, key, {}, {}, true);
    }
    // Sends one event for each notch, 120 being Qt's angle for a notch. Positive counts zoom in,
    // negative ones out.
    void wheel(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at(program), window().mapToGlobal(at(program)), {},
                              {0, notches > 0 ? 120 : -120}, {}, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window(), &event);
        }
    }
    /// Whether the white clip reaches all four sides of the monitor in this very frame.
    bool fillsMonitor() const {
        const QImage shot = screenshot();
        return std::ranges::all_of(
            std::array{at(program, 0.004), at(program, 0.996), at(program, 0.5, 0.006),
                       at(program, 0.5, 0.994)},
            [&](QPoint point) { return colorName(shot.pixelColor(point)) == "white"; });
    }
};

TEST_F(Console, TheStageShowsFiveFramingsFromThreeDecoders) {
    openStage();
    press("glam-video-get");
    // Five tiles and the monitor make six pictures, though three decoders feed them: framings of
    // the same clip share one.
    ASSERT_EVENTUALLY(std::ranges::count_if(shownItems(), [](QQuickItem* shown) {
                          return shown->inherits("sv::PtzPicture") && shown->property("ready").toBool();
                      }) == 6);
    EXPECT_EQ(VideoPlayer::openDecoders(), 3);
    EXPECT_TRUE(videoRests(*this, program));
    QList<QImage> tiles;
    for (int n = 1; n <= 5; ++n) {
        const QImage tile = videoPicture(*this, "ptz-cam-" + QString::number(n));
        // Each tile is compared with those before it, ten pairs in all, so no two framings may
        // look alike.
        for (const QImage& other : tiles)
            EXPECT_GT(pictureDistance(tile, other), 8) << n;
        tiles.append(tile);
    }

    // Space belongs to the console, whichever button has the focus.
    press("ptz-cam-1");
    item("ptz-record")->forceActiveFocus();
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(showsText("PGM · CAM 1 · 77mm"));
    EXPECT_FALSE(shows("ptz-rec"));
    EXPECT_TRUE(videoMoves(*this, program) && videoMoves(*this, "ptz-cam-3") &&
                videoMoves(*this, "ptz-cam-5"));

    // Counted before the take and the pad start their timers, so that the end of the test can ask
    // for exactly this number again.
    const int timers = machine.clock->activeTimers();
    pressKey(Qt::Key_R);
    QTest::mousePress(&window(), Qt::LeftButton, {}, at("ptz-left"));
    // The take's and the pad's, once the clips are back at their first pictures.
    EXPECT_TRUE(waitUntil([&] { return machine.clock->activeTimers() == timers + 2; }))
        << machine.clock->activeTimers() << " timers";
    // The stage is left with the take running and the pad still held. The release comes after the
    // pad has gone, so leaving must itself stop both timers and close the decoders.
    navigator().popToRoot();
    QTest::mouseRelease(&window(), Qt::LeftButton);
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);
    EXPECT_EQ(machine.clock->activeTimers(), timers);
}

TEST_F(Console, WithoutItsClipsTheStillsServe) {
    openStage();
    ASSERT_TRUE(item("glam-video-get"));
    // Pressed while the offer to fetch the clips is still up. The key must not reach the console
    // behind it, which is why camera 2 is on the monitor below and not camera 4.
    pressKey(Qt::Key_4);
    press("glam-video-later");
    ASSERT_EVENTUALLY(std::ranges::count_if(shownItems(), [](QQuickItem* shown) {
                          return shown->property("shown").toString().startsWith("assets/images/glam-ptz-");
                      }) == 6);
    settle();
    EXPECT_TRUE(showsText("PGM · CAM 2"));
    EXPECT_FALSE(item("ptz-play")->isEnabled() || item("ptz-conti-play")->isEnabled());
    EXPECT_EQ(VideoPlayer::openDecoders(), 0);

    const QImage wide = videoPicture(*this, program);
    pressKey(Qt::Key_1);
    ASSERT_EVENTUALLY(pictureDistance(wide, videoPicture(*this, program)) > 8);
}

TEST_F(Console, KeysPadDragWheelAndSliderSteerThePicture) {
    openTestCards(4);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* readout;
    };
    // Each row starts from the framing the row before left. At 1.0x the whole picture is in view,
    // so Left cannot move it. Shift with W stores a framing and plain W recalls it: H goes home to
    // 63 and 40, then W brings back 61 and 42 at 2.0x, as stored before the zooming. Shift makes a
    // zoom step fine, 48 to 49mm, where the keypad's plus takes a full one, 49 to 53mm.
    const Step steps[] = {
        {Qt::Key_Left, {}, "P 50 · T 50 · Z 1.0x · 24mm"},
        {Qt::Key_NumberSign, Qt::ShiftModifier, "P 63 · T 40 · Z 2.0x · 48mm"},
        {Qt::Key_Left, {}, "P 61 · T 40 · Z 2.0x · 48mm"},
        {Qt::Key_Down, Qt::KeypadModifier, "P 61 · T 42 · Z 2.0x · 48mm"},
        {Qt::Key_W, Qt::ShiftModifier, "P 61 · T 42 · Z 2.0x · 48mm"},
        {Qt::Key_Plus, Qt::ShiftModifier, "P 61 · T 42 · Z 2.0x · 49mm"},
        {Qt::Key_Plus, Qt::KeypadModifier, "P 61 · T 42 · Z 2.2x · 53mm"},
        {Qt::Key_Underscore, Qt::ShiftModifier, "P 61 · T 42 · Z 2.2x · 52mm"},
        {Qt::Key_H, {}, "P 63 · T 40 · Z 2.0x · 48mm"},
        {Qt::Key_W, {}, "P 61 · T 42 · Z 2.0x · 48mm"},
        {Qt::Key_4, Qt::KeypadModifier, "P 50 · T 50 · Z 1.0x · 24mm"},
    };
    for (const Step& step : steps) {
        pressKey(step.key, step.modifiers);
        EXPECT_EQ(readout(), step.readout) << step.key;
    }
    // A repeat of 1 must not change cameras, so the steps start from camera 4 at 50, 50 and 1.0x.
    // Nine zoom steps of about 8 per cent give 1.08 to the ninth, about 2.0x, and five arrow steps
    // of 2 each way lead to 40 and 40.
    repeatKey(Qt::Key_1);
    repeatKey(Qt::Key_Equal, 9);
    repeatKey(Qt::Key_Left, 5);
    repeatKey(Qt::Key_Up, 5);
    EXPECT_EQ(readout(), "P 40 · T 40 · Z 2.0x · 48mm");
    ASSERT_EVENTUALLY(color() == "red");

    QTest::mousePress(&window(), Qt::LeftButton, {}, at("ptz-right"));
    // Nineteen intervals of 60 ms move the pan by 20, from 40 to 60, which fits one step at the
    // press and one for each interval. The second that passes after the release must add nothing.
    advance(19 * 60ms);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, at("ptz-right"));
    advance(1s);
    EXPECT_EQ(readout(), "P 60 · T 40 · Z 2.0x · 48mm");
    ASSERT_EVENTUALLY(color() == "cyan");

    // Starts low on the monitor to leave room for the way up. The 225 pixels are 0.4 of a monitor
    // 1000 wide at 16 to 9, and at 2.0x that is 0.2 of the picture, so the tilt goes from 40 to
    // 60.
    const QPoint from = at(program, 0.5, 0.9);
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&window(), from - QPoint(0, 225));
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, from - QPoint(0, 225));
    EXPECT_EQ(readout(), "P 60 · T 60 · Z 2.0x · 48mm");
    // At 2.0x the monitor spans half the picture, so the point at 0.15 lies at 60 - 0.35 × 50 =
    // 42.5 across, in the blue left quarter, while the middle at 60 is yellow.
    ASSERT_EVENTUALLY(color() == "yellow" && videoColor(*this, program, {0.15, 0.5}) == "blue");

    // Twelve notches double the zoom. The span is now a quarter, and the point at 0.15 moves to 60
    // - 0.35 × 25 = 51.25, just over the middle line into yellow.
    wheel(12);
    EXPECT_EQ(readout(), "P 60 · T 60 · Z 4.0x · 96mm");
    ASSERT_EVENTUALLY(videoColor(*this, program, {0.15, 0.5}) == "yellow");

    press("ptz-panel-1");
    // The slider gives 2.5x, midway between 1.0x and 4.0x, and the point at 0.15 falls back to 60
    // - 0.35 × 40 = 46, which is blue.
    press("ptz-zoom");
    EXPECT_TRUE(showsText("PGM · CAM 4 · 60mm"));
    ASSERT_EVENTUALLY(videoColor(*this, program, {0.15, 0.5}) == "blue");
    // After a press on the slider the arrow must still pan: 60 becomes 62 and the zoom stays at
    // 2.5x. The text is read once its own panel is back.
    pressKey(Qt::Key_Right);
    press("ptz-panel-0");
    EXPECT_EQ(readout(), "P 62 · T 60 · Z 2.5x · 60mm");
}

TEST_F(Console, NoEdgeShowsWhileThePictureGlides) {
    // There is no camera 5 among the sources; the console is expected to open on camera 2, whose
    // white clip makes any gap at the rim visible.
    openTestCards(5);
    ASSERT_EVENTUALLY(showsText("PGM · CAM 2") && fillsMonitor());
    for (const auto& [across, down] : {std::pair{Qt::Key_Left, Qt::Key_Up}, {Qt::Key_Right, Qt::Key_Down}}) {
        // With twelve notches to a doubling, 25 change the zoom more than fourfold: far in, part
        // of the way back, then far out. The fifty steps each way push the picture towards a
        // corner, where a gap would open first.
        for (const int notches : {25, -8, -25}) {
            wheel(notches);
            repeatKey(across, 50);
            repeatKey(down, 50);
            for (int frame = 0; frame < 8; ++frame) {
                settle(15);
                ASSERT_TRUE(fillsMonitor()) << readout().toStdString();
            }
        }
    }
}

// The controls at the side stand still in a layer of their own; they must be drawn where they are pressed and
// at the size of their text, in a small window as in a large one.
TEST_F(Console, TheControlsAreDrawnWhereTheyArePressed) {
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        resize(size);
        openTestCards(2);
        settle(300);
        const QImage shot = screenshot();
        // Hue is in degrees, and Qt gives -1 for a pixel without colour, so a grey ground where
        // the control should be falls outside both ranges below.
        const auto hue = [&](const QString& key, double x, double y) {
            return shot.pixelColor(at(key, x, y)).hsvHue();
        };
        // The chosen panel's gold and the record button's pink, near the edges where a squeezed layer misses
        // them.
        EXPECT_NEAR(hue("ptz-panel-0", 0.5, 0.15), 43, 12) << size.width();
        EXPECT_NEAR(hue("ptz-record", 0.1, 0.85), 330, 15) << size.width();
        navigator().popToRoot();
    }
}

// A take starts the clips again from their beginnings at one moment, however each stood: here the shorter has
// looped by itself while the longer ran on. Judged by the frame numbers of the pictures that their decoders
// present, read at each one.
TEST_F(Console, ATakeStartsItsClipsAgainTogether) {
    SKIP_PLAYBACK_TIMING();
    navigator().open(PtzConsoleRoute{
        .sources = {{2, {.still = {}, .video = writeCounterClip(machine.path("short.mp4"), 2, 200)}},
                    {4, {.still = {}, .video = writeCounterClip(machine.path("long.mp4"), 3, 50)}}},
        .initialCam = 2});
    // Finds the decoder behind a camera's tile through the "player" property of its children. It
    // gives null until the tile has one, so it is waited for before the players are kept.
    const auto playerOf = [this](int camera) -> VideoPlayer* {
        for (const QObject* shown : item("ptz-cam-" + QString::number(camera))->findChildren<QObject*>()) {
            if (auto* player = shown->property("player").value<VideoPlayer*>())
                return player;
        }
        return nullptr;
    };
    ASSERT_EVENTUALLY(playerOf(2) && playerOf(4));
    const std::array players{playerOf(2), playerOf(4)};
    // The counters read from both pictures, the shorter clip first; -1 stands for no picture or no
    // readable counter.
    const auto frames = [&] {
        std::array<int, 2> shown{-1, -1};
        for (int i = 0; i < 2; ++i) {
            const QImage picture = players[i]->picture().toImage();
            shown[i] = picture.isNull() ? -1 : readFrameCounter(picture, 0).value_or(-1);
        }
        return shown;
    };
    press("ptz-play");
    // Ten frames past two seconds the shorter clip has looped and is some frames in. That leaves
    // room below shortBefore, without which the restart could not be recognised.
    ASSERT_TRUE(waitUntil([&] { return frames()[1] >= 2 * counterFramesPerSecond + 10; }));
    const int shortBefore = frames()[0];
    constexpr int frame = 1000 / counterFramesPerSecond;
    int furthest = 0;
    bool begun = false;
    // Runs at each new picture of either player. Once the restart is seen, begun stays set, and
    // from then on the widest gap is kept in milliseconds.
    const auto follow = [&] {
        const auto [short_, long_] = frames();
        // Both back in their first second, the shorter one below where it stood.
        begun =
            begun || (long_ >= 0 && long_ < counterFramesPerSecond && short_ >= 0 && short_ < shortBefore);
        if (begun)
            furthest = std::max(furthest, std::abs(short_ - long_) * frame);
    };
    std::vector<QMetaObject::Connection> listening;
    for (const VideoPlayer* player : players)
        listening.push_back(QObject::connect(player, &VideoPlayer::pictureChanged, follow));
    press("ptz-record");
    // The result is kept and asserted later: an assertion here would leave the test with follow
    // still connected to locals that are gone.
    const bool under = waitUntil([&] {
        const auto [short_, long_] = frames();
        return begun && std::min(short_, long_) >= counterFramesPerSecond / 2;
    });
    for (const auto& connection : listening)
        QObject::disconnect(connection);
    ASSERT_TRUE(under);
    // One frame more than 80 ms: the pictures read at one moment may come from either side of a change.
    EXPECT_LE(furthest, 80 + frame);
}

TEST_F(Console, ATakeEndsAtEightSecondsAndIsPlayedBack) {
    openTestCards(2);
    press("ptz-record");
    for (const QString cam : {"1", "3", "2"}) {
        advance(2s);
        press("ptz-cam-" + cam);
    }
    advance(1900ms);
    EXPECT_TRUE(showsText("REC 07.9 / 08"));
    advance(133ms);
    EXPECT_FALSE(shows("ptz-rec"));
    press("ptz-panel-2");
    EXPECT_TRUE(showsText("Recorded conti · 4"));
    EXPECT_TRUE(showsText("2.00s  CAM 1 Close-up  ·  P 39 · T 27 · Z 3.2x · 77mm"));

    press("ptz-panel-1");
    press("ptz-conti-play");
    // One second in, then steps of two, so each check falls in the middle of a cut: at 1, 3, 5 and
    // 7 seconds.
    advance(1s);
    const std::pair<QString, QString> cuts[] = {
        {"white", "2 · 28mm"}, {"red", "1 · 77mm"}, {"blue", "3 · 48mm"}, {"white", "2 · 28mm"}};
    for (const auto& [picture, badge] : cuts) {
        EXPECT_EQ(color(), picture);
        // While the take plays, the camera key, the wheel and the slider must change neither the
        // picture's framing nor the slider's handle.
        const QVariant handle = item("ptz-zoom")->property("value");
        pressKey(Qt::Key_4);
        wheel(3);
        press("ptz-zoom");
        EXPECT_TRUE(showsText("PGM · CAM " + badge));
        EXPECT_EQ(item("ptz-zoom")->property("value"), handle);
        EXPECT_FALSE(item("ptz-record")->isEnabled());
        advance(2s);
    }
    // Nine seconds in, the playback is over and the same key works again.
    pressKey(Qt::Key_4);
    EXPECT_TRUE(showsText("PGM · CAM 4"));
}

} // namespace
} // namespace sv::test
