/*
 * Checks the list of camera films at two levels: the pure functions that merge, filter and compare
 * stored entries, and the panel model working against a sandbox service. The panel tests share one
 * fixture, which seeds the finished still that a film starts from. They shoot, disturb a chosen
 * request, then compare the panel's rows and status with the stored list and the requests made.
 * Time has two sides: sandbox.advance moves the service's work on, while machine.clock moves the
 * panel's own waiting.
 */
#include "core/language/app_language.h"
#include "makeup_film/camera_film/camera_film_list.h"
#include "makeup_film/camera_film/camera_video_panel_model.h"
#include "makeup_film/camera_film/result_actions_model.h"
#include "makeup_film/makeup_film_module.h"
#include "sandbox/area.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

// Builds an entry whose camera, scene, motion and length agree with a CameraFilmChoice left at its
// defaults, so tests can change one property at a time.
Json film(const char* id, const char* state = "processing") {
    return {{"id", id},          {"sourceId", "still"}, {"camera", 2},   {"scene", "portrait"},
            {"motion", "basic"}, {"seconds", 10},       {"state", state}};
}

TEST(CameraFilmList, MergesOneEntryAndKeepsEveryOther) {
    const Json stored = Json::array({film("b"), film("a"), "not an entry"});
    // A new id goes to the front, a known one is replaced where it stands, and whatever is not an
    // entry is dropped on the way.
    EXPECT_EQ(mergeCameraFilm(stored, film("c")), Json::array({film("c"), film("b"), film("a")}));
    EXPECT_EQ(mergeCameraFilm(stored, film("a", "completed")),
              Json::array({film("b"), film("a", "completed")}));
    EXPECT_EQ(mergeCameraFilm(nullptr, film("a")), Json::array({film("a")}));
    // The answer must describe the same film: a different sourceId under the same id is refused
    // instead of overwriting the entry. Fields the entry lacks, such as x, are taken over.
    EXPECT_THROW(mergeCameraFilmAnswer(film("a"), {{"id", "a"}, {"sourceId", "other"}, {"camera", 2}}),
                 StateError);
    EXPECT_EQ(
        mergeCameraFilmAnswer(film("a"), {{"id", "a"}, {"sourceId", "still"}, {"camera", 2}, {"x", 1}})["x"],
        1);
}

// Entries and answers as a damaged store or a confused service may hold them.
TEST(CameraFilmList, ReadsWhatItCannotMergeWithoutHarm) {
    Json lacksId = film("a");
    lacksId.erase("id");
    // An entry without an id still goes in at the front, and merging it into a list that holds the
    // same entry does not double it.
    EXPECT_EQ(mergeCameraFilm(Json::array({film("b")}), lacksId), Json::array({lacksId, film("b")}));
    EXPECT_EQ(mergeCameraFilm(Json::array({lacksId}), lacksId), Json::array({lacksId}));
    // An answer has to be an object. The array is refused too, although it contains a valid film.
    for (const Json& answer : {Json(5), Json("completed"), Json::array({film("a")})})
        EXPECT_THROW(mergeCameraFilmAnswer(lacksId, answer), StateError) << answer.dump();
}

TEST(CameraFilmList, AnOpenRequestBlocksOnlyItsTwin) {
    const CameraFilmChoice choice = {.scene = "portrait", .camera = 2, .sourceId = "still"};
    // Every state but failed and completed counts as open, including unknown and attention, where
    // the service may still be making the film.
    const std::pair<const char*, bool> states[] = {
        {"unknown", true},   {"ready", true},   {"submitting", true}, {"processing", true},
        {"attention", true}, {"failed", false}, {"completed", false}};
    for (const auto& [state, blocks] : states)
        EXPECT_EQ(hasOpenCameraFilm(Json::array({film("a", state)}), choice), blocks) << state;
    // Another length makes it a different request: 15 seconds is not blocked by an open film of
    // 10.
    CameraFilmChoice longer = choice;
    longer.seconds = 15;
    EXPECT_FALSE(hasOpenCameraFilm(Json::array({film("a")}), longer));
    // For a cover the reference clip is part of the comparison, so two covers of different clips
    // may run side by side.
    CameraFilmChoice cover = choice;
    cover.motion = "cover";
    cover.referenceId = "clip";
    Json covered = film("a");
    covered["motion"] = "cover";
    covered["referenceId"] = "clip";
    EXPECT_TRUE(hasOpenCameraFilm(Json::array({covered}), cover));
    covered["referenceId"] = "another";
    EXPECT_FALSE(hasOpenCameraFilm(Json::array({covered}), cover));
}

