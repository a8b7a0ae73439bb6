/*
 * Follows a visitor from the landing through the welcome and detail pages towards the quick
 * studio, by calling the page models directly. The landing keeps the pictures it has shown in the
 * store, which its tests read back or fill beforehand. The other tests look at the pages requested
 * from the navigator to see where an action leads. That recording starts with watchRequests, so a
 * test has to call it before the step that it checks.
 */
#include "beauty/beauty_module.h"
#include "beauty/detail/detail_model.h"
#include "beauty/detail/detail_shots.h"
#include "beauty/landing/landing_model.h"
#include "beauty/welcome/welcome_model.h"
#include "core/auth/sign_in_state.h"
#include "core/language/app_language.h"
#include "routes/creation_routes.h"
#include "routes/studio_routes.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

// The pages from the landing to the quick studio, each on its own and without a window.
struct BeautyPath : ScreenTest {
    BeautyPath() {
        connectToSandbox(*services, sandbox);
        services->make<IdolArchiveLastPick>();
        registerBeautyRoutes(routes());
        openAccount(sandbox.memberId());
    }
    void watchRequests() {
        QObject::connect(
            &navigator(), &Navigator::requested, &navigator(),
            [this](const QString& name, const std::any& route) { requested.append({name, route}); });
    }
    // Searches from the newest request back and gives nothing if the page was not asked for. The
    // cast throws if the recorded value is not an R, so a route's name has to belong to one type.
    template <typename R>
    std::optional<R> last() const {
        for (auto it = requested.rbegin(); it != requested.rend(); ++it)
            if (it->first == R::name)
                return std::any_cast<R>(it->second);
        return std::nullopt;
    }
    std::shared_ptr<IdolBeautyLandingModel> openLanding() {
        auto landing =
            open<IdolBeautyLandingModel>(IdolBeautyLandingRoute{.field = "dance", .coachId = "d1"});
        EXPECT_TRUE(waitUntil([&] { return !landing->selectedId().isEmpty(); }));
        return landing;
    }

    TestSandbox sandbox;
    QList<std::pair<QString, std::any>> requested;
};

TEST_F(BeautyPath, EachLandingPicksAnArchiveLookNotSeenInTheCycle) {
    const auto first = openLanding();
    const Json data = *store().data();
    const QString pick = textAt(data, "idolArchiveLast");
    EXPECT_EQ(textsAt(data, "idolArchiveSeen"), QStringList{pick});
    EXPECT_EQ(integerAt(data, "idolArchiveCycle"), 0);
    // The archive has 79 pictures, and the one just picked counts as seen: 79 - 1 = 78.
    EXPECT_EQ(integerAt(data, "idolArchiveRemaining"), 78);
    EXPECT_FALSE(data.contains("idolArchiveNotice"));
    // The id takes the two digits after the last hyphen: a path ending in idol-archive-07.png
    // gives idol.archive-07.
    EXPECT_EQ(first->selectedId(), "idol.archive-" + pick.mid(pick.lastIndexOf('-') + 1, 2));

    first->dismiss();
    openLanding();
    const Json again = *store().data();
    EXPECT_NE(textAt(again, "idolArchiveLast"), pick);
    EXPECT_EQ(textsAt(again, "idolArchiveSeen").size(), 2);
}

TEST_F(BeautyPath, TheLastImagesOfACycleAreAnnouncedAndANewCycleBegins) {
    QStringList seen;
    for (int n = 1; n <= 76; ++n)
        seen << QString("assets/images/idol-archive-%1.png").arg(n, 2, 10, QChar('0'));
    Json list = Json::array();
    for (const QString& path : seen)
        list.push_back(path);
    await(store().set("idolArchiveSeen", list));
    openLanding();
    // The landing adds its own pick to the 76 seen before, which leaves 79 - 77 = 2.
    EXPECT_EQ(integerAt(*store().data(), "idolArchiveRemaining"), 2);
    EXPECT_EQ(textAt(*store().data(), "idolArchiveNotice"),
              "이미지 보충 안내 · 2장 남음 · 전체 사용 후 자동 순환");

    // With 79 of 79 seen there is nothing left to pick, so the cycle goes from 0 to 1 and the list
    // starts again with one entry.
    list.push_back("assets/images/idol-archive-77.png");
    list.push_back("assets/images/idol-archive-78.png");
    list.push_back("assets/images/idol-archive-79.png");
    await(store().set("idolArchiveSeen", list));
    openLanding();
    EXPECT_EQ(integerAt(*store().data(), "idolArchiveCycle"), 1);
    EXPECT_EQ(textsAt(*store().data(), "idolArchiveSeen").size(), 1);

    // A value of the wrong kind must not stop the landing: it says that the visit was not saved
    // and selects its first entry.
    await(store().set("idolArchiveSeen", "not a list"));
    const auto landing = openLanding();
    EXPECT_EQ(landing->notice(), "방문 기록을 저장하지 못했습니다. 콘셉트는 계속 둘러볼 수 있습니다.");
    EXPECT_EQ(landing->selectedId(), landing->entries().first().id);
}

