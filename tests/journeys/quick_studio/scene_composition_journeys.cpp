/*
 * Checks how a stage scene and a portrait are proved to the service by their digests, and that a
 * finished composition reaches the beauty studio only when its bytes match. The fixture takes the
 * first scene of the catalog, hashes the bundled picture and registers the same bytes in the
 * sandbox, so both sides start out in agreement. A test then adds a finished composition or swaps
 * an answer, opens the page and reads the requests, files and routes that follow.
 */
#include "base/digest.h"
#include "base/files.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "routes/beauty_routes.h"
#include "routes/practice_routes.h"
#include "sandbox/media/picture.h"
#include "sandbox/world/scenes.h"
#include "support/basics/warnings.h"
#include "support/journey/journey.h"

#include <QRegularExpression>

namespace sv::test {
namespace {

using sandbox::Fault;
constexpr auto preflight = "/v1/beauty/composition/preflight";

struct SceneJourney : Journey {
    SceneJourney() {
        signIn();
        // The catalog must not be empty here. The scene is set before anything else because its
        // fallback path, its image name and its id feed the later steps.
        scene = idolStageEntries(service<PublishedContent>(), service<AssetIndex>()).first();
        const QByteArray bytes = readFile(machine.platform.folders.asset(scene.fallback));
        sceneDigest = sha256Hex(bytes);
        sandbox.with([&](sandbox::World& world) {
            registerScene(world, scene.image.toStdString(), bytes.toStdString());
        });
        writeFileAtomically(machine.path("me.png"), photo);
    }
    // With wrongDigest the composition is finished as usual, but its manifest states a digest that
    // its bytes do not have.
    sandbox::FinishedComposition addComposition(bool wrongDigest = false) {
        const std::string member = sandbox.seededMember().uid;
        return sandbox.with([&](sandbox::World& world) {
            return addCompositionProject(world, member, scene.id.toStdString(), sceneDigest.toStdString(),
                                         photo.toStdString(), wrongDigest);
        });
    }
    void open() {
        navigator().open(SceneCompositionRoute{.sceneSource = scene.image, .photo = machine.path("me.png")});
    }
    // Needs at least one recorded preflight, since back() on an empty list is undefined; call it
    // after something on the page shows that the check took place.
    Json lastPreflight() {
        return *parseJson(QByteArray::fromStdString(sandbox.requests("POST", preflight).back().body));
    }

    IdolStageEntry scene;
    QString sceneDigest;
    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
};

TEST_F(SceneJourney, AVerifiedFinishedCompositionIsHandedToTheBeautyStudio) {
    // Added before the page opens, so that the page finds a finished composition and has no need
    // to create one.
    const auto made = addComposition();
    open();
    item("scene-result");

    const Json proof = lastPreflight();
    // Compared as a whole, so this first proof must carry the scene alone; a portrait joins it
    // only after the member asks to create.
    EXPECT_EQ(proof, (Json{{"scene",
                            {{"id", scene.id.toStdString()},
                             {"imageRef", scene.image.toStdString()},
                             {"sha256", sceneDigest.toStdString()}}}}));
    const QString file =
        store().pathFor("scene-result-" + QString::fromStdString(sandbox.seededMember().uid) + "-" +
                        QString::fromStdString(made.projectId) + ".jpg");
    const std::string member = sandbox.seededMember().uid;
    const std::string served =
        sandbox.with([&](sandbox::World& world) { return world.assets.bytes(member, made.resultAssetId); });
    // The stored file must equal the served asset byte for byte, and the route below hands over
    // the path of this same file.
    EXPECT_EQ(readFile(file).toStdString(), served);

    press("scene-makeup");
    // The studio may open further pages of its own; the hand-over is the request for it.
    const auto handedOver = std::ranges::find(requested, QString(BeautyStudioRoute::name),
                                              [](const auto& asked) { return asked.first; });
    ASSERT_NE(handedOver, requested.end());
    const auto studio = std::any_cast<BeautyStudioRoute>(handedOver->second);
    EXPECT_EQ(studio.photo, file);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(studio.selection.has_value());
    EXPECT_EQ((*studio.selection)["compositionProjectId"], made.projectId);
    EXPECT_EQ((*studio.selection)["resultAssetId"], made.resultAssetId);
    EXPECT_EQ((*studio.selection)["sceneSelection"]["sha256"], sceneDigest.toStdString());
    EXPECT_TRUE(sandbox.requests("POST", "/v1/beauty/projects*").empty()) << "it never starts a composition";
}

TEST_F(SceneJourney, AnswersThatDoNotMatchTheLocalDigestsAreRefused) {
    addComposition(true);
    open();
    item("scene-create");
    // The project was asked for, so the missing result is a refusal of its bytes and not a result
    // that was never fetched.
    ASSERT_EVENTUALLY(sandbox.requests("GET", "/v1/beauty/composition/projects/*").size() == 1);
    EXPECT_FALSE(shows("scene-result")) << "a result whose bytes differ from its manifest is never shown";

    press("scene-create");
    ASSERT_TRUE(
        waitUntil([this] { return showsText("Photo and scene checked. Please confirm before creating."); }));
    EXPECT_TRUE(lastPreflight().contains("portraitSourceId"));
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 1u);

    // The answer claims success on both counts and gives the right portrait digest. Only the
    // scene's digest, 64 times the letter a, differs from the local one, so the flags alone must
    // not be believed.
    sandbox.inject(preflight,
                   Fault::answer(sandbox::Response::json(
                       {{"referenceVerified", true},
                        {"portraitVerified", true},
                        {"scene", {{"id", scene.id.toStdString()}, {"sha256", std::string(64, 'a')}}},
                        {"portraitDigest", sha256Hex(photo).toStdString()}})));
    press("scene-retry");
    ASSERT_TRUE(waitUntil([this] { return showsText("We could not check the photo and the scene."); }));
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 1u)
        << "the uploaded photo is kept for the next try";
    // Earlier checks may have logged lines with the same prefix, so the last one is taken as the
    // failed retry.
    const QString logged = loggedLines().filter("SCENE_INPUT stage=preflight http=").last();
    // The code must begin with a capital and end in "Error", as "TypeError" would, and the line
    // must end with "generated=false".
    EXPECT_TRUE(QRegularExpression(" code=[A-Z][A-Za-z]*Error generated=false$").match(logged).hasMatch())
        << "the failure is named as it is spelled: " << logged.toStdString();
}

} // namespace
} // namespace sv::test
