#include "base/async/background.h"
#include "base/files.h"
#include "base/screen_folders.h"
#include "camera/pickers/orbit_preview_cache.h"
#include "cloud/api/cloud_failure.h"
#include "support/screens/screen_test.h"

#include <QBuffer>
#include <QDirIterator>

namespace sv::test {
namespace {

struct OrbitPreviews : ScreenTest {
    OrbitPreviews() { openAccount("member"); }

    OrbitPreviewCache cacheBringing(QByteArray bytes) {
        return OrbitPreviewCache(
            session->services().find<CorvelStore>(), [] { return true; },
            [bytes](QString, QString file) -> Task<> {
                writeFileAtomically(file, bytes);
                co_return;
            },
            [](QString file) { return inBackground([file] { validateStill(file); }); }, *machine.clock, 5s);
    }
    /// Below the account's folder, in the folder of the program's pages there.
    QStringList previews() const {
        QStringList found;
        for (QDirIterator files(store().folder(), {"orbit-preview-*"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();)
            found << QFileInfo(files.next()).fileName();
        return found;
    }
};

// An error page that came under a still's name does not stay in the account as a picture.
TEST_F(OrbitPreviews, WhatIsNoStillLeavesNoFile) {
    OrbitPreviewCache broken = cacheBringing("\x89PNG\r\n\x1a\n<!doctype html><title>Busy</title>");
    EXPECT_NE(failureOf<StateError>(broken.get(QString(32, 'a'))), "");
    EXPECT_THAT(previews(), testing::IsEmpty());

    QByteArray png;
    QBuffer buffer(&png);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    OrbitPreviewCache sound = cacheBringing(png);
    const QString file = await(sound.get(QString(32, 'b')));
    EXPECT_EQ(previews(), QStringList{QFileInfo(file).fileName()});
}

// A still that the service refuses to send is not asked for again, nor one that it has not known for a
// minute (another account's); one that did not come for now is asked for at every selection.
TEST_F(OrbitPreviews, OnlyAStillThatMayYetComeIsAskedForAgain) {
    struct Case {
        std::function<void()> fail;
        int downloads;
        bool refused;
    };
    const Case cases[] = {
        {[] { throw BeautyApiException("권한이 없습니다.", 403); }, 1, true},
        {[] { throw BeautyApiException("자료를 찾을 수 없습니다.", 404); }, 13, true},
        {[] { throw BeautyApiException("잠시 후 다시 시도해 주세요.", 503); }, 20, false},
        {[] { throw HttpError("network"); }, 20, false},
    };
    for (const Case& test : cases) {
        int downloads = 0;
        OrbitPreviewCache cache(
            session->services().find<CorvelStore>(), [] { return true; },
            [&](QString, QString) -> Task<> {
                ++downloads;
                test.fail();
                co_return;
            },
            [](QString) -> Task<> { co_return; }, *machine.clock, 5s);
        const QString asset(32, 'e');
        // A selection every five seconds.
        for (int selection = 0; selection < 20; ++selection) {
            cache.retryFailed();
            EXPECT_NE(failureOf(cache.get(asset)), "");
            machine.clock->advance(5s);
        }
        EXPECT_EQ(downloads, test.downloads);
        EXPECT_EQ(cache.isRefused(asset), test.refused);
    }
}

// Each picker keeps its stills under names of its own, so none is read again once it has closed.
TEST_F(OrbitPreviews, TheStillsGoWithTheirPicker) {
    QByteArray png;
    QBuffer buffer(&png);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    {
        OrbitPreviewCache cache = cacheBringing(png);
        await(cache.get(QString(32, 'c')));
        await(cache.get(QString(32, 'd')));
        EXPECT_EQ(previews().size(), 2);
    }
    EXPECT_THAT(previews(), testing::IsEmpty());
    EXPECT_THAT(QDir(store().folder()).entryList({"screen-*"}, QDir::Dirs), testing::IsEmpty());
}

// A picker whose program was killed while it showed its stills leaves nothing once the account opens again.
TEST_F(OrbitPreviews, WhatAKilledPickerLeftGoesWhenTheAccountOpensAgain) {
    QByteArray png;
    QBuffer buffer(&png);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    // What an earlier version left beside the account's other files goes with the first still.
    const QString earlier =
        store().pathFor("orbit-preview-" + QString(32, 'a') + "-" + QString(32, 'b') + ".png");
    writeFileAtomically(earlier, png);
    OrbitPreviewCache cut = cacheBringing(png);
    await(cut.get(QString(32, 'c')));
    EXPECT_FALSE(QFile::exists(earlier));
    ASSERT_EQ(previews().size(), 1);

    // The program's locks end with it, as at a kill.
    releaseScreenFolders();
    const auto again = std::make_shared<CorvelStore>(store().folder(), machine.clock, [] { return true; });
    await(again->load());
    EXPECT_THAT(previews(), testing::IsEmpty());
}

} // namespace
} // namespace sv::test