TEST(CameraFilmList, ShowsTheFirstTenThatHaveNotExpired) {
    // With the time at 1000, film 3 (expires 999) is gone and film 4 (1001) stays; films without
    // an expiry stay too. Eleven remain, and the limit of ten cuts off film 12.
    Json films = Json::array();
    for (int n = 1; n <= 12; ++n) {
        Json entry = film(std::to_string(n).c_str(), "completed");
        if (n == 3)
            entry["expires"] = 999;
        if (n == 4)
            entry["expires"] = 1001;
        films.push_back(entry);
    }
    QStringList shown;
    for (const Json& entry : shownCameraFilms(films, 1000))
        shown << textAt(entry, "id");
    EXPECT_EQ(shown, QString("1 2 4 5 6 7 8 9 10 11").split(' '));
}

struct CameraFilmPanels : ScreenTest {
    CameraFilmPanels() {
        connectToSandbox(*services, sandbox);
        registerMakeupFilmRoutes(routes());
        openAccount(sandbox.memberId());
        const std::string member = sandbox.memberId().toStdString();
        still = QString::fromStdString(sandbox.with([&](sandbox::World& world) {
            const std::string asset =
                world.assets.add(member, "image/png", sandbox::samplePicture({64, 64})).id;
            // The panel becomes available through this finished still job. Its 32 fives must match
            // the stillJobId that panel() passes, and its front note must name the asset used as
            // sourceId.
            sandbox::Job& job = world.startJob({member,
                                                "camera-stills",
                                                std::string(32, '5'),
                                                {{"angleSet", "front-high-v2"}, {"sourceId", asset}}});
            job.notes["front"] = {{"assetId", asset}};
            return asset;
        }));
    }

    // Embeds a panel for the seeded still and waits until it can be used. The cast relies on
    // CameraVideoPanelRoute giving this model type. Calling it twice yields two panels of the same
    // scene, which share one stored list.
    CameraVideoPanelModel* panel() {
        auto* model = static_cast<CameraVideoPanelModel*>(navigator().top()->embed(CameraVideoPanelRoute{
            .scene = "portrait", .camera = 2, .sourceId = still, .stillJobId = QString(32, '5')}));
        EXPECT_TRUE(waitUntil([&] { return model->available(); }));
        return model;
    }
    // Reads the saved list itself, not a panel's copy, so it shows what the next opening would
    // find.
    QStringList storedIds() {
        QStringList ids;
        for (const Json& entry : store().value(cameraFilmsKey(sandbox.memberId(), "portrait")))
            ids << textAt(entry, "id");
        return ids;
    }

    TestSandbox sandbox;
    QString still;
};

TEST_F(CameraFilmPanels, TwoPanelsOfOneSceneKeepEachOthersFilms) {
    CameraVideoPanelModel* first = panel();
    CameraVideoPanelModel* second = panel();
    first->shoot();
    ASSERT_EVENTUALLY(!first->isBusy() && storedIds().size() == 1);
    // Fifteen seconds differs from the first panel's ten; an equal request would be blocked as its
    // twin.
    second->chooseSeconds(15);
    second->shoot();
    ASSERT_EVENTUALLY(!second->isBusy() && storedIds().size() == 2);

    sandbox.advance(1min);
    // Each refresh writes to the shared list. A panel that saved its own copy instead of merging
    // would wipe out the other's film or put back its older state.
    await(first->refresh());
    await(second->refresh());
    const QStringList ids = storedIds();
    EXPECT_EQ(ids.size(), 2);
    for (const Json& entry : store().value(cameraFilmsKey(sandbox.memberId(), "portrait")))
        EXPECT_EQ(textAt(entry, "state"), "completed") << entry.dump();
    EXPECT_EQ(sandbox.requests("POST", "/v1/camera-films/jobs").size(), 2u);
    EXPECT_EQ(first->filmList().size(), 2u);
}

