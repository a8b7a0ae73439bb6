/*
 * Tests how a portrait and selected references become the pictures of a generation. References are
 * combined on a sheet of square cells, which serves as the style sheet beside a portrait or as the
 * identity picture when there is none. The preparation tests run against the store of an opened
 * account and read the resulting files back.
 */
#include "base/digest.h"
#include "base/files.h"
#include "creation/generation/generation_photos.h"
#include "creation/generation/reference_sheet.h"
#include "support/screens/screen_test.h"

#include <QBuffer>

namespace sv::test {
namespace {

// The buffer need not be opened here, because Qt's image writer opens a closed device itself.
QByteArray picture(QSize size, QColor color, const char* format = "png") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer encoded;
    image.save(&encoded, format);
    return encoded.data();
}

TEST(ReferenceSheet, CentresEachPictureInItsCell) {
    const QByteArrayList three{picture({20, 40}, Qt::red), picture({2000, 1000}, Qt::green),
                               picture({9, 9}, Qt::blue)};
    const QByteArray bytes = selectionReferenceSheet(three);
    EXPECT_EQ(bytes, selectionReferenceSheet(three));

    const QImage sheet = QImage::fromData(bytes, "png");
    ASSERT_EQ(sheet.size(), QSize(1536, 1536));
    const QColor ground("#EEEEEE");
    // Cells are 768 wide and high. The 20 × 40 picture grows to 384 × 768, leaving 192 on either
    // side, so red covers columns 192 to 575. The 2000 × 1000 one shrinks to 768 × 384 and starts
    // at row 192. The fourth cell stays empty.
    const std::pair<QPoint, QColor> expected[] = {
        {{191, 0}, ground},   {{192, 0}, Qt::red},     {{575, 767}, Qt::red},   {{576, 767}, ground},
        {{768, 191}, ground}, {{768, 192}, Qt::green}, {{767, 1535}, Qt::blue}, {{768, 768}, ground},
    };
    for (const auto& [point, color] : expected)
        EXPECT_EQ(sheet.pixelColor(point), color) << point.x() << ", " << point.y();

    EXPECT_EQ(QImage::fromData(selectionReferenceSheet(three.first(1))).size(), QSize(768, 768));
    // Five pictures fill three rows of two, 3 × 768 = 2304; six are refused below.
    EXPECT_EQ(QImage::fromData(selectionReferenceSheet(three + three.first(2))).size(), QSize(1536, 2304));
    for (const QByteArrayList& wrong : {QByteArrayList(), three + three, QByteArrayList{"no picture"}})
        EXPECT_THROW(selectionReferenceSheet(wrong), StateError);
}

struct GenerationPhotosTest : ScreenTest {
    GenerationPhotosTest() { openAccount("member"); }

    Task<GenerationPhotos> prepare(const QString& portraitFile, int references) {
        // The references are copies of one JPEG, so only their number differs between cases.
        return prepareGenerationPhotos(session->services().find<CorvelStore>(), portraitFile,
                                       QList<IdolStageSource>(references, {jpeg, "image/jpeg", {}}));
    }

    const QByteArray jpeg = picture({30, 30}, Qt::red, "jpg");
};

TEST_F(GenerationPhotosTest, OnlyAPortraitWithReferencesHasAStyleSheet) {
    // The content is PNG despite the name, and the type reported below has to follow the content.
    writeFileAtomically(store().pathFor("me.jpg"), picture({10, 10}, Qt::blue));
    const GenerationPhotos portraitOnly = await(prepare("me.jpg", 0));
    EXPECT_EQ(portraitOnly.identity.mime, "image/png");
    EXPECT_FALSE(portraitOnly.styleSheet);

    const GenerationPhotos both = await(prepare("me.jpg", 1));
    EXPECT_EQ(both.identity.path, store().pathFor("me.jpg"));
    EXPECT_EQ(QImage(both.styleSheet.value().path).size(), QSize(768, 768));

    const GenerationPhotos single = await(prepare({}, 1));
    // A lone reference is stored unchanged under the digest of its bytes, so choosing it again
    // leads to the same path.
    EXPECT_EQ(single.identity.path, store().pathFor("selection-generation-" + sha256Hex(jpeg) + ".jpg"));
    EXPECT_FALSE(single.styleSheet);

    const GenerationPhotos several = await(prepare({}, 4));
    EXPECT_EQ(QImage(several.identity.path).size(), QSize(1536, 1536));
    EXPECT_FALSE(several.styleSheet);

    EXPECT_EQ(failureOf(prepare({}, 0)), "사진을 선택해 주세요.");
}

TEST_F(GenerationPhotosTest, AnInterruptedWriteDoesNotSpoilASelectionForGood) {
    const QString path = await(prepare({}, 1)).identity.path;
    // The same reference maps to this same file, so a check that merely finds it present would
    // keep handing out the ten bytes.
    writeFileAtomically(path, jpeg.first(10));
    EXPECT_EQ(readFile(await(prepare({}, 1)).identity.path), jpeg);
}

} // namespace
} // namespace sv::test
