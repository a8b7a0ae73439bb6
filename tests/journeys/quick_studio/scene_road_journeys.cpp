/*
 * Each road is a different way through the app to one page, and a single parameterized test runs
 * the same checks after any of them. The walk leaves a studio route among the recorded requests,
 * and the test takes the scene from there instead of naming a picture itself. It then chooses a
 * photo, lets the sandbox check it, plants a finished composition in the sandbox and reopens the
 * same route to find it. Order matters: the planted project is built from the id and picture of
 * the preceding check.
 */
#include "base/files.h"
#include "beauty/moods/mood_selection.h"
#include "cloud/catalogs/stage_assets.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "routes/beauty_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "sandbox/world/scenes.h"
#include "sandbox/world/shipped.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

constexpr auto preflight = "/v1/beauty/composition/preflight";

/// From a signed-in member's shell to the page that takes the member's photo for a scene.
struct Road {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(RunningApp&)> walk;

    // GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
    // instead of the object's raw bytes.
    friend void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }
};

// `mood` counts from zero and goes into the button's key: 2 presses "beauty-mood-open-2".
void fromLookbook(RunningApp& app, int mood) {
    app.press("pc-tab-7");
    app.press("pc.lookbook.look.1");
    app.press("look-use");
    app.press("beauty-mood-open-" + QString::number(mood));
    app.press("beauty-mood-make-image");
}

/// The coach's landing as it shows a look of the archive, here the 70th: the rule of the moods takes two of
/// its pictures from the fashion looks, the third from the archive.
void toCoachsLook(RunningApp& app) {
    // With all archive pictures but one marked as seen, a single unseen look is left for the
    // landing to show.
    Json seen = Json::array();
    for (const QString& path : idolArchiveAssets())
        if (path != "assets/images/idol-archive-70.png")
            seen.push_back(path.toStdString());
    // Awaited so that the list is stored before the landing opens.
    await(app.store().set("idolArchiveSeen", seen));
    app.navigator().open(IdolBeautyLandingRoute{.field = "dance", .coachId = "d1"}, {.theme = "r62Beauty"});
    app.press("idol-entry-button");
    app.press("stage-preview-select");
    app.item("beauty-welcome-page");
}

void fromCoachsLook(RunningApp& app, int mood) {
    toCoachsLook(app);
    app.press("beauty-mood-open-" + QString::number(mood));
    app.press("beauty-mood-make-image");
}

const Road roads[] = {
    {"LookbookRoseGlow", [](RunningApp& app) { fromLookbook(app, 0); }},
    {"LookbookIcyAura", [](RunningApp& app) { fromLookbook(app, 1); }},
    {"LookbookStageShine", [](RunningApp& app) { fromLookbook(app, 2); }},
    {"CoachsLook",
     [](RunningApp& app) {
         toCoachsLook(app);
         app.press("beauty-start");
     }},
    {"CoachsLookRoseGlow", [](RunningApp& app) { fromCoachsLook(app, 0); }},
    {"CoachsLookIcyAura", [](RunningApp& app) { fromCoachsLook(app, 1); }},
    {"CoachsLookStageShine", [](RunningApp& app) { fromCoachsLook(app, 2); }},
    {"CoachsHero",
     [](RunningApp& app) {
         app.navigator().open(IdolBeautyLandingRoute{.field = "dance", .coachId = "d1"},
                              {.theme = "r62Beauty"});
         app.press("stage-hero-card-idol.hero-01-true");
         app.press("stage-preview-select");
         app.press("beauty-start");
     }},
    {"AfterSignIn",
     [](RunningApp& app) {
         // As the boot page reopens the welcome page once a guest has signed in with a mood chosen.
         const auto& content = app.service<PublishedContent>();
         // `first()` needs a non-empty list, so this road depends on the content yielding at least
         // one mood for this picture.
         const BeautyMoodSelection mood =
             beautyMoodSelections(idolStageEntries(content, app.service<AssetIndex>()), content,
                                  "assets/images/idol-archive-09.png")
                 .first();
         // Picture and snapshot come from the same selection, so the entry cannot pair one mood's
         // image with another's data.
         app.navigator().open(BeautyWelcomeRoute{.entry = {.selectedAsset = mood.image,
                                                           .action = BeautyEntryAction::Image,
                                                           .snapshot = mood.snapshot()},
                                                 .afterSignIn = true},
                              {.theme = "r62Beauty"});
     }},
};

