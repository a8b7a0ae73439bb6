/*
 * Drives the studio's model against the sandbox service: opening, polling, archiving, resuming,
 * deleting and sending requests. Two clocks matter: machine.clock runs the app's own timers, such
 * as the 10 second poll, while sandbox.advance moves the service's jobs forward. Jobs and faults
 * are set up before the step that meets them, and results are then read from the requests the
 * sandbox received, the local store and the files on disk.
 */
#include "base/files.h"
#include "core/language/app_language.h"
#include "film/request/kept_request.h"
#include "routes/common_routes.h"
#include "sandbox/media/film.h"
#include "sandbox/media/picture.h"
#include "studio_fixture.h"

#include <QDir>

namespace sv::test {
namespace {

// Lists files still under a temporary name, so an empty list means that no half-written download
// was left behind.
QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({"*.partial", "*.part"}, QDir::Files);
}

TEST_F(StudioTest, OpeningChecksTheMemberAndTheServiceAndSendsNoRequest) {
    const auto studio = openStudio();
    EXPECT_EQ(studio->face(), "film");
    std::vector<std::string> paths;
    for (const auto& request : sent("GET")) {
        paths.push_back(request.path);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(request.header("authorization").rfind("Bearer ", 0), 0u) << request.path;
    }
    // ElementsAre also fixes the order: the job list is read last, after the member and the
    // service's capabilities.
    EXPECT_THAT(paths, testing::ElementsAre("/v1/member/access", "/v1/me", "/v1/capabilities", "/v1/jobs"));
    EXPECT_TRUE(sent("POST").empty());
    EXPECT_EQ(studio->connectionStatus(), "제작 준비 완료");
    EXPECT_FALSE(studio->previousOnFile());
}

TEST_F(StudioTest, TheProviderLineLeavesOutTheKeepingOfFilesWithoutTheServicesHours) {
    await(services->get<AppLanguage>().choose("en"));
    EXPECT_THAT(openStudio()->providerLine().toStdString(), testing::HasSubstr("kept for at most 24 hours."));
    // A null and an empty text both count as having no hours, and the sentence about keeping files
    // must then vanish as a whole.
    for (const Json& hours : {Json(), Json("")}) {
        sandbox.with([&](sandbox::World& world) {
            world.section("filmStudio")["capabilities"]["retentionHours"] = hours;
        });
        const QString line = openStudio()->providerLine();
        EXPECT_EQ(
            line,
            "Analysis: Google · Films: MiniMax · New music: Google · Voice clean-up: our server. See the "
            "service notes for the providers’ own retention terms. Nothing is published.")
            << hours.dump();
    }
}

TEST_F(StudioTest, AnEmptyFieldShowsTheCastingHub) {
    EXPECT_EQ(open<CloudStudioModel>(CloudStudioRoute{})->face(), "hub");
    // The plan is empty here too, but a task and a field in the survey are enough to leave the
    // hub.
    EXPECT_EQ(
        open<CloudStudioModel>(CloudStudioRoute{.task = "analyze", .survey = {{"field", "acting"}}})->face(),
        "tasks");
}

TEST_F(StudioTest, ARunningFilmIsPolledAndArchivedOnceWhenItSucceeds) {
    const std::string id = addJob({{"task", "video"}}, 30s);
    const auto studio = openStudio();
    ASSERT_EQ(sent("GET", "/v1/jobs").size(), 1u);
    machine.clock->advance(10s);
    ASSERT_EVENTUALLY(sent("GET", "/v1/jobs").size() == 2u && !studio->refreshing());

    // Both clocks have to move: this one finishes the 30 second job on the service, and the next
    // line sets off the poll that notices it.
    sandbox.advance(30s);
    machine.clock->advance(10s);
    const QString film = filePath("cloud-" + QString::fromStdString(id) + ".mp4");
    ASSERT_EVENTUALLY(QFile::exists(film) && !studio->filmCards().isEmpty() &&
                      studio->filmCards()[0].toMap()["headline"] == "MY FILMS에 보관됨");
    const std::string member = sandbox.memberId().toStdString();
    const std::string served = sandbox.with([&](sandbox::World& world) {
        const sandbox::Job& job = world.jobs.get(member, "film", id);
        return world.assets.bytes(member, job.result);
    });
    EXPECT_EQ(readFile(film).toStdString(), served);
    const Json& saved = listAt(*store().data(), "cloudSavedJobs");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(textAt(saved[0], "localOwner"), sandbox.memberId());
    EXPECT_EQ(textAt(objectAt(store().takes()[0], "settings"), "engine"), "cloud-ai-original");

    // The preview, the save button and the archive all ask for the same film, which is fetched once.
    await(studio->resultFile(QString::fromStdString(id)));
    // Long enough for three more polls, yet the list count stays at 3: the opening, the read while
    // running and the one that found the film finished. Polling stops once no job is running.
    machine.clock->advance(30s);
    EXPECT_EQ(sent("GET", "/v1/jobs/" + id + "/output").size(), 1u);
    EXPECT_EQ(sent("GET", "/v1/jobs").size(), 3u);
    EXPECT_TRUE(leftovers(store().folder()).isEmpty());
}

TEST_F(StudioTest, AFilmWithoutAMovieBoxIsRefusedAndLeavesNothing) {
    const std::string id = addJob({{"task", "video"}});
    const QString film = filePath("cloud-" + QString::fromStdString(id) + ".mp4");
    // Placed at the very path the archive uses, so a file that merely exists must not pass for the
    // finished film.
    writeFileAtomically(film, "wrong bytes of an earlier try");
    // Three well-formed boxes of 16 bytes each, with no moov among them. The length is given
    // because the data holds zero bytes, and the literal is split so that the f of ftyp and free
    // is not read as part of the hex escape before it.
    QByteArray noMoov("\0\0\0\x10"
                      "ftypisom\0\0\0\0"
                      "\0\0\0\x10"
                      "mdatxxxxxxxx"
                      "\0\0\0\x10"
                      "freexxxxxxxx",
                      48);
    // Once, such bytes are fetched again at once; twice in a row, the film is refused.
    Fault wrong = Fault::answer(sandbox::Response::bytes(noMoov.toStdString(), "video/mp4"));
    // The two failed tries use up the fault, so the load at the end of the test gets the real
    // film.
    wrong.times = 2;
    sandbox.inject("/v1/jobs/" + id + "/output", wrong);
    const auto studio = openStudio();
    ASSERT_EVENTUALLY(!studio->archiveNotice().isEmpty());
    EXPECT_EQ(studio->archiveNotice(),
              "일부 영상 보관을 완료하지 못했습니다. 해당 영상의 저장을 다시 눌러 주세요.");
    EXPECT_TRUE(leftovers(store().folder()).isEmpty());
    EXPECT_TRUE(listAt(*store().data(), "cloudSavedJobs").empty());

    // Loading it again replaces the wrong file with the whole film.
    EXPECT_EQ(await(studio->resultFile(QString::fromStdString(id))), film);
    // Both wrong contents are under 50 bytes, so this size can only come from the real film.
    EXPECT_GT(QFileInfo(film).size(), 1000);
    EXPECT_TRUE(leftovers(store().folder()).isEmpty());
}

// A service that has not caught up with a running job says "not found" too: the poll reads past it for a
// minute, and only then pauses, as after any other failed read.
TEST_F(StudioTest, AListNotFoundWhileAJobRunsIsReadPastForAMinute) {
    // Ten minutes keeps the job running throughout, which is the condition for reading past a 404.
    addJob({{"task", "video"}}, 10min);
    const auto studio = openStudio();
    sandbox.inject("/v1/jobs", Fault::status(404).only("GET").always());
    // The count includes the read made on opening. An assertion that fails in here leaves only the
    // lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    const auto pollAfter = [&](std::size_t reads) {
        machine.clock->advance(10s);
        ASSERT_EVENTUALLY(sent("GET", "/v1/jobs").size() == reads && !studio->refreshing());
    };
    // Reads 2 to 7 come 10 to 60 seconds after opening and show no error. Read 8, at 70 seconds,
    // is the first to report one.
    for (std::size_t read = 2; read <= 7; ++read) {
        ASSERT_NO_FATAL_FAILURE(pollAfter(read));
        EXPECT_EQ(studio->connectionError(), "") << read;
    }
    ASSERT_NO_FATAL_FAILURE(pollAfter(8));
    EXPECT_NE(studio->connectionError(), "");
    machine.clock->advance(30s);
    // Lets the event loop turn for a while, so that a poll wrongly set off by the clock would show
    // up in the count.
    std::ignore = waitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(sent("GET", "/v1/jobs").size(), 8u);
}

