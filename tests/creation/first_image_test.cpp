/*
 * Checks the sample table against the packaged sheet it is cropped from, and the result page's
 * save and video actions. The page test needs routes registered and an account open before it can
 * open the page, and then signs out to see the page stop acting.
 */
#include "base/files.h"
#include "creation/creation_module.h"
#include "creation/first_image/first_image.h"
#include "creation/first_image/first_image_models.h"
#include "support/screens/screen_test.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace sv::test {
namespace {

TEST(FirstImage, TheSixLooksAreCutFromAPackagedSheetOfTheStatedSize) {
    const TestMachine machine;
    const QSize sheet = QImageReader(machine.platform.folders.asset(firstImageSheet)).size();
    // An image that cannot be read gives an invalid size, so a missing sheet also stops the test
    // here, before the crops are judged.
    ASSERT_EQ(sheet, firstImageSheetSize) << "the crops are pixels of exactly this sheet";

    const auto& samples = firstImageSamples();
    // A top of 348 and a height of 83 make 430 the last row inside; 431 is the first one outside.
    EXPECT_EQ(samples[2].crop, QRect(QPoint(150, 348), QSize(305, 83))) << "rows 348 to 431";
    for (const FirstImageSample& sample : samples) {
        EXPECT_TRUE(QRect(QPoint(), sheet).contains(sample.crop)) << sample.english;
        EXPECT_EQ(sample.crop.width(), 305) << sample.english;
    }
    EXPECT_EQ(firstImageSampleRows()[4].toMap()["label"], "화보") << "Korean without a table";
}

struct FirstImageResult : ScreenTest {
    FirstImageResult() {
        registerCreationRoutes(routes());
        openAccount("mina");
    }
};

TEST_F(FirstImageResult, SavesUnderTheAssetsNameAndActsOnlyForItsMember) {
    const QString file = machine.path("result");
    writeFileAtomically(file, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
    int videos = 0;
    const auto page = open<FirstImageResultModel>(FirstImageResultRoute{
        .assetId = "0123456789abcdef0123456789abcdef", .file = file, .onVideo = [&] { ++videos; }});
    EXPECT_EQ(page->title(), "나의 이미지 결과");

    QMetaObject::invokeMethod(page->saveButton(), "save");
    ASSERT_EVENTUALLY(!machine.dialogs->suggestedNames.isEmpty());
    EXPECT_EQ(machine.dialogs->suggestedNames[0], "Starvale-0123456789abcdef0123456789abcdef.png");

    page->makeVideo();
    // Publishing an empty state takes the page from its member, so the second request must not
    // reach the callback and the count stays at one.
    services->get<SignInState>().publish({});
    EXPECT_FALSE(page->owned());
    page->makeVideo();
    EXPECT_EQ(videos, 1);
}

} // namespace
} // namespace sv::test
