/*
 * Opens asset and comparison views against a sandbox service and checks what they show, what they
 * report and what they leave behind. The fixture signs in a member, hands the service to each
 * asset route and collects the reported results in order. Closing a view has to end its decoder
 * and remove its temporary files, which may take a moment, so the tests wait for it. The last test
 * checks the numbers of the before-and-after slider without any view.
 */
#include "beauty/beauty_module.h"
#include "beauty/views/asset_view_model.h"
#include "beauty/views/before_after_state.h"
#include "beauty/views/comparison_model.h"
#include "cloud/api/beauty_api.h"
#include "sandbox/world/projects.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

#include <QDir>

namespace sv::test {
namespace {

using Shown = BeautyAssetModel::Content;
constexpr auto assetPaths = "/v1/beauty/assets/*";

struct AssetViews : ScreenTest {
    AssetViews() {
        connectToSandbox(*services, sandbox);
        registerBeautyRoutes(routes());
        openAccount(sandbox.memberId());
        api = std::make_shared<BeautyApi>(services->find<CloudApi>());
    }

    QString addAsset(const char* kind) {
        const std::string owner = sandbox.memberId().toStdString();
        return QString::fromStdString(
            sandbox.with([&](sandbox::World& world) { return addQuickProject(world, owner, kind).assetId; }));
    }
    // Sets api and onResult over whatever the caller gave, so reports from the views of one test
    // land in one list. The cast relies on the asset route being registered with a
    // BeautyAssetModel.
    BeautyAssetModel* show(BeautyAssetRoute route) {
        route.api = api;
        route.onResult = [this](const QString& failure) { results << failure; };
        return static_cast<BeautyAssetModel*>(host().embed(std::move(route)));
    }
    ScreenModel& host() const { return *navigator().top(); }
    /// Nothing but the program's own lock, which lasts as long as the program, stays in the temporary folder.
    bool isTidy() const {
        const QStringList left =
            QDir(machine.platform.folders.temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        return std::ranges::all_of(left, [](const QString& name) { return name.endsWith(".lock"); });
    }

    TestSandbox sandbox;
    std::shared_ptr<BeautyApi> api;
    QStringList results;
};

TEST_F(AssetViews, AFilmIsWithdrawnAtASignOutAndGoneAfterClosing) {
    auto* view = show({.assetId = addAsset("film"), .video = true});
    ASSERT_EVENTUALLY(view->content() == Shown::Film);
    VideoPlayer* player = view->frame()->picture();
    player->play();

    // The withdrawal is checked below with no wait, so it has to happen inside publish.
    services->get<SignInState>().publish({});
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(view->content(), Shown::FailureIcon);
    EXPECT_EQ(results, QStringList({"", "이미지를 보려면 같은 계정으로 다시 열어 주세요."}));
    host().unembed(view);
    ASSERT_EVENTUALLY(isTidy() && VideoPlayer::openDecoders() == 0);
}

TEST_F(AssetViews, AnAssetThatIsNotWantedOrNotThereLeavesNothing) {
    const QString id = addAsset("candidate");
    // Not wanted: it asks for nothing, and says why in place of a progress indicator that would never end.
    EXPECT_EQ(show({.assetId = id, .sameMember = [] { return false; }})->content(), Shown::FailureIcon);

    // Holds the answer back, so the view is closed while its request is under way. The late answer
    // must then leave no file.
    sandbox.inject(assetPaths, Fault::stall());
    auto* closedEarly = show({.assetId = id});
    ASSERT_EVENTUALLY(sandbox.waiting() > 0);
    host().unembed(closedEarly);
    sandbox.release();
    ASSERT_EVENTUALLY(isTidy());
    // One request in total: the unwanted view sent none.
    EXPECT_EQ(sandbox.requests("GET", assetPaths).size(), 1u);

    show({.assetId = QString(32, '0')});
    // Two reports from three views: the one closed early stays silent.
    ASSERT_EVENTUALLY(results.size() == 2);
    EXPECT_EQ(results, QStringList({"이미지를 보려면 같은 계정으로 다시 열어 주세요.",
                                    "미리보기를 불러오지 못했습니다."}));
}

TEST_F(AssetViews, AComparisonNeedsBothPictures) {
    auto* view = static_cast<BeautyComparisonModel*>(host().embed(
        BeautyComparisonRoute{.api = api, .before = addAsset("candidate"), .after = QString(32, '0')}));
    // The first picture exists, yet the view fails as a whole and must still clean up after
    // closing.
    ASSERT_EVENTUALLY(view->content() == BeautyComparisonModel::Content::Failed);
    host().unembed(view);
    ASSERT_EVENTUALLY(isTidy());

    // Opened by its name alone, it has neither the service nor the pictures, and says so.
    const size_t asked = sandbox.requests("GET", assetPaths).size();
    auto* bare = static_cast<BeautyComparisonModel*>(host().embed(BeautyComparisonRoute{}));
    ASSERT_EVENTUALLY(bare->content() == BeautyComparisonModel::Content::Failed);
    EXPECT_EQ(sandbox.requests("GET", assetPaths).size(), asked);
}

TEST(BeforeAfter, KeepsItsNumbersInBounds) {
    EXPECT_EQ(BeforeAfterState::comparisonValue(0.004), "원본 0%, 결과 100%");
    // 12.5 rounds to 13, and the result is the rest, 100 - 13 = 87; rounded on its own, 87.5 would
    // give 88 and a sum of 101.
    EXPECT_EQ(BeforeAfterState::comparisonValue(0.125), "원본 13%, 결과 87%");
    EXPECT_EQ(BeforeAfterState::pictureWidth(900, 1000, 0.5625), 292.5);
    // At the far end the centre stays 24 short of the edge, 200 - 24 = 176. A width of 40 has no
    // room for 24 on both sides, so the handle sits in its middle, at 20.
    EXPECT_EQ(BeforeAfterState::handleCentre(1, 40), 20);
    EXPECT_EQ(BeforeAfterState::handleCentre(1, 200), 176);

    BeforeAfterState state;
    state.setProperty("after", "/one");
    state.setFraction(7);
    // Setting the same picture again keeps the clamped fraction of 1; another picture brings the
    // slider back to the middle.
    state.setProperty("after", "/one");
    EXPECT_EQ(state.fraction(), 1);
    state.setProperty("after", "/other");
    EXPECT_EQ(state.fraction(), 0.5);
}

} // namespace
} // namespace sv::test