TEST_F(BeautyPath, AWelcomeAfterSignInCarriesOnWithItsAction) {
    watchRequests();
    const auto welcome = open<BeautyWelcomeModel>(BeautyWelcomeRoute{
        .entry = {.selectedAsset = "assets/images/idol-archive-07.png", .action = BeautyEntryAction::Film},
        .afterSignIn = true});
    welcome->arrived();
    EXPECT_EQ(welcome->message(), "영상으로 만들 이미지를 다시 선택해 주세요.");
    ASSERT_EQ(welcome->moodList().size(), 3);
    EXPECT_EQ(requested.size(), 1) << "only the page itself";
}

TEST_F(BeautyPath, AGuestIsAskedTheirAgeOnce) {
    // Opening an account without a member id replaces the fixture's member with a guest.
    openAccount();
    watchRequests();
    const auto welcome = open<BeautyWelcomeModel>(
        BeautyWelcomeRoute{.entry = {.selectedAsset = "assets/images/idol-archive-07.png"}});
    welcome->arrived();
    welcome->arrived();
    // The page itself and one sheet, although arrived() ran twice.
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested.value(1).first, BeautyAgeSheetRoute::name);
}

TEST_F(BeautyPath, AnUnofferedFieldWithAPictureOfItsOwnGoesToTheCastingHub) {
    watchRequests();
    const auto welcome = open<BeautyWelcomeModel>(BeautyWelcomeRoute{
        .entry = {.selectedAsset = "assets/images/makeup-campaign-04.png", .field = "vocal"}});
    welcome->createLook();
    ASSERT_EVENTUALLY(last<TasteSurveyHubRoute>().has_value());
    EXPECT_FALSE(last<QuickStudioRoute>());
}

TEST_F(BeautyPath, ADetailNeedsACoachOfItsFieldAndHandsOnItsWish) {
    struct Case {
        QString field, coach;
        bool valid;
    };
    // A coach must belong to the field, so a1 is refused for dance; vocal is refused even with v1.
    for (const Case& c : {Case{"dance", "d1", true},
                          {"dance", "a1", false},
                          {"acting", "a2", true},
                          {"vocal", "v1", false},
                          {"", "", false}})
        EXPECT_EQ(validBeautyDetailScope(c.field, c.coach), c.valid)
            << c.field.toStdString() << c.coach.toStdString();
    // Wishes run from 0 to 4, so 5 is the first index outside.
    EXPECT_THROW(beautyDetailWish(5), ArgumentError);

    services->get<SignInState>().publish(Member{.id = sandbox.memberId(), .emailVerified = true});
    watchRequests();
    const auto detail =
        open<BeautyDetailStudioModel>(BeautyDetailStudioRoute{.field = "dance", .coachId = "d1"});
    EXPECT_EQ(detail->position(), "1 / 6");
    // The position is the index plus two, since -1 stands for the opening view: -1 gives 1 / 6 and
    // 4 gives 6 / 6.
    detail->select(4);
    EXPECT_EQ(detail->position(), "6 / 6");
    await(services->get<AppLanguage>().choose("en"));
    detail->select(1);
    EXPECT_EQ(detail->detailCopy(), "A small accent that suits your eyes.")
        << "a caption of the table is translated";
    // Back to Korean, as the wish is compared with Korean text below.
    await(services->get<AppLanguage>().choose("ko"));
    // Without a chosen shot, the look takes the wish of shot 0.
    detail->select(-1);
    detail->makeLook();
    ASSERT_EVENTUALLY(last<QuickStudioRoute>().has_value());
    EXPECT_EQ(last<QuickStudioRoute>()->previewImage, "assets/images/makeup-campaign-15.png");
    EXPECT_EQ(last<QuickStudioRoute>()->wish, beautyDetailWish(0));
    EXPECT_TRUE(last<QuickStudioRoute>()->wish.startsWith("메이크업 · SKIN. 가까이서 보는 피부 표현."));
}

} // namespace
} // namespace sv::test
