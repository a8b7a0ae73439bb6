/*
 * Takes a generated photo through the identity makeover page: consent, start, waiting for the job,
 * comparing and approving. The tests look at the page and also count the requests and charges in
 * the sandbox, since the same photo bytes must lead to one job, one upload and one download of
 * each picture, however often the page is opened. Opening the page gives a task that ends with the
 * id of the adopted result.
 */
#include "base/digest.h"
#include "base/files.h"
#include "routes/beauty_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"

#include <QTest>

namespace sv::test {
namespace {

using sandbox::Fault;
constexpr auto jobsPath = "/v1/identity-makeovers/jobs";

struct MakeoverJourney : Journey {
    MakeoverJourney() { signIn(); }

    // The photo is written before the page opens, as the page reads its bytes at once. The task
    // ends only after approval, so a test holds on to it and awaits it last.
    Task<std::optional<QString>> openWithPhoto(const QString& name = "me.PNG") {
        writeFileAtomically(machine.path(name), photo);
        return navigator().open(IdentityMakeoverRoute{machine.path(name)});
    }
    void consentAndStart() {
        press("makeover-consent");
        press("makeover-start");
    }
    bool completes() {
        return advanceUntil([this] { return shows("makeover-approve"); });
    }
    // The draft is stored per member and per SHA-256 of the photo bytes. The file name plays no
    // part, so a second file with equal bytes leads to the same draft.
    QString storedRequestId() {
        const std::string key =
            "identityMakeoverDraft:" + sandbox.seededMember().uid + ":" + sha256Hex(photo).toStdString();
        return textAt(*store().data(), key);
    }
    size_t posts(const char* path) { return sandbox.requests("POST", path).size(); }
    // Share of the canvas that the original covers: 0 shows the result alone, 1 the original
    // alone.
    double wipe() const { return item("beauty-compare-before-clip")->width() / canvas()->width(); }
    QQuickItem* canvas() const { return item("beauty-compare-canvas"); }

    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
};

TEST_F(MakeoverJourney, APhotoIsRestyledComparedAndAdopted) {
    auto adopted = openWithPhoto();
    EXPECT_FALSE(item("makeover-start")->isEnabled());
    consentAndStart();
    ASSERT_TRUE(completes());

    canvas();
    settle();
    const QPoint middle = reach(canvas());
    // Cut to whole pixels, hence the tolerance below. On a canvas 322 wide the quarter is 80, and
    // a click at 161 - 80 = 81 gives 0.2516 instead of 0.25.
    const int quarter = int(canvas()->width() / 4);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, middle - QPoint(quarter, 0));
    EXPECT_NEAR(wipe(), 0.25, 0.01);
    QTest::mousePress(&window(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(&window(), middle + QPoint(quarter, 0));
    EXPECT_NEAR(wipe(), 0.75, 0.01);
    // Half a width plus four quarters lies about one and a half widths in, far outside the canvas,
    // so the wipe has to stop at exactly 1.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, middle + QPoint(4 * quarter, 0));
    EXPECT_EQ(wipe(), 1);
    // Ten steps lead from 1 to 0.9, so one key press moves the wipe by 0.01.
    for (int step = 0; step < 10; ++step)
        pressKey(Qt::Key_Left);
    EXPECT_NEAR(wipe(), 0.9, 0.001);
    press("beauty-compare-result");
    EXPECT_EQ(item("beauty-compare-slider")->property("valueText"), "Original 0%, Result 100%");

    press("makeover-show-photo");
    EXPECT_TRUE(shows("makeover-photo-view") && !shows("beauty-compare-canvas"));
    press("makeover-show-result");
    EXPECT_TRUE(shows("makeover-result-view"));
    press("makeover-show-wipe");
    EXPECT_TRUE(shows("beauty-compare-canvas"));
    // The comparison, the thumbnail, the result view and the vault share one download of the result.
    const auto made = sandbox.with([](sandbox::World& world) { return world.assets.all().back().id; });
    // The newest asset in the world is the result, because the photo was uploaded before it.
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/" + made).size(), 1u);

    const std::string jobPath = "/v1/identity-makeovers/" + storedRequestId().toStdString();
    // Counted once the job is complete. The minute that follows, and the approval, must add no
    // further read of it.
    const size_t polls = sandbox.requests("GET", jobPath).size();
    advance(1min);
    sandbox.inject(jobPath + "/approve", Fault::answer(sandbox::Response::json({{"approved", false}})));
    // The injected refusal answers the first press only and must leave the page open. The second
    // press reaches the sandbox's own answer and ends the task.
    press("makeover-approve");
    press("makeover-approve");
    EXPECT_EQ(await(std::move(adopted)), QString::fromStdString(made));
    EXPECT_EQ(sandbox.requests("GET", jobPath).size(), polls);
    EXPECT_EQ(posts(jobsPath), 1u);
}

TEST_F(MakeoverJourney, ThePhotoAndTheResultComeDownOnceAlsoForAPageOpenedAgain) {
    auto first = openWithPhoto();
    consentAndStart();
    ASSERT_TRUE(completes());
    ASSERT_EVENTUALLY(shows("beauty-compare-canvas"));
    navigator().back();
    ASSERT_TRUE(waitUntil([this] { return !shows("makeover-approve"); }));

    // No consent or start follows this opening: the page finds the finished job by the photo bytes
    // alone.
    auto second = openWithPhoto();
    ASSERT_TRUE(completes());
    ASSERT_EVENTUALLY(shows("beauty-compare-canvas"));
    press("makeover-show-result");
    ASSERT_EVENTUALLY(shows("makeover-result-view"));
    settle();
    EXPECT_EQ(posts(jobsPath), 1u);
    // One download for the photo and one for the result, over both openings together.
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/*").size(), 2u);
    EXPECT_THAT(repeatedDownloads(), testing::IsEmpty());
}

TEST_F(MakeoverJourney, AStartAfterAFailedLookUpTakesUpTheJobOfTheSameBytes) {
    auto first = openWithPhoto();
    consentAndStart();
    ASSERT_TRUE(completes());
    navigator().back();
    ASSERT_TRUE(waitUntil([this] { return !shows("makeover-approve"); }));

    // Its bytes cannot be read when the page opens, so it does not know the job that they already have.
    const QString late = machine.path("late.png");
    auto second = navigator().open(IdentityMakeoverRoute{late});
    ASSERT_TRUE(waitUntil([this] { return shows("makeover-error"); }));
    // From here the bytes can be read, so the start can recognise them and take up the finished
    // job instead of uploading and paying a second time.
    writeFileAtomically(late, photo);
    consentAndStart();
    ASSERT_TRUE(completes());
    EXPECT_EQ(posts(jobsPath), 1u);
    EXPECT_EQ(posts("/v1/beauty/assets"), 1u);
    EXPECT_TRUE(sandbox.malformed().empty());
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeoverJourney, GlowUpStartsFromPhotoSelectAndReturnsThere) {
    MainRoad road(*this);
    road.openPhotoSelect();
    road.addPhoto();
    press("selection-makeover");
    consentAndStart();
    ASSERT_TRUE(completes());
    canvas();
    press("makeover-approve");
    ASSERT_EVENTUALLY(!shows("identity-makeover") && shows("selection-makeover"));
}

} // namespace
} // namespace sv::test