TEST_F(StudioTest, ResumingAsksAgainAndDeletingLeavesTheArchive) {
    const std::string unclear = addJob({{"task", "video"}}, 0ms, "unknown");
    const std::string done = addJob({{"task", "video"}});
    const auto studio = openStudio();
    const QString film = filePath("cloud-" + QString::fromStdString(done) + ".mp4");
    ASSERT_EVENTUALLY(QFile::exists(film) && !studio->busy());

    studio->resume(QString::fromStdString(unclear));
    ASSERT_EVENTUALLY(!studio->busy());
    const auto posts = sent("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/v1/jobs/" + unclear + "/resume");
    // The job's id in the path is all the service gets; no new request is described.
    EXPECT_TRUE(posts[0].body.empty());
    EXPECT_EQ(sent("GET", "/v1/jobs").size(), 2u);

    studio->remove(QString::fromStdString(done));
    ASSERT_EVENTUALLY(navigator().top()->view() == "Ui.ConfirmDialog");
    // Nothing may be deleted until the dialog is answered, so this check has to come before
    // finish().
    EXPECT_TRUE(sent("DELETE").empty());
    navigator().top()->finish<ConfirmRoute>(true);
    ASSERT_EVENTUALLY(sent("DELETE").size() == 1u && !studio->busy());
    EXPECT_EQ(sent("DELETE")[0].path, "/v1/jobs/" + done);
    // Deleting removes the service's job only: the film on disk and its entry among the saved jobs
    // both stay.
    EXPECT_TRUE(QFile::exists(film));
    const Json& saved = listAt(*store().data(), "cloudSavedJobs");
    EXPECT_TRUE(
        std::any_of(saved.begin(), saved.end(), [&](const Json& entry) { return entry["id"] == done; }));
}

