#include "base/async/background.h"
#include "base/files.h"
#include "camera/pickers/orbit_preview_cache.h"
#include "support/screens/screen_test.h"

#include <QBuffer>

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
            [](QString file) { return inBackground([file] { validateStill(file); }); });
    }
    QStringList previews() const {
        return QDir(store().folder()).entryList({"orbit-preview-*"}, QDir::Files);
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
}

} // namespace
} // namespace sv::test
