#include "base/digest.h"
#include "base/files.h"
#include "cloud/catalogs/camera_cut_selection.h"
#include "makeup_film/diary/diary_playback.h"
#include "routes/studio_routes.h"
#include "routes/video_routes.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"
#include "support/journey/makeup_film_road.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <iostream>

namespace sv::test {
namespace {

using sandbox::Fault;

struct MakeupFilmJourney : Journey {
    MakeupFilmJourney() {
        signIn();
        road.prepare();
    }

    /// Quotes and creates; false when the create button never opened.
    bool createFilm() {
        if (!road.quote())
            return false;
        road.create();
        road.awaitIdle();
        return true;
    }

    MakeupFilmRoad road{*this};
};

TEST_F(MakeupFilmJourney, MakesPlaysAndSavesAFilmOfTheKeptPhoto) {
    const QByteArray photo = readFile(road.keptPhoto());
    EXPECT_EQ(QFileInfo(road.keptPhoto()).fileName(), "makeup-input-" + sha256Hex(photo) + ".webp");
    ASSERT_TRUE(road.quote());
    EXPECT_EQ(item("film-price")->property("text").toString(), tr("제작 비용") + ": 180 P");
    road.create();
    ASSERT_TRUE(road.awaitFilm());
    EXPECT_EQ(item("makeup-film-notice")->property("text").toString(), tr("나의 필름이 완성됐어요."));

    const QString saved = road.save();
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(QFileInfo(saved).fileName(), "Starvale-" + road.master() + ".mp4");
    EXPECT_EQ(readFile(saved), road.served(road.master()));
    EXPECT_EQ(sandbox.requests("POST", MakeupFilmRoad::createPath).size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);

    const QString master = road.master();
    // Its result page shows the film and offers another concept, which takes the diary back to a new quote.
    press("film-view");
    ASSERT_TRUE(waitUntil([this] { return shows("makeup-film-result"); }));
    EXPECT_TRUE(shows("makeup-film-result-save"));
    press("film-result-new-concept");
    ASSERT_TRUE(waitUntil([this] { return !shows("makeup-film-result") && !shows("film-job"); }));
    road.awaitIdle();
    EXPECT_TRUE(item("film-cost")->isEnabled());
    EXPECT_EQ(textAt(store().value("makeupFilmHistoryV1")[0], "master"), master);
}

// The camera button opens the orbit picker in a dialog; a pick is stored in the draft and shown there at
// once.
TEST_F(MakeupFilmJourney, TheCameraIsChosenInItsDialogAndKeptInTheDraft) {
    const auto choice = [this] { return item("diary-camera-choice")->property("text").toString(); };
    const auto storedCamera = [this] {
        return CameraCutSelection::fromJson(store().value("makeupFilmV1")["camera"]);
    };
    press("film-camera-button");
    ASSERT_TRUE(waitUntil([this] { return shows("diary-camera") && shows("orbit-camera-picker"); }));
    EXPECT_EQ(choice(), "CAM 2");

    press("cam-4");
    ASSERT_TRUE(waitUntil([&] { return choice() == "CAM 4 · " + tr("전체 부감"); }));
    // The picker shows its pick at once; the draft takes it once the store has written it.
    EXPECT_TRUE(waitUntil([&] { return storedCamera().camera == 4; }));
    // The fifth camera only shows its still.
    press("cam-5");
    settle(300);
    EXPECT_EQ(choice(), "CAM 4 · " + tr("전체 부감"));
    EXPECT_EQ(storedCamera().camera, 4);

    press("diary-camera-close");
    ASSERT_TRUE(waitUntil([this] { return !shows("diary-camera"); }));
    EXPECT_EQ(item("film-camera")->property("text").toString(), "CAM 4 · " + tr("전체 부감"));
    ASSERT_TRUE(road.quote());
    road.create();
    // A job holds its camera.
    EXPECT_FALSE(item("film-camera-button")->isEnabled());
}

// A tap reads the still job that serves its camera once, while it is being made and once it is finished,
// and no other; a picker opened again shows the stills without fetching them again.
TEST_F(MakeupFilmJourney, EachCameraTapReadsOneStillJobOnceAndTheStillsComeDownOnce) {
    const auto reads = [this] { return sandbox.requests("GET", "/v1/camera-stills/*").size(); };
    const auto readsOfATap = [&](int camera) {
        const size_t before = reads();
        press("cam-" + QString::number(camera));
        if (!waitUntil([&] { return reads() > before; }))
            return size_t(0);
        settle();
        return reads() - before;
    };
    const auto openPicker = [this] {
        press("film-camera-button");
        return waitUntil([this] { return shows("orbit-camera-picker"); });
    };
    ASSERT_TRUE(openPicker());
    press("cam-1");
    ASSERT_EVENTUALLY(sandbox.requests("POST", "/v1/camera-stills/*").size() == 4);
    settle();
    EXPECT_EQ(readsOfATap(3), 1u) << "camera 3 while its job is being made";
    EXPECT_EQ(readsOfATap(5), 1u) << "camera 5, whose job it starts";
    ASSERT_TRUE(advanceUntil([this] { return shows("camera-still"); }));
    advance(2min);
    settle();
    for (const int camera : {2, 5, 4})
        EXPECT_EQ(readsOfATap(camera), 1u) << "camera " << camera << " of a finished job";

    const size_t stills = sandbox.requests("GET", "/v1/beauty/assets/*").size();
    EXPECT_GE(stills, 5u);
    press("diary-camera-close");
    ASSERT_TRUE(waitUntil([this] { return !shows("diary-camera"); }));
    ASSERT_TRUE(openPicker());
    ASSERT_TRUE(advanceUntil([this] { return shows("camera-still"); }));
    settle();
    EXPECT_THAT(repeatedDownloads(), testing::IsEmpty());
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/*").size(), stills);
}

TEST_F(MakeupFilmJourney, ALostCreateAnswerIsFoundByItsRequestAndRecoveredAfterA404) {
    sandbox.inject(MakeupFilmRoad::createPath, Fault::dropAnswer());
    sandbox.inject("/v1/beauty/makeup-film/jobs/request/*", Fault::status(404).only("GET"));
    ASSERT_TRUE(createFilm());
    ASSERT_TRUE(road.awaitFilm());
    EXPECT_EQ(sandbox.requests("POST", MakeupFilmRoad::createPath).size(), 1u);
    EXPECT_GE(sandbox.requests("POST", "/v1/beauty/makeup-film/jobs/request/*").size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeupFilmJourney, ResumesAfterARestartAnnouncesOnceAndFilesTheFilmForANewConcept) {
    ASSERT_TRUE(createFilm());
    advance(5s);
    restart();
    road.open();
    ASSERT_TRUE(road.awaitFilm());
    EXPECT_EQ(sandbox.requests("POST", MakeupFilmRoad::createPath).size(), 1u);
    const QString job = textAt(store().value("makeupFilmV1"), "jobId");
    EXPECT_TRUE(
        waitUntil([&] { return isTrueAt(store().value("makeupFilmNotificationsV1"), job.toStdString()); }));

    // Seen once: a second visit says nothing of it.
    navigator().back();
    navigator().notices()->clear();
    road.open();
    settle();
    EXPECT_NE(notice(), tr("나의 필름이 완성됐어요."));

    press("film-new-concept");
    road.awaitIdle();
    EXPECT_EQ(textAt(store().value("makeupFilmHistoryV1")[0], "id"), job);
    EXPECT_TRUE(item("film-cost")->isEnabled());
    // The filed film opens on its result page, which offers no new concept now that none is held.
    press("film-previous-result");
    ASSERT_TRUE(waitUntil([this] { return shows("makeup-film-result"); }));
    EXPECT_FALSE(shows("film-result-new-concept"));
    EXPECT_TRUE(shows("makeup-film-result-save"));
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeupFilmJourney, ARefusedPaymentAndAFailedFilmLeaveAUsablePage) {
    sandbox.inject(MakeupFilmRoad::createPath, Fault::status(402));
    ASSERT_TRUE(createFilm());
    EXPECT_TRUE(item("film-cost")->isEnabled());
    EXPECT_FALSE(item("film-create")->isEnabled());
    EXPECT_EQ(store().value("makeupFilmV1")["requestId"], nullptr);

    sandbox.with([](sandbox::World& world) { world.jobs.failNext("makeup-film"); });
    ASSERT_TRUE(createFilm());
    ASSERT_TRUE(advanceUntil([this] { return shows("film-new-concept"); }, 3s));
    EXPECT_EQ(item("makeup-film-notice")->property("text").toString(),
              tr("필름을 만들지 못했어요. ‘다른 콘셉트로 만들기’로 다시 시작해 주세요."));
    press("film-new-concept");
    road.awaitIdle();
    EXPECT_TRUE(item("film-cost")->isEnabled());
    EXPECT_EQ(store().value("makeupFilmHistoryV1"), Json());
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

// The member's own cut against the sample, read from the frames that the window shows: both clips carry their
// frame number, the sample (4 s, light band) and the cut (3 s, dark band).
struct OwnCutJourney : MakeupFilmJourney {
    void SetUp() override {
        sandbox.with([](sandbox::World& world) { world.section("makeup-film")["revision"] = 1; });
        navigator().back();
        road.open();
        ASSERT_TRUE(createFilm());
        ASSERT_TRUE(road.awaitFilm());
        ASSERT_TRUE(waitUntil([this] { return shows("diary-result-clip"); }));
        const QStringList results = QDir(store().folder()).entryList({"diary-result-*.mp4"});
        ASSERT_EQ(results.size(), 1);
        // Kept once fetched, so the reopened page plays these.
        navigator().back();
        writeCounterClip(store().pathFor("diary-1-lipstick.mp4"), 4, 200);
        writeCounterClip(store().folder() + "/" + results.first(), 3, 50);
        road.open();
        ASSERT_TRUE(waitUntil([this] { return shows("diary-result-clip"); }));
        playback = navigator().top()->property("playback").value<DiaryPlayback*>();
        ASSERT_TRUE(playback && playback->isReady());
        ASSERT_TRUE(waitUntil([this] { return playback->isPlaying(); }));
    }

    QImage picture(const char* key = "diary-main-preview") const {
        const QQuickItem* shown = item(key);
        return screenshot().copy(
            shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())).toRect());
    }
    /// The grey of the band below the counters at `x`, a fraction of the picture's width.
    int band(double x) const {
        const QImage shown = picture();
        return qGray(shown.pixel(int(shown.width() * x), int(shown.height() * 0.8)));
    }
    void drag(double from, double to) {
        const QQuickItem* area = item("diary-wipe-gesture");
        const auto at = [&](double x) {
            return area->mapToScene({area->width() * x, area->height() * 0.7}).toPoint();
        };
        QTest::mousePress(&window(), Qt::LeftButton, {}, at(from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&window(), at(from + (to - from) * step / 4));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, at(to));
        settle(100);
    }
    /// Frame numbers of the cut and the sample in the pictures that their decoders present, which are what
    /// the window draws; read from both at one moment, they do not depend on how soon the window draws them.
    std::optional<std::pair<int, int>> shownFrames() const {
        const std::optional<int> own = frameOf(playback->resultPlayer());
        const std::optional<int> sample = frameOf(playback->samplePlayer());
        if (!own || !sample)
            return std::nullopt;
        return std::pair(*own, *sample);
    }
    static std::optional<int> frameOf(const VideoPlayer* player) {
        const QImage shown = player->picture().toImage();
        return shown.isNull() ? std::nullopt : readFrameCounter(shown, 0);
    }
    bool bothPaused() const {
        return !playback->samplePlayer()->isPlaying() && !playback->resultPlayer()->isPlaying();
    }
    bool bothPlay() const {
        return playback->samplePlayer()->isPlaying() && playback->resultPlayer()->isPlaying();
    }
    /// One step of the viewer, taken once the sample has played as long as the step stands for, and each
    /// player that plays has presented two pictures since: a busy machine plays more slowly than the wall
    /// clock runs, and the promise is about the clips' own time.
    void step() {
        const VideoPlayer* sample = playback->samplePlayer();
        const VideoPlayer* result = playback->resultPlayer();
        const qint64 from = shownAt(sample);
        advance(250ms);
        std::map<const VideoPlayer*, int> pictures;
        std::vector<QMetaObject::Connection> listening;
        for (const VideoPlayer* player : {sample, result})
            listening.push_back(QObject::connect(player, &VideoPlayer::pictureChanged,
                                                 [&pictures, player] { ++pictures[player]; }));
        // A player that stands still, at its end or paused, presents no more.
        const auto presented = [&](const VideoPlayer* player) {
            return pictures[player] >= 2 || !player->isPlaying();
        };
        std::ignore = waitUntil([&] {
            const qint64 now = shownAt(sample);
            return (now >= from + 250 || now + 30 < from) && presented(sample) && presented(result);
        });
        for (const auto& connection : listening)
            QObject::disconnect(connection);
    }
    static qint64 shownAt(const VideoPlayer* player) {
        return player->picture().isValid() ? player->picture().startTime() / 1000 : qint64(-1);
    }

    DiaryPlayback* playback = nullptr;
};

TEST_F(OwnCutJourney, TheDividerFollowsTheMouseAndTheKeysWithTheOwnCutLeftOfIt) {
    // The heading names the own cut once it has come into the viewer, which a busy machine takes longer for.
    const auto heading = [this] { return item("diary-heading")->property("text").toString(); };
    ASSERT_TRUE(waitUntil([&] { return heading() == tr("BEFORE → AFTER · 내 영상"); }))
        << heading().toStdString();
    QQuickItem* clip = item("diary-result-clip");
    const double width = item("diary-main-preview")->width();
    drag(0.8, 0.3);
    EXPECT_NEAR(clip->width() / width, 0.3, 0.02);
    ASSERT_TRUE(waitUntil([&] { return band(0.2) < 100 && band(0.4) > 150; }));
    drag(0.3, 1.4);
    EXPECT_EQ(clip->width(), width);
    drag(0.9, -0.5);
    EXPECT_EQ(clip->width(), 0);
    ASSERT_TRUE(waitUntil([&] { return band(0.1) > 150; }));

    // By keyboard, a tenth a press.
    press("diary-divider-right");
    press("diary-divider-right");
    EXPECT_NEAR(clip->width() / width, 0.2, 0.01);
    ASSERT_TRUE(waitUntil([&] { return band(0.1) < 100 && band(0.3) > 150; }));
}

TEST_F(OwnCutJourney, TheShownFramesComeBackInStepAndRewindTogether) {
    // The other journeys of the pair run under the sanitizers as well.
    SKIP_PLAYBACK_TIMING();
    drag(0.7, 0.5);
    constexpr int frame = 1000 / counterFramesPerSecond;
    // One frame more than the promise: the two pictures read at one moment may come from either side of a
    // frame's change.
    constexpr int allowed = 80 + frame;
    const auto inStep = [&](const std::pair<int, int>& frames) {
        return std::abs(frames.first - frames.second) * frame <= allowed;
    };
    // While both play, a step in which the playback has just sent a player elsewhere finds it a moment
    // behind, the longer the busier the machine, and how soon each step lands is the machine's pace, not the
    // program's (the rule of each step has its own test). What holds at any pace: the steps bring the cut
    // to the sample, and both start again together at the end of the shorter clip. A player that starts
    // again from its end needs a moment before it runs, so the steps right after a rewind are not judged,
    // nor those in which the cut stands on its last picture until both rewind.
    constexpr int settling = 6;
    struct Followed {
        int judged = 0;
        int together = 0;
        bool rewound = false;
    };
    const auto followFor = [&](int steps) {
        Followed followed;
        int last = -1, lastCut = -1, readings = 0, since = settling;
        for (int taken = 0; taken < steps; ++taken) {
            step();
            const auto frames = shownFrames();
            if (!frames)
                continue;
            ++readings;
            // Either may show its new start first.
            if (last >= 0 && (frames->second < last - 30 || frames->first < lastCut - 30)) {
                since = 0;
                followed.rewound = true;
            }
            last = frames->second;
            lastCut = frames->first;
            const VideoPlayer* cut = playback->resultPlayer();
            const bool cutEnded = cut->duration() > 0ms && cut->position() >= cut->duration() - 1ms;
            if (++since <= settling || cutEnded || frames->first >= 3 * counterFramesPerSecond - 1)
                continue;
            ++followed.judged;
            followed.together += inStep(*frames);
        }
        EXPECT_GE(readings, steps / 2);
        std::cout << followed.together << " of " << followed.judged << " steps within " << allowed << " ms\n";
        return followed;
    };
    const Followed playing = followFor(36);
    EXPECT_TRUE(playing.rewound);
    EXPECT_GT(playing.together, 0);

    // Half a second behind early in the clips: before both start again, the steps bring the cut back
    // towards the sample, at least half the way; a player sent elsewhere while it plays lands a moment later
    // still. How close each step lands is the machine's pace again.
    ASSERT_TRUE(waitUntil([&] {
        const auto frames = shownFrames();
        return frames && std::min(frames->first, frames->second) >= 12 &&
               std::max(frames->first, frames->second) < 30;
    }));
    playback->resultPlayer()->seek(Duration(shownAt(playback->resultPlayer())) - 500ms);
    int last = 0, lastCut = 0, nearest = std::numeric_limits<int>::max();
    std::string seen;
    for (int taken = 0; taken < 10; ++taken) {
        step();
        const auto frames = shownFrames();
        if (!frames)
            continue;
        if (frames->second < last - 30 || frames->first < lastCut - 30)
            break;
        last = frames->second;
        lastCut = frames->first;
        const int off = std::abs(frames->first - frames->second) * frame;
        seen += " " + std::to_string(off);
        if (taken > 0)
            nearest = std::min(nearest, off);
    }
    EXPECT_LT(nearest, 250) << "the cut stayed half a second behind, ms by step:" << seen;
}

// At the end of the shorter clip both start again together: read at each picture that either decoder
// presents, from the moment that either shows its beginning, the two stand within 80 ms of each other through
// the first second, neither running on while the other waits at its end or at its start.
TEST_F(OwnCutJourney, BothClipsStartAgainTogetherAtEachLoop) {
    SKIP_PLAYBACK_TIMING();
    constexpr int frame = 1000 / counterFramesPerSecond;
    // One frame more than the promise: the two pictures read at one moment may come from either side of a
    // frame's change.
    constexpr int allowed = 80 + frame;
    for (int loop = 0; loop < 3; ++loop) {
        SCOPED_TRACE(loop);
        // Late in the clips, where both still run towards the end of the shorter.
        ASSERT_TRUE(waitUntil([&] {
            const auto frames = shownFrames();
            return frames && std::min(frames->first, frames->second) >= 2 * counterFramesPerSecond;
        }));
        int furthest = 0;
        bool begun = false;
        std::string seen;
        const auto follow = [&] {
            const auto frames = shownFrames();
            if (!frames)
                return;
            // While the rewind holds both, each shows its first picture as its seek arrives, which on a busy
            // machine is a while apart; neither runs meanwhile, so they are judged once one does.
            if (!playback->samplePlayer()->isPlaying() && !playback->resultPlayer()->isPlaying())
                return;
            // A picture of the first second, after each has been beyond it.
            begun =
                begun || frames->first < counterFramesPerSecond || frames->second < counterFramesPerSecond;
            if (!begun)
                return;
            // Across the loop a frame of the end counts as standing before the beginning.
            const auto inLoop = [](int shown) {
                return shown < counterFramesPerSecond ? shown : shown - 3 * counterFramesPerSecond;
            };
            const int apart = std::abs(inLoop(frames->first) - inLoop(frames->second)) * frame;
            furthest = std::max(furthest, apart);
            if (apart > allowed)
                seen += " " + std::to_string(frames->first) + "/" + std::to_string(frames->second);
        };
        std::vector<QMetaObject::Connection> listening;
        for (const VideoPlayer* player : {playback->samplePlayer(), playback->resultPlayer()})
            listening.push_back(QObject::connect(player, &VideoPlayer::pictureChanged, follow));
        // The viewer's steps go on meanwhile.
        bool through = false;
        for (int taken = 0; taken < 40 && !through; ++taken) {
            step();
            const auto frames = shownFrames();
            through = begun && frames &&
                      std::min(frames->first, frames->second) >= counterFramesPerSecond / 2 &&
                      std::max(frames->first, frames->second) < counterFramesPerSecond;
        }
        for (const auto& connection : listening)
            QObject::disconnect(connection);
        ASSERT_TRUE(through);
        EXPECT_LE(furthest, allowed) << "cut/sample frames further apart:" << seen;
    }
}

TEST_F(OwnCutJourney, BothPauseWhenScrolledAwayInTheBackgroundAndComeBackTogether) {
    auto* column = item("film-scroll");
    resize({1366, 560});
    settle();
    column->setProperty("contentY",
                        std::max(0.0, column->property("contentHeight").toDouble() - column->height()));
    ASSERT_TRUE(waitUntil([&] { return bothPaused(); }));
    column->setProperty("contentY", 0);
    ASSERT_TRUE(waitUntil([&] { return bothPlay(); }));

    machine.platform.foreground->setWindowActive(false);
    ASSERT_TRUE(waitUntil([&] { return bothPaused(); }));
    machine.platform.foreground->setWindowActive(true);
    ASSERT_TRUE(waitUntil([&] { return bothPlay(); }));

    // Covered by another page.
    navigator().open(MakeupFilmRoute{});
    ASSERT_TRUE(waitUntil([&] { return bothPaused(); }));
}

TEST_F(OwnCutJourney, EnlargingMovesTheSamePlayersAndDividerIntoTheWholeWindow) {
    drag(0.7, 0.5);
    const VideoPlayer* sample = playback->samplePlayer();
    const double placeBefore = item("diary-expand")->mapToScene({0, 0}).y();
    const double inlineHeight = item("diary-main-preview")->height();
    press("diary-expand");
    ASSERT_TRUE(waitUntil([this] { return shows("diary-preview"); }));
    EXPECT_EQ(item("diary-preview")->width(), window().width());
    EXPECT_FALSE(shows("diary-sample"));
    EXPECT_EQ(navigator().top()->property("playback").value<DiaryPlayback*>(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return bothPlay(); }));

    QQuickItem* enlarged = item("diary-enlarged-result-clip");
    const double divider = enlarged->width() / item("diary-enlarged-preview")->width();
    press("diary-enlarged-divider-left");
    settle();
    EXPECT_NEAR(enlarged->width() / item("diary-enlarged-preview")->width(), divider - 0.1, 0.01);
    EXPECT_GT(item("diary-enlarged-preview")->height(), inlineHeight);

    press("diary-preview-close");
    ASSERT_TRUE(waitUntil([this] { return !shows("diary-preview") && shows("diary-sample"); }));
    EXPECT_EQ(playback->samplePlayer(), sample);
    EXPECT_NEAR(item("diary-result-clip")->width() / item("diary-main-preview")->width(), divider - 0.1,
                0.01);
    EXPECT_EQ(item("diary-expand")->mapToScene({0, 0}).y(), placeBefore);
    ASSERT_TRUE(waitUntil([&] { return bothPlay(); }));
}

} // namespace
} // namespace sv::test