TEST_F(CameraFilmPanels, AnUnansweredCreateIsSentAgainOnlyWhenAskedAndUnderItsId) {
    CameraVideoPanelModel* shown = panel();
    // Taken before the first attempt, so that the final comparison covers both creates.
    const size_t charges = sandbox.charges().size();
    sandbox.inject("/v1/camera-films/jobs", sandbox::Fault::reset());
    shown->shoot();
    ASSERT_EVENTUALLY(!shown->isBusy());
    EXPECT_EQ(shown->status(), "루미 · 접수 상태를 다시 확인해 주세요.");
    EXPECT_FALSE(shown->canShoot());
    // The entry is in the store although no answer came, which is what lets a later check name the
    // same film.
    const QString id = storedIds().value(0);
    // Refreshing must not resend: the state stays unknown until the member asks.
    await(shown->refresh());
    EXPECT_EQ(textAt(shown->filmList()[0], "state"), "unknown");

    shown->recover(id);
    ASSERT_EVENTUALLY(!shown->isBusy());
    const auto creates = sandbox.requests("POST", "/v1/camera-films/jobs");
    ASSERT_EQ(creates.size(), 2u);
    // Equal bodies carry the same id, so the service can treat the second create as a repeat, and
    // it charges once.
    EXPECT_EQ(creates[0].body, creates[1].body);
    EXPECT_EQ(textAt(shown->filmList()[0], "state"), "processing");
    EXPECT_EQ(sandbox.charges().size(), charges + 1);
}

// A film that the service made but was never sent off waits for the member's check: reading it leaves the
// panel asking for that check, and the check sends it off, once.
TEST_F(CameraFilmPanels, AnUnsubmittedFilmKeepsAskingForTheCheckThatSendsItOff) {
    CameraVideoPanelModel* shown = panel();
    // Creating and submitting are separate requests. This breaks the second one, so the film
    // exists at the service but has not been sent off.
    sandbox.inject("/v1/camera-films/*/submit", sandbox::Fault::reset());
    shown->shoot();
    ASSERT_EVENTUALLY(!shown->isBusy());
    const QString id = storedIds().value(0);
    await(shown->refresh());
    EXPECT_EQ(textAt(shown->filmList()[0], "state"), "ready");
    EXPECT_EQ(shown->status(), "루미 · 접수 상태를 다시 확인해 주세요.");

    shown->recover(id);
    ASSERT_EVENTUALLY(!shown->isBusy());
    EXPECT_EQ(textAt(shown->filmList()[0], "state"), "processing");
    EXPECT_EQ(shown->status(), "루미 · 이 앵글로 촬영해 보세요. 영상은 보관함에 하루 동안 보관돼요.");
    // The check repeated the submit alone; a second create would have shown here.
    EXPECT_EQ(sandbox.requests("POST", "/v1/camera-films/jobs").size(), 1u);
}

