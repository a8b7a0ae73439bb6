/*
 * Drives the photo selection screens of a running app by item key and checks both what they show
 * and what they store. Picks and portraits go in through the shared road, while record() reads the
 * saved preferences back. Saving ends some time after the press, so tests that rely on its result
 * first wait until no page can be popped.
 */
#include "base/files.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/content/published_content.h"
#include "routes/creation_routes.h"
#include "sandbox/area.h"
#include "sandbox/world/content.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"

#include <QBuffer>

namespace sv::test {
namespace {

// The app is already running when a test body begins, so a change that must precede the start
// needs quit() and a second start().
struct PhotoSelect : Journey {
    PhotoSelect() { start(); }

    QString text(const QString& key) const { return item(key)->property("text").toString(); }
    Json record() const { return store().value(stylePreferencesKey); }

    QString file(const QString& name, const QByteArray& bytes) const {
        writeFileAtomically(machine.path(name), bytes);
        return machine.path(name);
    }

    MainRoad road{*this};
};

/// A small JPEG whose frame header claims 65000 × 65000 pixels.
QByteArray enormousJpeg() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer encoded;
    image.save(&encoded, "jpg");
    QByteArray bytes = encoded.data();
    // The marker ff c0 is followed by two length bytes and one precision byte, so height and
    // width, two bytes each, begin 5 bytes after it. The bytes fd e8 are 65000. The file itself
    // stays far below the size limit.
    return bytes.replace(bytes.indexOf("\xff\xc0") + 5, 4, "\xfd\xe8\xfd\xe8");
}

TEST_F(PhotoSelect, ABadFileCostsNeitherThePicksNorThePortrait) {
    road.prepare();
    const QString kept = item("selection-portrait")->property("reference").toString();
    const QByteArray photo = readFile(road.portrait());
    // 6 × 1024 × 1024 bytes: exactly this length is accepted, one byte more is refused.
    constexpr qsizetype limit = 6'291'456;

    // In turn: text under a picture's name, a JPEG start with nothing behind it, one byte too
    // many, huge dimensions, and a path where no file was written.
    for (const QString& bad : {file("text.jpg", "no picture"), file("stub.jpg", "\xff\xd8\xff"),
                               file("large.webp", photo.leftJustified(limit + 1, '\0')),
                               file("enormous.jpg", enormousJpeg()), machine.path("gone.png")}) {
        road.addPhoto(bad);
        EXPECT_EQ(road.guideText(), "Choose a JPG, PNG or WebP photo up to 6 MB.") << bad.toStdString();
        EXPECT_EQ(item("selection-portrait")->property("reference"), kept);
        EXPECT_EQ(text("selection-count"), "3 / 5");
    }

    // Zeros after the picture bring it to the limit exactly. The name says PNG but the stored type
    // is WebP, so the type follows the content.
    road.addPhoto(file("named-wrongly.png", photo.leftJustified(limit, '\0')));
    press("selection-save-only");
    ASSERT_EVENTUALLY(!navigator().canPop());
    EXPECT_EQ(record()["portrait"]["mime"], "image/webp");
    EXPECT_EQ(record()["portrait"]["byteLength"], limit);
    EXPECT_EQ(record()["selected"].size(), 3u);
}

TEST_F(PhotoSelect, PicksOutlastPagesAndNewImagesGoToTheEnd) {
    road.openPhotoSelect();
    EXPECT_FALSE(item("selection-create-image")->isEnabled());
    EXPECT_FALSE(item("style-pc-previous")->isEnabled());
    const QStringList firstPage = road.cards();
    const QStringList picked = road.pick(6);
    // Six cards are tried but five is the most, so the sixth gets no thumbnail.
    EXPECT_TRUE(
        road.guideText().startsWith("5장을 골랐어요. 바꾸려면 선택한 이미지의 체크를 해제해 주세요."));
    EXPECT_FALSE(shows("style-selected-thumbnail-" + picked[5]));

    press("style-pc-next");
    EXPECT_TRUE(text("style-pc-page").startsWith("2 / "));
    EXPECT_FALSE(road.cards().contains(picked[0]));
    // The thumbnail removes a pick whose card is on another page: 5 becomes 4.
    press("style-selected-thumbnail-" + picked[0]);
    EXPECT_EQ(text("selection-count"), "4 / 5");
    press("style-pc-previous");

    const QString before = text("style-pc-page");
    sandbox.with([](sandbox::World& world) {
        const Json medium = sandbox::addContentMedia(world, "image/png", sandbox::samplePicture({90, 160}));
        const std::string id = "idol.upload-0123abcd-0000-4000-8000-0123456789ab";
        sandbox::publishContent(world,
                                {{"items", {{id, {{"image", medium}}}}}, {"idolOrder", Json::array({id})}});
    });
    await(service<PublishedContent>().reload());
    // The page text changes while the first page keeps its set of cards, so the new image went
    // behind them.
    EXPECT_NE(text("style-pc-page"), before);
    EXPECT_THAT(road.cards(), testing::UnorderedElementsAreArray(firstPage));
}

TEST_F(PhotoSelect, TheColumnReviewsBeforeItSavesAndTellsAStudioOnlyOfChanges) {
    await(store().set(stylePreferencesKey, {{"options", Json::object()}}));
    int changes = 0;
    ScreenModel* button = navigator().top()->embed(ReferenceSelectionRoute{.onChanged = [&] { ++changes; }});
    // The first press opens the review and the second saves. The short settle gives a late
    // onChanged call time to arrive and be counted.
    const auto confirm = [this] {
        press("selection-main-action");
        EXPECT_TRUE(showsText("선택 이미지"));
        press("selection-main-action");
        ASSERT_EVENTUALLY(!navigator().canPop());
        settle(50);
    };

    QMetaObject::invokeMethod(button, "select");
    EXPECT_EQ(text("vevu-step-style-pick"), "Vevu · Choose a sample or upload your photo.");
    EXPECT_FALSE(item("selection-main-action")->isEnabled());
    settle();
    EXPECT_LE(road.cards().size(), 12) << "the page in view and its neighbour";
    road.pick(1);
    press("style-next-page");
    ASSERT_EVENTUALLY(text("style-page-line").startsWith("2 / "));

    press("selection-main-action");
    press("selection-back");
    EXPECT_TRUE(text("style-page-line").startsWith("2 / ")) << "Back leaves only the review";
    confirm();
    EXPECT_EQ(changes, 1);

    // Confirming the same pick again changes nothing, so the count stays at 1.
    QMetaObject::invokeMethod(button, "select");
    confirm();
    EXPECT_EQ(changes, 1);
}

// The guide box shows the refusal as written, in every language.
TEST_F(PhotoSelect, AWishThatIsTooLongIsRefused) {
    await(store().set(stylePreferencesKey, {{"notes", QString(241, 'x')}}));
    road.openPhotoSelect();
    road.pick(1);
    press("selection-save-only");
    EXPECT_EQ(road.guideText(), "선택 옵션과 직접 입력을 합쳐 240자 이내로 줄여 주세요.");
    EXPECT_FALSE(record().contains("selected"));
}

TEST_F(PhotoSelect, TheGuideNamesItsSpeakerOnce) {
    quit();
    machine.platform.deviceLanguage = "ko_KR";
    start();
    navigator().open(StyleEntryRoute{});
    EXPECT_EQ(text("vevu-step-style-pick"), "루미 · 무대에 어울리는 컷을 골라보거나 내 사진을 올려 줘요!");
}

} // namespace
} // namespace sv::test