TEST_F(StudioTest, TheFilmButtonNeverSendsANewFilm) {
    const QString photo = machine.path("portrait.png");
    writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture()));
    const auto studio = openStudio({.source = photo, .plan = {{"field", "dance"}, {"keywords", "MY DEBUT"}}});
    studio->setRightsAccepted(true);
    EXPECT_TRUE(studio->createEnabled());
    EXPECT_FALSE(studio->previousOnFile()); // so the button waits for a cost that never comes
    studio->submit();
    // The button is enabled, but submitting gets no further than the notice that the cost is being
    // checked.
    ASSERT_EVENTUALLY(studio->notice() == "제작 비용 확인 중");
    EXPECT_TRUE(sent("POST").empty());
}

TEST_F(StudioTest, AnAnalysisIsKeptBeforeItIsSentAndSentAgainUnderItsId) {
    const auto studio =
        openStudio({.task = "analyze", .plan = {{"field", "dance"}}, .survey = {{"goal", "stage"}}});
    studio->setRightsAccepted(true);
    // The request reaches the sandbox and gets no answer, which gives the test time to look at the
    // store while it is under way.
    sandbox.inject("/v1/jobs", Fault::hold().only("POST"));
    studio->submit();
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    const QString kept = textAt(*store().data(), film::pendingRequestKey);
    EXPECT_FALSE(kept.isEmpty());
    // Runs past the request's time limit. The app cannot know whether the service took the
    // request, so it holds on to it under the same id.
    machine.clock->advance(91s);
    ASSERT_EVENTUALLY(!studio->busy());
    // Released only after the app has given up, so the late answer cannot settle the first
    // attempt.
    sandbox.release();
    EXPECT_TRUE(studio->held());
    EXPECT_EQ(textAt(*store().data(), film::pendingRequestKey), kept);

    studio->sendAgain();
    ASSERT_EVENTUALLY(!studio->busy() && !studio->held());
    const auto posts = sent("POST", "/v1/jobs");
    ASSERT_EQ(posts.size(), 2u);
    for (const auto& post : posts)
        EXPECT_EQ(QString::fromStdString(parseJson(QByteArray::fromStdString(post.body))->at("requestId")),
                  kept);
    EXPECT_TRUE(valueAt(*store().data(), film::pendingRequestKey).is_null());
    // Two posts with one id lead to a single charge, which is why the id must survive until an
    // answer arrives.
    EXPECT_EQ(sandbox.charges().size(), 1u);

    // Only the service's clock moves here, so no poll is due and the list is refreshed by hand.
    sandbox.advance(10s);
    studio->refreshJobs();
    ASSERT_EVENTUALLY(!studio->busy() && !studio->taskCards().isEmpty() &&
                      studio->taskCards()[0].toMap()["hasAnalysis"].toBool());
    const QString jobId = studio->taskCards()[0].toMap()["id"].toString();
    studio->keepReview(jobId);
    ASSERT_EVENTUALLY(!objectAt(objectAt(*store().data(), "aiReviews"), jobId.toStdString()).empty());
}

TEST_F(StudioTest, TheDailyLimitDropsTheKeptRequestInAnyLanguage) {
    await(services->get<AppLanguage>().choose("en"));
    const auto studio =
        openStudio({.task = "analyze", .plan = {{"field", "dance"}}, .survey = {{"goal", "stage"}}});
    studio->setRightsAccepted(true);
    // The service answers in Korean while the app runs in English, so recognising the limit must
    // not depend on the chosen language. This is a clear refusal, unlike a timeout, so nothing is
    // held for sending again.
    sandbox.inject("/v1/jobs", Fault::status(429, "오늘의 영상 제작 한도에 도달했습니다.").only("POST"));
    studio->submit();
    ASSERT_EVENTUALLY(sent("POST").size() == 1u && !studio->busy());
    EXPECT_FALSE(studio->held());
    ASSERT_EVENTUALLY(valueAt(*store().data(), film::pendingRequestKey).is_null());
    // The member reads the limit in their own language, not a bare status.
    EXPECT_EQ(notice(), "You have reached today’s film limit.");
}

} // namespace
} // namespace sv::test