// The sandbox knows what it is started with, as `./run` starts it: the pictures that the application ships.
class SceneRoads : public Journey, public testing::WithParamInterface<Road> {
protected:
    SceneRoads() {
        sandbox.with([this](sandbox::World& world) {
            knowShippedAssets(world, machine.platform.folders.asset("assets").toStdString());
        });
        writeFileAtomically(machine.path("me.png"), photo);
    }

    // Searches from the newest request back, so the latest hand-over counts if a road caused
    // several. With none it throws, which fails the test instead of letting it go on with an empty
    // route.
    QuickStudioRoute handedOver() const {
        for (auto it = requested.rbegin(); it != requested.rend(); ++it)
            if (it->first == QuickStudioRoute::name)
                return std::any_cast<QuickStudioRoute>(it->second);
        throw std::runtime_error("No scene was handed to the studio.");
    }
    // Call this only once a check has been sent, since `back()` needs at least one recorded
    // request.
    Json lastPreflight() {
        return *parseJson(QByteArray::fromStdString(sandbox.requests("POST", preflight).back().body));
    }

    // Initialized before the constructor's body runs, although declared below it, so the body can
    // already write these bytes to me.png.
    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
};

TEST_P(SceneRoads, ComposesTheMembersPhotoIntoTheSceneWithTheShippedContent) {
    signIn();
    GetParam().walk(*this);
    item("scene-create");
    const QString scene = handedOver().sceneSource;
    ASSERT_FALSE(scene.isEmpty());
    // Without this wait, the missing message below could merely mean that the check had not been
    // made yet.
    ASSERT_EVENTUALLY(sandbox.requests("GET", "/v1/beauty/projects").size() == 1)
        << "the opening check went through";
    EXPECT_FALSE(shows("scene-message"));
    EXPECT_TRUE(showsText("Your chosen scene is on the left. Tap My photo on the right and choose a clear "
                          "portrait from your gallery."));

    // Queued before the press, so that the file dialog it opens has its answer waiting.
    machine.dialogs->filesToChoose.append({machine.path("me.png")});
    press("scene-photo");
    ASSERT_EVENTUALLY(
        showsText("Check both photos. The scene button sends your photo to the server to check it "
                  "against your chosen scene."));
    press("scene-create");
    ASSERT_EVENTUALLY(showsText("Photo and scene checked. Please confirm before creating."));
    // Read after the confirmation text has appeared, when the request is sure to be recorded.
    const Json proof = lastPreflight()["scene"];
    EXPECT_EQ(proof["imageRef"], scene.toStdString());

    // The service composes on its own time; the next opening of the same hand-over finds the result.
    const std::string member = sandbox.seededMember().uid;
    const auto made = sandbox.with([&](sandbox::World& world) {
        // The check's id and the digest of its picture tie the planted project to the scene just
        // checked.
        return addCompositionProject(world, member, proof["id"], sceneDigest(world, proof["imageRef"]),
                                     photo.toStdString());
    });
    navigator().open(handedOver());
    press("scene-makeup");
    // The studio may open further pages of its own; the hand-over is the request for it.
    const auto studioAsked = [this] {
        // Searches anew at each poll, because an earlier `end()` tells nothing of requests that
        // arrive later.
        return std::ranges::find(requested, QString(BeautyStudioRoute::name),
                                 [](const auto& asked) { return asked.first; });
    };
    ASSERT_EVENTUALLY(studioAsked() != requested.end());
    const auto studio = std::any_cast<BeautyStudioRoute>(studioAsked()->second);
    ASSERT_TRUE(studio.selection.has_value());
    EXPECT_EQ((*studio.selection)["compositionProjectId"], made.projectId);
    // Compares contents, not paths: the file given to the studio must match the result asset
    // stored for this member.
    EXPECT_EQ(readFile(studio.photo).toStdString(), sandbox.with([&](sandbox::World& world) {
        return world.assets.bytes(member, made.resultAssetId);
    }));
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, SceneRoads, testing::ValuesIn(roads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sv::test
