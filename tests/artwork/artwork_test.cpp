/*
 * Checks the artwork pipeline from the manifest text through installation to the files of the
 * finished build. Parsing yields entries, and installing them fills the packaged folder, the file
 * store and the index that the tests read back. The last test reads the build folder itself, so
 * the artwork must have been built before it runs.
 */
#include "pipeline/files.h"
#include "pipeline/install.h"
#include "pipeline/manifest.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sv::artwork {
namespace {

QJsonObject readIndex(const QString& packaged) {
    return QJsonDocument::fromJson(readFile(packaged + "/data/asset-index.json")).object();
}

TEST(ArtworkManifest, ExpandsItemsAndGivesEachItsOwnValues) {
    // Three values and two names give six entries, ordered by value: a09, b09, a10, b10, ax, bx.
    // The empty braces of the second name repeat the value of the first.
    const auto entries = parseManifest("define red wear=red\n"
                                       "section size=20x30 clipSize=40x50 set=stage\n"
                                       "a{09..10,x}.png b{}.mp4 @red\n"
                                       "    set=gym|- title=\"TWO WORDS\"\n");
    ASSERT_EQ(entries.size(), 6U);
    EXPECT_EQ(entries[1].path, "b09.mp4");
    EXPECT_EQ(entries[1].size, QSize(40, 50));
    // Alternatives go round by value, not by entry: 09 takes "gym", 10 takes "-" and x takes "gym"
    // again. The dash removes the key altogether, even the "stage" that the section sets.
    EXPECT_EQ(entries[1].options, entries[0].options);
    EXPECT_EQ(entries[1].text("title"), "TWO WORDS");
    EXPECT_FALSE(entries[2].has("set"));
    EXPECT_EQ(entries[4].text("set") + entries[4].text("wear"), "gymred");

    // In turn: no size, a group that was never defined, and one path listed twice.
    for (const char* mistake : {"a.png", "a.png:9x9 @nobody", "a.png:9x9\na.png:9x9"})
        EXPECT_THROW(parseManifest(mistake), std::runtime_error) << mistake;
}

TEST(ArtworkInstall, RealFileWinsAndLeavesTheCachedStandInIntact) {
    const QTemporaryDir root;
    const Folders folders{root.filePath("real"), root.filePath("packaged"), root.filePath("store")};
    const Cache cache(root.filePath("cache"), root.filePath("sources"));
    const auto entries =
        parseManifest("a.png:60x90 set=stage\nb.mp4:64x36 seconds=0.5 bytes=40000 store=clips");
    install(entries, cache, folders);
    const QByteArray standIn = readFile(folders.packaged + "/a.png");
    const QJsonValue clip = readIndex(folders.packaged).value("assets/b.mp4");
    // A clip with a store goes to the file store and not among the packaged files, yet the index
    // still lists it. Its 0.5 seconds are recorded as 500 ms.
    EXPECT_EQ(readFile(folders.fileStore + "/b.mp4").size(), 40000);
    EXPECT_EQ(clip["durationMs"], 500);
    EXPECT_FALSE(QFile::exists(folders.packaged + "/b.mp4"));

    QDir().mkpath(folders.realAssets);
    // The size differs from the 60x90 of the manifest, so the index must take its width from the
    // file that was installed.
    QImage real(7, 5, QImage::Format_RGB32);
    real.fill(Qt::red);
    ASSERT_TRUE(real.save(folders.realAssets + "/a.png"));
    install(entries, cache, folders);
    EXPECT_EQ(QImage(folders.packaged + "/a.png"), real);
    EXPECT_EQ(readIndex(folders.packaged).value("assets/a.png")["width"], 7);

    // With the real file gone, the cached bytes must come back unchanged. They would not if the
    // install before had written through to the cache.
    QFile::remove(folders.realAssets + "/a.png");
    install(entries, cache, folders);
    EXPECT_EQ(readFile(folders.packaged + "/a.png"), standIn);
}

// The catalogues drop entries whose digests are equal, and downloads are verified against the index.
TEST(ArtworkBuild, EveryIndexedFileIsInPlaceAndDiffersFromTheOthers) {
    const QString packaged = BUILD_FOLDER "/bin/data/assets";
    const QJsonObject index = readIndex(packaged);
    QSet<QString> digests;
    int packClips = 0;
    for (const QString& path : index.keys()) {
        const QJsonValue record = index[path];
        // Index paths begin with "assets/", the name of the packaged folder itself, so the path is
        // joined one level above it.
        const QString folder = record["pack"].toBool() ? BUILD_FOLDER "/file-store/" : packaged + "/../";
        // The size of a missing file reads as zero, so this also catches a file that is not there.
        EXPECT_EQ(QFileInfo(folder + path).size(), record["bytes"].toInteger()) << qPrintable(path);
        EXPECT_FALSE(digests.contains(record["sha256"].toString())) << qPrintable(path);
        digests << record["sha256"].toString();
        packClips += record["pack"].toBool() ? 1 : 0;
    }
    // The count is fixed here and must change along with the number of pack clips in the manifest.
    EXPECT_EQ(packClips, 57);
}

} // namespace
} // namespace sv::artwork