// A service that does not know a film for longer than a minute may know it again: the row stays and is read
// on, the panel says meanwhile that the film could not be found yet, and the answer with it takes that away.
TEST_F(CameraFilmPanels, AFilmNotFoundForAWhileIsReadOnUntilItIsFound) {
    CameraVideoPanelModel* shown = panel();
    shown->shoot();
    ASSERT_EVENTUALLY(!shown->isBusy() && storedIds().size() == 1);
    // Lets the panel's time pass until `done`, for at most five minutes.
    const auto passUntil = [&](const std::function<bool()>& done) {
        // Sixty steps of 5 s make the five minutes. After each step up to 50 ms of real time
        // passes, so that requests started by the new time can be answered before the next step.
        for (int step = 0; step < 60 && !done(); ++step) {
            machine.clock->advance(5s);
            std::ignore = waitUntil(done, std::chrono::milliseconds(50));
        }
        return done();
    };
    // Limited to GET, so it hits the status readings, and with always() it outlasts the panel's
    // repeated attempts.
    sandbox.inject("/v1/camera-films/*", sandbox::Fault::status(404).only("GET").always());
    ASSERT_TRUE(passUntil([&] {
        return shown->status().startsWith("루미 · 이전 영상을 아직 찾지 못했어요.");
    })) << shown->status().toStdString();
    EXPECT_EQ(storedIds().size(), 1);
    EXPECT_FALSE(shown->canShoot());
    // Its row is no longer shown as being made, and still offers to check its state.
    EXPECT_EQ(shown->films()->rows().value(0).value("kind").toString(), "attention");

    sandbox.clearFaults();
    // Finishes the film at the service; passUntil then lets the panel reach its next reading.
    sandbox.advance(1min);
    ASSERT_TRUE(
        passUntil([&] { return shown->films()->rows().value(0).value("state").toString() == "completed"; }));
    EXPECT_EQ(shown->status(), "루미 · 영상이 완성됐어요. 재생하거나 폰에 저장해 주세요.");
}

// A finished film that could not be stored is no longer asked about, so its row must show it at once; the
// store keeps the older state, which the next opening asks the service about.
TEST_F(CameraFilmPanels, AFinishedFilmShowsEvenWhenItCannotBeStored) {
    CameraVideoPanelModel* shown = panel();
    shown->shoot();
    ASSERT_EVENTUALLY(!shown->isBusy() && storedIds().size() == 1);
    ASSERT_EQ(shown->films()->rows().value(0).value("state").toString(), "processing");

    sandbox.advance(1min);
    // Without its folder the store cannot write, so the completed state can reach the row from
    // memory only.
    ASSERT_TRUE(QDir(store().folder()).removeRecursively());
    await(shown->refresh());
    EXPECT_EQ(shown->films()->rows().value(0).value("state").toString(), "completed");
}

// The panel's own texts, its choices and its films' lines among them, read as written in every language.
TEST_F(CameraFilmPanels, ItsOwnTextsReadInKoreanInEveryLanguage) {
    // Chosen before the panel is made, so its texts are built with English in force.
    await(services->get<AppLanguage>().choose("en"));
    CameraVideoPanelModel* shown = panel();
    QStringList labels;
    for (const QVariant& row : shown->motions() + shown->engines())
        labels << row.toMap().value("label").toString();
    // Three motions come first, then five engines.
    EXPECT_EQ(labels.join(", "),
              "기본 동작, 커버댄스, Orbit 무빙, 자동, MiniMax H3, Higgsfield, Google 영상, Wan");
    shown->shoot();
    ASSERT_EVENTUALLY(!shown->isBusy() && storedIds().size() == 1);
    EXPECT_EQ(shown->films()->rows().value(0).value("line").toString(), "CAM 2 · 10초 · 자동");
}

// What a download brings under the film's name reaches the member's file only when it is a film.
TEST_F(CameraFilmPanels, AnErrorPageInPlaceOfTheFilmIsNotSaved) {
    CameraVideoPanelModel* shown = panel();
    shown->shoot();
    ASSERT_EVENTUALLY(!shown->isBusy() && storedIds().size() == 1);
    sandbox.advance(1min);
    await(shown->refresh());
    auto* actions = shown->films()->rows().value(0).value("actions").value<CameraVideoResultActionsModel*>();
    ASSERT_TRUE(actions);
    const QString saved = machine.path("film.mp4");

    sandbox.inject("/v1/beauty/assets/*",
                   sandbox::Fault::answer({200, "video/mp4", "<!doctype html><title>Busy</title>"})
                       .only("GET")
                       .always());
    machine.dialogs->savePaths = {saved};
    actions->save();
    ASSERT_EVENTUALLY(actions->status() == "failed");
    EXPECT_FALSE(QFile::exists(saved));

    sandbox.clearFaults();
    // A failed save must not block the next one on the same model.
    actions->save();
    ASSERT_EVENTUALLY(actions->status() == "saved");
    EXPECT_TRUE(QFile::exists(saved));
}

} // namespace
} // namespace sv::test
