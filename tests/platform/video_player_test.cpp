/*
 * Runs the video player on small clips that the tests write themselves, so each picture tells its
 * time by its colour or its frame number. A VideoSlot opens a player and shows its picture, and
 * the tests then send commands and wait for the colour or state that must follow. Decoders close
 * in the background, so the fixture waits at the end until none is open.
 */
#include "base/files.h"
#include "base/services.h"
#include "platform/player/rewind.h"
#include "platform/player/video_slot.h"
#include "support/basics/test_clips.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"

namespace sv::test {
namespace {

class Player : public testing::Test {
protected:
    Player() {
        services.add<Clock>(machine.clock);
        services.make<Platform>(machine.platform);
    }
    // Releasing only starts the closing. Without the wait, a decoder left over from one test would
    // be counted by the next one that looks at openDecoders().
    void TearDown() override {
        slot.release();
        ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0);
    }

    std::shared_ptr<VideoPlayer> make(const QString& path) {
        return std::make_shared<VideoPlayer>(services, VideoSource::file(path));
    }
    // Reads one pixel near the corner, which is enough because each picture has a single colour.
    // The text is empty while there is no picture yet.
    QString color() const {
        const QImage picture = slot.player()->picture().toImage();
        return picture.isNull() ? QString() : colorName(picture.pixelColor(10, 10));
    }

    TestMachine machine;
    Services services;
    VideoSlot slot;
    // Three colours of 0.6 s each: red up to 600 ms, green up to 1200, blue up to 1800. The name
    // holds Korean letters, a space and a #, which would cut a path short if it were read as a
    // URL.
    const QString clip = writeColorClip(machine.path("영상 #1.mp4"), {"red", "green", "blue"}, 0.6);
};

TEST_F(Player, OpensPausedOnItsFirstPictureAndPlaysToTheEndAndAgain) {
    const auto player = make(clip);
    ASSERT_TRUE(await(slot.open(player)));
    EXPECT_EQ(color(), "red");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->size(), QSize(320, 180));
    EXPECT_NEAR(player->durationMs(), 1800, 60);

    player->play();
    // Nobody pauses the player; it stops by itself at the end and keeps the last picture.
    ASSERT_EVENTUALLY(!player->isPlaying());
    EXPECT_EQ(color(), "blue");
    EXPECT_EQ(player->position(), player->duration());

    // Playing from the end starts over, so red has to come back.
    player->play();
    ASSERT_EVENTUALLY(color() == "red");
    ASSERT_EVENTUALLY(!player->isPlaying());
    player->seek(900ms);
    ASSERT_EVENTUALLY(color() == "green");
}

TEST_F(Player, KeepsASeekAskedForWhileItOpens) {
    // Whether the seek arrives before or after the first picture depends on timing, hence several
    // rounds.
    for (int round = 0; round < 8; ++round) {
        const auto player = make(clip);
        auto opening = slot.open(player);
        // Sent before the opening is awaited. 1500 ms lies in the blue part, so a seek that got
        // lost would leave the player on red.
        player->seek(1500ms);
        ASSERT_TRUE(await(std::move(opening)));
        ASSERT_EVENTUALLY(color() == "blue");
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(Player, EndsABurstOfCommandsAtTheLastOne) {
    const auto player = make(clip);
    ASSERT_TRUE(await(slot.open(player)));
    player->play();
    ASSERT_EVENTUALLY(player->position() > 0ms);
    // The commands follow each other without a wait. The first target is blue and the last is
    // green, so the colour shows which one won.
    player->seek(1500ms);
    player->pause();
    player->seek(900ms);
    ASSERT_EVENTUALLY(color() == "green");
    // Keeps watching for a while, because a late effect of the earlier seek or of playing on would
    // show only after green had appeared.
    EXPECT_FALSE(waitUntil([&] { return color() != "green"; }, 800ms));
    EXPECT_EQ(player->position(), 900ms);
}

// Judged against a player of the same clip at the plain rate beside it, which a busy machine holds up as
// much.
TEST_F(Player, LoopsMutedAtAnotherRate) {
    const QString looped = writeColorClip(machine.path("long.mp4"), {"red", "blue"}, 4);
    const auto player = make(looped);
    player->setLooping(true);
    player->setVolume(0);
    player->setRate(4);
    const auto plain = make(looped);
    plain->setVolume(0);
    VideoSlot beside;
    ASSERT_TRUE(await(slot.open(player)));
    ASSERT_TRUE(await(beside.open(plain)));
    player->play();
    plain->play();
    // From red to the second blue takes 12 s of the clip, across one loop. At rate 4 that is about
    // 3 s, so the plain player should be far from 8 s.
    for (const char* next : {"blue", "red", "blue"})
        ASSERT_EVENTUALLY(color() == next);
    EXPECT_LT(plain->position(), 8s) << "At the plain rate this takes twelve seconds.";
    EXPECT_TRUE(player->isPlaying());
    // TearDown releases only the fixture's own slot, so this one has to be released here.
    await(beside.release());
}

// Players that run in step start again together, however each stood: one at its end, one running on, one
// paused. Judged by the frame numbers of the pictures that their decoders present, read at each one.
TEST_F(Player, RewindsPlayersTogetherFromTheirEndFromRunningAndFromPaused) {
    SKIP_PLAYBACK_TIMING();
    const auto frameOf = [](const VideoPlayer& player) {
        const QImage shown = player.picture().toImage();
        return shown.isNull() ? std::nullopt : readFrameCounter(shown, 0);
    };
    std::vector<std::shared_ptr<VideoPlayer>> players;
    std::vector<VideoSlot> opened(3);
    // The first clip is a second shorter, so it reaches its end while the second still runs.
    for (const double seconds : {2.0, 3.0, 3.0}) {
        players.push_back(make(writeCounterClip(
            machine.path(QString("%1-%2.mp4").arg(players.size()).arg(seconds)), seconds, 200)));
        ASSERT_TRUE(await(opened[players.size() - 1].open(players.back())));
        players.back()->setVolume(0);
    }
    constexpr int frame = 1000 / counterFramesPerSecond;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        players[0]->play();
        players[1]->play();
        // The first has stopped at its end, the second runs on, the third stands where it was.
        ASSERT_EVENTUALLY(!players[0]->isPlaying());
        // After this all players have to stand paused on frame 0, so that the play calls below
        // start them from the same point.
        await(rewindTogether(players));
        for (const auto& player : players) {
            EXPECT_EQ(frameOf(*player), 0);
            EXPECT_FALSE(player->isPlaying());
        }
        int furthest = 0;
        std::vector<QMetaObject::Connection> listening;
        // Runs at each new picture of any player and keeps the widest gap seen between the
        // foremost and the hindmost, in milliseconds.
        const auto follow = [&] {
            std::vector<int> frames;
            for (const auto& player : players)
                frames.push_back(frameOf(*player).value_or(0));
            furthest = std::max(furthest, (std::ranges::max(frames) - std::ranges::min(frames)) * frame);
        };
        for (const auto& player : players)
            listening.push_back(QObject::connect(player.get(), &VideoPlayer::pictureChanged, follow));
        for (const auto& player : players)
            player->play();
        const auto underWay = [&](const auto& player) {
            // Half a second of pictures from each player, so the gap is measured while all of them
            // run and not just at the start.
            return frameOf(*player).value_or(0) >= counterFramesPerSecond / 2;
        };
        ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(players, underWay); }));
        // The listener refers to variables of this round and must be gone before they are.
        for (const auto& connection : listening)
            QObject::disconnect(connection);
        // One frame more than 80 ms: the pictures read at one moment may come from either side of a change.
        EXPECT_LE(furthest, 80 + frame);
        for (const auto& player : players)
            player->pause();
        // Puts the third player in the middle of its clip, so the second round rewinds it from
        // there and not from its beginning.
        players[2]->seek(1500ms);
    }
    for (VideoSlot& other : opened)
        await(other.release());
}

