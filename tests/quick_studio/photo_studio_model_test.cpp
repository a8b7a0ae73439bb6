/*
 * Runs the photo montage screen on a stored draft: what it restores, when it writes edits back,
 * and how far creation goes on a desktop. The fixture registers the routes and opens an account
 * before a model is opened. Time comes from a test clock, so the save delay is stepped by exact
 * milliseconds.
 */
#include "quick_studio/montage/photo_studio_model.h"
#include "quick_studio/quick_studio_module.h"
#include "routes/studio_routes.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

struct PhotoMontage : ScreenTest {
    PhotoMontage() {
        registerQuickStudioRoutes(routes());
        openAccount("member");
    }
    Json draft() const { return store().value(PhotoStudioModel::draftKey); }
    void seed(Json draft) {
        auto write = store().set(PhotoStudioModel::draftKey, std::move(draft));
        ASSERT_EVENTUALLY(write.isReady());
    }
};

TEST_F(PhotoMontage, ReopensAKeptDraftWithWhatItCanUse) {
    // The number is removed before the list is cut to five, which is why 6 is still included. The
    // unknown style falls back to clean, and the missing title gets the default.
    seed({{"images", {"1", "2", 3, "4", "5", "6", "7", "8", "9"}}, {"style", "retro"}, {"caption", "hi"}});
    const auto montage = open<PhotoStudioModel>(PhotoStudioRoute{});
    EXPECT_EQ(montage->images(), (QStringList{"1", "2", "4", "5", "6"}));
    EXPECT_EQ(montage->style(), "clean");
    EXPECT_EQ(montage->title(), "MY FIRST TAKE");
    EXPECT_EQ(montage->caption(), "hi");
}

TEST_F(PhotoMontage, WritesOneDraftAfterTheLastEditAndKeepsWhatWaitsAtClose) {
    seed({{"images", {"a.jpg"}}});
    auto montage = open<PhotoStudioModel>(PhotoStudioRoute{});
    montage->setCaption("무");
    machine.clock->advance(300ms);
    montage->setCaption("무대");
    // The second edit restarts the wait. Now 899 ms have passed since the first edit but 599 since
    // the last, so nothing is written until one more millisecond makes 600.
    machine.clock->advance(599ms);
    EXPECT_EQ(textAt(draft(), "caption"), "");
    machine.clock->advance(1ms);
    ASSERT_EVENTUALLY(textAt(draft(), "caption") == "무대");

    // Quitting in the middle of typing: the save that still waits is written at once.
    montage->setCaption("무대 위의 나");
    navigator().back();
    ASSERT_EVENTUALLY(textAt(draft(), "caption") == "무대 위의 나");
}

TEST_F(PhotoMontage, ChecksThePlanAndThenRefusesToProduceOnThisDesktop) {
    auto montage = open<PhotoStudioModel>(PhotoStudioRoute{});
    montage->create();
    ASSERT_EVENTUALLY(!montage->isBusy());
    EXPECT_EQ(montage->message(), "사진 1~5장을 선택해 주세요.");

    seed({{"images", {"a.jpg", "b.jpg"}}, {"title", "Debut"}});
    // Both the handle and the screen must go before the model is opened again, so that the new one
    // starts from the draft just seeded.
    montage.reset();
    navigator().back();
    montage = open<PhotoStudioModel>(PhotoStudioRoute{});
    // The plan is valid this time, so creation gets past the photo check and stops at the platform
    // message, leaving the stored draft unchanged.
    const Json before = draft();
    montage->create();
    ASSERT_EVENTUALLY(!montage->isBusy());
    EXPECT_EQ(montage->message(), "현재 자동 제작은 Android에서 지원합니다.");
    EXPECT_EQ(draft(), before);
}

} // namespace
} // namespace sv::test
