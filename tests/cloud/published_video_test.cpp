/*
 * Plays clips published on a local sandbox service through two video slots, and watches the
 * scratch folders on disk to see how a download is shared, streamed and cleared away. Each test
 * writes a colour clip, publishes its bytes to get an address and opens a slot on it, then
 * compares the shown colour, the file names and the number of GET requests. Faults are injected
 * before a slot opens, since they act on the requests that follow; releasing the sandbox lets a
 * held transfer go on. Teardown lets go of both slots and waits until no decoder and no file is
 * left.
 */
#include "base/files.h"
#include "platform/player/video_slot.h"
#include "sandbox/world/content.h"
#include "support/basics/sandbox_fixture.h"
#include "support/basics/test_clips.h"

#include <QDir>

namespace sv::test {
namespace {

const std::string media = "/v1/content/media/*";

class PublishedVideo : public SandboxTest {
protected:
    void TearDown() override {
        for (VideoSlot* slot : {&first, &second})
            slot->release();
        ASSERT_EVENTUALLY(VideoPlayer::openDecoders() == 0 && fetched().isEmpty());
    }

    // The record's url is resolved by the sandbox into the full address that a network source can
    // open.
    QString publish(const QString& file) {
        const std::string bytes = readFile(file).toStdString();
        const Json record = sandbox.with(
            [&](sandbox::World& world) { return sandbox::addContentMedia(world, "video/mp4", bytes); });
        return sandbox.url(QString::fromStdString(record["url"].get<std::string>())).toString();
    }
    std::shared_ptr<VideoPlayer> player(const QString& address) const {
        return std::make_shared<VideoPlayer>(*services, VideoSource::network(address));
    }
    /// The files of the videos under way or fetched.
    QStringList fetched() const {
        QStringList files;
        const QDir folder(machine.platform.folders.temporary);
        // The listing gives bare names, so each scratch folder is looked up under the temporary
        // folder first. Names are collected without their folder: two downloads of one clip would
        // show as two equal entries, which is why a comparison with a one-element list also proves
        // that there is one file.
        for (const QString& scratch : folder.entryList({"starvale-video-*"}, QDir::Dirs))
            files += QDir(folder.filePath(scratch)).entryList(QDir::Files);
        return files;
    }
    static QString color(const VideoSlot& slot) {
        const QImage picture = slot.player()->picture().toImage();
        // Before the first picture the result is an empty string, so polling for a colour simply
        // goes on instead of reading a pixel of a null image.
        return picture.isNull() ? QString() : colorName(picture.pixelColor(10, 10));
    }

    VideoSlot first;
    VideoSlot second;
};

TEST_F(PublishedVideo, TwoPlayersOfOneAddressShareOneDownloadAndOneFile) {
    const QString address = publish(writeColorClip(machine.path("clip.mp4"), {"red", "green"}, 1));
    sandbox.inject(media, Fault::stall());
    auto opening = first.open(player(address));
    // The second slot opens only once the first request is held at the sandbox, so it joins a
    // download that is still running.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    auto joining = second.open(player(address));
    sandbox.release();
    ASSERT_TRUE(await(std::move(opening)));
    ASSERT_TRUE(await(std::move(joining)));
    EXPECT_EQ(color(first), "red");
    EXPECT_EQ(color(second), "red");
    EXPECT_EQ(sandbox.requests("GET", media).size(), 1u);
    ASSERT_EVENTUALLY(fetched() == QStringList{"video.mp4"});

    // The file stays for the one who still shows it, and goes with the last.
    await(first.release());
    // 1500 ms lies in the green part of the clip, so the remaining player has to show a new
    // picture after the first slot has let go.
    second.player()->seek(1500ms);
    ASSERT_EVENTUALLY(color(second) == "green");
    EXPECT_EQ(fetched(), QStringList{"video.mp4"});
    await(second.release());
    ASSERT_EVENTUALLY(fetched().isEmpty());
    EXPECT_EQ(sandbox.requests("GET", media).size(), 1u);
}

TEST_F(PublishedVideo, AFilmPlaysWhileItArrivesAndSeeksAndLoopsOnceWhole) {
    const QString clip = writeHeavyColorClip(machine.path("film.mp4"), {"red", "green"}, 2, 16);
    const qint64 size = QFileInfo(clip).size();
    const QString address = publish(clip);
    // Only the first half comes until the test lets the rest go, so the first picture owes nothing to the
    // machine's pace: how soon it comes is the benchmark's figure.
    sandbox.inject(media, Fault::stall());
    ASSERT_TRUE(await(first.open(player(address))));
    EXPECT_EQ(color(first), "red");
    EXPECT_EQ(fetched(), QStringList{"video.mp4.part"}) << "the first picture waited for the whole film";

    // What arrives plays; a seek waits for the whole file.
    VideoPlayer& player = *first.player();
    player.setLooping(true);
    player.play();
    ASSERT_EVENTUALLY(player.position() > 200ms);
    player.seek(3s);
    // The position jumps to the target at once, although the picture there has to wait for the
    // rest of the file.
    EXPECT_EQ(player.position(), 3s);
    EXPECT_EQ(fetched(), QStringList{"video.mp4.part"}) << size << " bytes";
    sandbox.release();
    ASSERT_TRUE(waitUntil([&] { return fetched() == QStringList{"video.mp4"}; }, 60s));
    ASSERT_EVENTUALLY(color(first) == "green");

    // The loop that the stream could not make is made once the film is whole.
    ASSERT_EVENTUALLY(color(first) == "red");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(sandbox.requests("GET", media).size(), 1u);
}

TEST_F(PublishedVideo, AFilmWhoseIndexComesLastPlaysOnceWhole) {
    const QString address =
        publish(writeHeavyColorClip(machine.path("film.mp4"), {"red", "green"}, 1, 4, false));
    ASSERT_TRUE(await(first.open(player(address))));
    // Opening ends with the finished name already in place, with no ".part" left: nothing could be
    // shown from a partial file here.
    EXPECT_EQ(fetched(), QStringList{"video.mp4"});
    EXPECT_EQ(color(first), "red");
    first.player()->seek(1500ms);
    ASSERT_EVENTUALLY(color(first) == "green");
}

TEST_F(PublishedVideo, ADownloadThatFailsFailsItsPlayersAndLeavesNoFile) {
    const QString address = publish(writeColorClip(machine.path("clip.mp4"), {"red"}, 1));
    for (Fault fault : {Fault::cutBody(), Fault::status(404)}) {
        sandbox.inject(media, fault);
        EXPECT_THROW(await(first.open(player(address))), Failure);
        // The failed player stays in its slot after the throw, so its error can still be read.
        EXPECT_TRUE(first.player()->hasError());
        ASSERT_EVENTUALLY(fetched().isEmpty());
    }
    // The same address opens normally after both faults, so a failed download is not held against
    // it.
    ASSERT_TRUE(await(first.open(player(address))));
    EXPECT_EQ(color(first), "red");
}

} // namespace
} // namespace sv::test
