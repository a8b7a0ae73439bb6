/*
 * Follows a tap on a studio camera through the still job, the film job and the saved video. Each
 * journey compares up to three views of the same work: what the screen shows, what the store keeps
 * and which requests and charges the sandbox recorded. Stills are kept under the hash of the
 * picture and films under the member's uid, which is how a restarted or second page finds earlier
 * work. Faults are injected before the press that is to meet them, and a film is shot after
 * shootStillOfCamera has brought up a still.
 */
#include "base/digest.h"
#include "base/files.h"
#include "camera/stills/angle_preview.h"
#include "routes/camera_routes.h"
#include "sandbox/media/picture.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"

#include <QFile>

namespace sv::test {
namespace {

using sandbox::Fault;
constexpr auto stillJobs = "/v1/camera-stills/jobs";
constexpr auto filmJobs = "/v1/camera-films/jobs";
constexpr auto sample = "assets/images/public-studio-sample-1.png";

struct StillsJourney : Journey {
    StillsJourney() { signIn(); }

    void openStudio() {
        navigator().open(PublicStudioRoute{sample});
        item("public-cam-1");
    }
    // The key is the prefix, a colon and the SHA-256 of the picture's bytes in hex. It depends on
    // nothing from the running page, so the same entry is found again after a restart.
    std::string journalKey(const char* prefix) {
        const QByteArray bytes = readFile(machine.platform.folders.asset(sample));
        return std::string(prefix) + ":" + sha256Hex(bytes).toStdString();
    }
    bool stillShows() {
        return advanceUntil([this] { return shows("camera-still"); });
    }
    size_t count(const char* method, const std::string& path) {
        return sandbox.requests(method, path).size();
    }
    // With fewer than index + 1 posts, at() throws and the test fails there, in place of reading
    // past the end.
    std::string bodyOf(const char* path, size_t index = 0) {
        return sandbox.requests("POST", path).at(index).body;
    }
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // line.
    void shootStillOfCamera(int camera) {
        press("public-cam-" + QString::number(camera));
        ASSERT_TRUE(stillShows());
        ASSERT_EVENTUALLY(item("camera-video-shoot")->isEnabled());
    }
    // The job id stands in the middle of the path, so the posts are fetched by wildcard and then
    // picked by their ending. The count covers all film jobs together: two films sent once each
    // give 2.
    size_t submits() {
        const auto posts = sandbox.requests("POST", "/v1/camera-films/*");
        return size_t(std::count_if(posts.begin(), posts.end(),
                                    [](const auto& post) { return post.path.ends_with("/submit"); }));
    }
    QString filmListText() { return QString::fromStdString(store().value(filmKey()).dump()); }
    // Built from the seeded member, not from whoever is signed in, so it still names the first
    // member's list after a switch of account.
    std::string filmKey() { return "cameraFilmsV1:" + sandbox.seededMember().uid + ":studio"; }
};

TEST_F(StillsJourney, ACameraOfTheOpenStudioShowsItsStillAndTheNextNeedsOnlyItsOwnJob) {
    openStudio();
    // Holding the create keeps the journal at "submitting" long enough to read it. The id found
    // there must also be in the waiting request, which shows that it was stored before any answer
    // came.
    sandbox.inject(stillJobs, Fault::hold());
    press("public-cam-1");
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    const Json entry = store().value(journalKey("publicStudioStillsV1"));
    EXPECT_EQ(textAt(entry, "stage"), "submitting");
    EXPECT_THAT(bodyOf(stillJobs), testing::HasSubstr(textAt(entry, "id").toStdString()));
    sandbox.release();

    const std::string job = "/v1/camera-stills/" + textAt(entry, "id").toStdString();
    // The pattern contains this job's id, so the create, which goes to the shared jobs path, is
    // not one of the five.
    ASSERT_EVENTUALLY(count("POST", job + "/*") == 5);
    ASSERT_EVENTUALLY(showsText("정면 이미지를 만들고 있어요 · 0초"));
    advance(3s);
    EXPECT_TRUE(showsText("정면 이미지를 만들고 있어요 · 3초"));
    ASSERT_TRUE(stillShows());
    EXPECT_EQ(textAt(store().value(journalKey("publicStudioStillsV1")), "stage"), "accepted");

    press("public-cam-2");
    // The first camera's still may be on screen at the moment of the press, so its presence alone
    // could end the wait too early; the second create has to be seen as well.
    ASSERT_TRUE(advanceUntil([this] { return count("POST", stillJobs) == 2 && shows("camera-still"); }));
    EXPECT_THAT(bodyOf(stillJobs, 1), testing::HasSubstr("\"public-studio-cam15-v2\""));
    // Two jobs, one upload: the second camera works from the picture that the first one sent.
    EXPECT_EQ(count("POST", "/v1/beauty/assets"), 1u);
    EXPECT_TRUE(QFile::exists(store().pathFor(
        "public-studio-input-" + sha256Hex(readFile(machine.platform.folders.asset(sample))) + ".png")));
}

TEST_F(StillsJourney, EachTapOnACameraOfAFinishedJobReadsItOnce) {
    openStudio();
    shootStillOfCamera(1);
    const std::string job =
        "/v1/camera-stills/" + textAt(store().value(journalKey("publicStudioStillsV1")), "id").toStdString();
    // Time passes and work settles before the counting starts, so that a late read from shooting
    // the still does not fall into the exact counts below.
    advance(2min);
    settle();
    for (const int camera : {3, 4, 1}) {
        const size_t reads = count("GET", job);
        press("public-cam-" + QString::number(camera));
        // The wait proves that one read came, and settling then gives a surplus one the chance to
        // show. With 7 reads before the tap, 8 passes and 9 fails.
        ASSERT_EVENTUALLY(count("GET", job) > reads);
        settle();
        EXPECT_EQ(count("GET", job), reads + 1) << "camera " << camera;
    }
}

TEST_F(StillsJourney, ALostCreateAndARestartLeadToTheSameJobAndOneCharge) {
    openStudio();
    sandbox.inject(stillJobs, Fault::dropAnswer());
    press("public-cam-1");
    ASSERT_EVENTUALLY(shows("camera-cell-text"));
    const QString id = textAt(store().value(journalKey("publicStudioStillsV1")), "id");

    restart();
    openStudio();
    press("public-cam-1");
    ASSERT_TRUE(stillShows());
    const auto creates = sandbox.requests("POST", stillJobs);
    ASSERT_GE(creates.size(), 1u);
    // How many creates go out is left open, but each must carry the id noted before the restart.
    // That shared id is what ties them to the one job and one charge checked below.
    for (const auto& create : creates)
        EXPECT_THAT(create.body, testing::HasSubstr(id.toStdString()));
    EXPECT_EQ(sandbox.charges().size(), 1u);
    const std::string member = sandbox.seededMember().uid;
    EXPECT_EQ(
        sandbox.with([&](sandbox::World& world) { return world.jobs.of(member, "camera-stills").size(); }),
        1u);
}

TEST_F(StillsJourney, AJobThatTheServiceLongDidNotKnowIsFoundOnceItKnowsItAgain) {
    openStudio();
    sandbox.with([](sandbox::World& world) { world.jobs.hideNext("camera-stills", 95s); });
    press("public-cam-1");
    const QString notFound =
        "앞서 만든 카메라 이미지를 아직 찾지 못했어요. 카메라를 눌러 다시 확인해 주세요.";
    ASSERT_TRUE(advanceUntil([&] { return showsText(notFound); }));
    EXPECT_FALSE(shows("camera-still"));

    // Nothing is pressed between the "not found" line and this wait, so the still has to come from
    // the page's own further reads. The single create below rules out a second job as its source.
    ASSERT_TRUE(stillShows());
    EXPECT_FALSE(showsText(notFound));
    EXPECT_FALSE(showsText(AnglePreviewController::errorLine));
    EXPECT_EQ(count("POST", stillJobs), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(StillsJourney, AStillThatTheServiceWillNotSendSaysSoAndOffersNoFilm) {
    const std::string still = sandbox.with([](sandbox::World& world) {
        const std::string id = world.assets.add("someone-else", "image/png", sandbox::samplePicture()).id;
        // The next still job will answer with a picture that belongs to another account, so the
        // job itself succeeds and the trouble starts at fetching its result.
        world.jobs.answerNextWith("camera-stills", id);
        return id;
    });
    // The refusal holds for every GET of that picture, so trying again cannot bring the still
    // after all.
    sandbox.inject("/v1/beauty/assets/" + still, Fault::status(403).only("GET").always());
    openStudio();
    press("public-cam-1");
    ASSERT_TRUE(
        advanceUntil([this] { return showsText("The service sent a result that cannot be fetched."); }));
    EXPECT_FALSE(shows("camera-still"));
    EXPECT_FALSE(item("camera-video-shoot")->isEnabled());
}

TEST_F(StillsJourney, AStillBecomesAFilmThatPlaysIsKeptAndSavesWhole) {
    openStudio();
    shootStillOfCamera(3);
    press("camera-video-motion-cover");
    // The cover motion needs a clip to follow: choosing it takes the shoot button away until a
    // reference has been picked.
    EXPECT_FALSE(item("camera-video-shoot")->isEnabled());
    // The dialog's answer has to be in place before the press that opens it.
    machine.dialogs->filesToChoose = {{writeColorClip(machine.path("dance.mp4"))}};
    press("camera-video-reference");
    ASSERT_EVENTUALLY(showsText("동작 영상 선택됨"));
    press("camera-video-shoot");
    ASSERT_TRUE(advanceUntil([this] { return shows("camera-video-save"); }));

    const auto creates = sandbox.requests("POST", filmJobs);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_THAT(creates[0].body, testing::HasSubstr("\"motion\":\"cover\""));
    EXPECT_THAT(creates[0].body, testing::HasSubstr("\"referenceId\""));
    EXPECT_EQ(count("POST", "/v1/beauty/reference-assets"), 1u);
    EXPECT_EQ(submits(), 1u);

    const Json film = store().value(filmKey())[0];
    const QString assetId = textAt(film, "assetId");
    ASSERT_EQ(assetId.size(), 32);
    ASSERT_EVENTUALLY(store().value("temporaryGeneratedResultsV1").contains(assetId.toStdString()));

    machine.dialogs->saveFolder = machine.root.path();
    press("camera-video-save");
    ASSERT_EVENTUALLY(showsText("Video saved!"));
    const std::string member = sandbox.seededMember().uid;
    const std::string served = sandbox.with(
        [&](sandbox::World& world) { return world.assets.bytes(member, assetId.toStdString()); });
    // Comparing all bytes with what the service holds catches a file cut short, which a check for
    // its existence would miss.
    EXPECT_EQ(readFile(machine.root.path() + "/Starvale-" + assetId + ".mp4").toStdString(), served);

    press("camera-video-next");
    EXPECT_TRUE(shows("vevu-step-camera-video-next"));
    EXPECT_TRUE(item("camera-video-shoot")->isEnabled());
}

TEST_F(StillsJourney, AFilmInTheMakingReturnsAfterARestartAndStopsForAnotherAccount) {
    openStudio();
    shootStillOfCamera(1);
    press("camera-video-shoot");
    ASSERT_EVENTUALLY(submits() == 1);
    restart();
    openStudio();
    ASSERT_EVENTUALLY(shows("camera-video-panel") && filmListText().contains("processing"));
    ASSERT_TRUE(advanceUntil([this] { return shows("camera-video-save"); }, 5s));
    // The restarted page takes the running film up from the stored list; a second create here
    // would mean a second film.
    EXPECT_EQ(count("POST", filmJobs), 1u);

    press("camera-video-seconds-15");
    press("camera-video-shoot");
    ASSERT_EVENTUALLY(submits() == 2 && filmListText().contains("processing"));
    const std::string stored = store().value(filmKey()).dump();
    const size_t before = sandbox.requests().size();
    signIn(sandbox.addMember("other@example.com"));
    advance(1min);
    const auto requests = sandbox.requests();
    // Requests from before the switch are skipped: with 40 on record at that time, the loop starts
    // at the 41st. After it, no request may touch the first member's films.
    for (const auto& request : std::vector(requests.begin() + long(before), requests.end()))
        EXPECT_THAT(request.path, testing::Not(testing::HasSubstr("/v1/camera-films/"))) << request.path;
    signIn();
    // The dumped text is compared whole, so even a changed status made while the other account was
    // signed in would show.
    EXPECT_EQ(store().value(filmKey()).dump(), stored);
}

TEST_F(StillsJourney, TwoOpenStudiosKeepEachOthersFilms) {
    openStudio();
    shootStillOfCamera(1);
    press("camera-video-shoot");
    ASSERT_EVENTUALLY(submits() == 1);
    navigator().open(PublicStudioRoute{sample});
    ASSERT_EVENTUALLY(navigator().top()->view() == "Camera.PublicStudioPage" && shows("public-cam-1"));
    press("public-cam-1");
    ASSERT_TRUE(stillShows());
    // The first page's film is this page's too, so only another length may be asked for.
    EXPECT_FALSE(item("camera-video-shoot")->isEnabled());
    press("camera-video-seconds-15");
    ASSERT_EVENTUALLY(item("camera-video-shoot")->isEnabled());
    press("camera-video-shoot");
    ASSERT_EVENTUALLY(submits() == 2);
    // Counts the word in the dumped list, so both films must have reached the end, the first
    // page's included.
    ASSERT_TRUE(advanceUntil([this] { return filmListText().count("completed") == 2; }, 5s));
    // Both pages write the same list. A page that saved its own copy without taking in the other's
    // film would leave one entry here.
    EXPECT_EQ(store().value(filmKey()).size(), 2u);
}

} // namespace
} // namespace sv::test