TEST_F(Player, RefusesWhatIsNoWholeVideo) {
    const QByteArray whole = readFile(clip);
    writeFileAtomically(machine.path("empty.mp4"), "");
    writeFileAtomically(machine.path("text.mp4"), QByteArray("not a video ").repeated(100));
    // The first 200 bytes alone, and below it a clip that lacks its last third: both begin like a
    // video but are not whole.
    writeFileAtomically(machine.path("head.mp4"), whole.left(200));
    writeFileAtomically(machine.path("cut.mp4"), whole.chopped(whole.size() / 3));
    QImage(8, 8, QImage::Format_RGB32).save(machine.path("picture.mp4"), "png");
    writeSoundClip(machine.path("sound.mp4"), 1);

    for (const QString name : {"absent", "empty", "text", "head", "cut", "picture", "sound"}) {
        EXPECT_NE(failureOf(slot.open(make(machine.path(name + ".mp4")))), "") << name.toStdString();
        EXPECT_TRUE(slot.player()->hasError());
        // A slot whose opening failed must not offer its player as ready, though the player
        // remains to tell of its error.
        EXPECT_EQ(slot.ready(), nullptr);
    }
}

TEST_F(Player, GivesUpAtItsLimit) {
    // The limit runs on the test clock, so advancing it by 5 s ends the opening without a real
    // wait.
    auto opening = slot.open(make(clip), 5s);
    machine.clock->advance(5s);
    EXPECT_EQ(failureOf(std::move(opening)), TimeoutError().message());
}

TEST_F(Player, ANewerOpenOvertakesAnOlderOne) {
    const QString yellow = writeColorClip(machine.path("yellow.mp4"), {"yellow"});
    auto older = slot.open(make(clip));
    // Waits until the older opening has a decoder, so that the newer one really interrupts work
    // under way.
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 1);
    auto newer = slot.open(make(yellow));
    // Being overtaken is no failure: the older opening ends with false and does not throw.
    EXPECT_FALSE(await(std::move(older)));
    EXPECT_TRUE(await(std::move(newer)));
    EXPECT_EQ(color(), "yellow");
    ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 1);
}

TEST_F(Player, PlaysSoundAlone) {
    // A file without pictures is refused by default, as above. Asking for sound only makes it
    // playable.
    const auto player = std::make_shared<VideoPlayer>(
        services, VideoSource::file(writeSoundClip(machine.path("sound.m4a"), 1)),
        VideoPlayer::Tracks::SoundOnly);
    ASSERT_TRUE(await(slot.open(player)));
    player->play();
    ASSERT_EVENTUALLY(!player->isPlaying());
    EXPECT_FALSE(player->hasError());
    EXPECT_NEAR(player->positionMs(), 1000, 60);
}

} // namespace
} // namespace sv::test
