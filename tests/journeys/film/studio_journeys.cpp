/*
 * Follows a signed-in member's jobs through the film workspace and the coaching page: listing,
 * download, refusal, resuming, sending again and deleting. Jobs are mostly placed straight into
 * the sandbox world, so that the requests it records are the app's own doing. Each test then opens
 * a page, moves the clock or injects a fault, and compares what is shown with the recorded
 * requests, the archived files and the store's data. The order matters: jobs and faults that a
 * page should meet on opening are set up before it opens.
 */
#include "base/files.h"
#include "film/request/kept_request.h"
#include "routes/film_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

#include <QDir>
#include <QFileInfo>

namespace sv::test {
namespace {

class FilmStudio : public Journey {
protected:
    void SetUp() override { resize({1366, 768}); }

    // Starts the job inside the world under the seeded member, without any request from the app,
    // so a later count of POSTs holds only what the app sent. `status` overrides the job's state
    // through its notes; null leaves the state to `duration`. The id is copied out, as the job
    // itself is only touched within `with`.
    std::string addJob(const Json& input, sandbox::Millis duration, const char* status = nullptr) {
        const std::string member = sandbox.seededMember().uid;
        return sandbox.with([&](sandbox::World& world) {
            sandbox::Job& job = world.startJob({member, "film", sandbox::randomId(), input});
            job.duration = duration;
            if (status)
                job.notes["status"] = status;
            return job.id;
        });
    }
    // With the default duration of 0 the film is finished from the start, and its output can be
    // fetched as soon as the workspace lists it.
    std::string addFilm(sandbox::Millis duration = 0ms, const char* status = nullptr) {
        return addJob({{"task", "video"}, {"field", "dance"}, {"seconds", 8}}, duration, status);
    }
    std::vector<sandbox::Received> sent(const std::string& method, const std::string& path = "/v1/*") {
        return sandbox.requests(method, path);
    }
    QString archived(const std::string& id) const {
        return store().pathFor("cloud-" + QString::fromStdString(id) + ".mp4");
    }
    QStringList leftovers() const {
        return QDir(store().folder()).entryList({"*.partial", "*.part"}, QDir::Files);
    }
    // Waits until neither `film-connect` nor `film-activity` shows, so that tests which count
    // requests or press buttons begin after the page's first exchange with the service.
    void openWorkspace() {
        press("pc-tab-4");
        press("my-workspace");
        ASSERT_EVENTUALLY(shows("film-screen") && !shows("film-connect") && !shows("film-activity"));
    }
};

TEST_F(FilmStudio, ARunningFilmIsFollowedKeptAndPlayed) {
    signIn();
    const std::string id = addFilm(30s);
    openWorkspace();

    std::vector<std::string> paths;
    for (const auto& request : sent("GET")) {
        if (request.path == "/v1/me" || request.path == "/v1/capabilities" || request.path == "/v1/jobs") {
            paths.push_back(request.path);
            // `rfind` with position 0 can match only at the very start, which makes this a test
            // for the prefix.
            EXPECT_EQ(request.header("authorization").rfind("Bearer ", 0), 0u);
        }
    }
    // Both the order and the number count here: one request each, with the list of jobs last. The
    // list's second request, awaited below, is therefore the one that the advanced clock brings
    // about.
    EXPECT_THAT(paths, testing::ElementsAre("/v1/me", "/v1/capabilities", "/v1/jobs"));
    EXPECT_TRUE(sent("POST", "/v1/jobs*").empty() && sent("POST", "/v1/video*").empty());
    ASSERT_EVENTUALLY(showsText(tr("나만의 영상을 만들고 있습니다")));

    advance(10s);
    ASSERT_EVENTUALLY(sent("GET", "/v1/jobs").size() == 2u);
    // Time stands still once the film downloads, so that no time limit ends it.
    ASSERT_TRUE(advanceUntil([&] { return !sent("GET", "/v1/jobs/" + id + "/output").empty(); }, 10s));
    ASSERT_EVENTUALLY(shows("film-preview-open") && QFileInfo::exists(archived(id)));
    EXPECT_EQ(sent("GET", "/v1/jobs/" + id + "/output").size(), 1u);
    const std::string member = sandbox.seededMember().uid;
    EXPECT_EQ(readFile(archived(id)).toStdString(), sandbox.with([&](sandbox::World& world) {
        return world.assets.bytes(member, world.jobs.get(member, "film", id).result);
    }));
    // The single saved job is asserted before `takes()[0]` is read.
    ASSERT_EQ(listAt(*store().data(), "cloudSavedJobs").size(), 1u);
    EXPECT_EQ(textAt(objectAt(store().takes()[0], "settings"), "cloudJobId"), QString::fromStdString(id));
    EXPECT_TRUE(leftovers().isEmpty());

    press("film-preview-open");
    ASSERT_EVENTUALLY(!requested.isEmpty() && requested.last().first == "video-page");
}

// Once the page gives a running film up as unknown to the service, its card tells nothing of the state that
// the last list told; the film stays listed, and its lines come back when the service knows it again.
TEST_F(FilmStudio, AFilmThatTheServiceLosesSightOfTellsNoStateUntilItIsFound) {
    signIn();
    // Half an hour keeps the film running through the whole test, so its lines can vanish only
    // because of the fault.
    addFilm(30min);
    openWorkspace();
    const QStringList running{tr("나만의 영상을 만들고 있습니다"), "완료되면 영상 미리보기가 나타납니다."};
    for (const QString& line : running)
        ASSERT_EVENTUALLY(showsText(line)) << line.toStdString();
    EXPECT_TRUE(shows("film-job-progress"));

    // The fault hits only GET and lasts until `clearFaults()`, so every refresh in between finds
    // the list missing. It must be cleared before `film-connect` is pressed, or the film would
    // stay lost.
    sandbox.inject("/v1/jobs", sandbox::Fault::status(404).only("GET").always());
    const QString lost = "요청한 작업을 아직 찾지 못했어요.";
    ASSERT_TRUE(advanceUntil([&] { return showsText(lost); }, 5s));
    for (const QString& line : running)
        EXPECT_FALSE(showsText(line)) << line.toStdString();
    EXPECT_FALSE(shows("film-job-progress"));
    EXPECT_TRUE(showsText(tr("처리 여부 확인 필요")));

    sandbox.clearFaults();
    press("film-connect");
    ASSERT_EVENTUALLY(!showsText(lost) && !shows("film-activity"));
    for (const QString& line : running)
        EXPECT_TRUE(showsText(line)) << line.toStdString();
    EXPECT_TRUE(shows("film-job-progress"));
}

TEST_F(FilmStudio, AFilmWithoutAMovieBoxIsRefusedAndOfferedAgain) {
    signIn();
    const std::string id = addFilm();
    // Two well-formed MP4 boxes of 16 bytes each, `ftyp` and `mdat`, with no `moov` between them:
    // 4 bytes of size, 4 of type and 8 of content, twice, make 32. The length is passed because
    // the text holds zero bytes, at which a plain C string would end. The literal is split after
    // `\x10` because the `f` of `ftyp` would otherwise be read as another hex digit.
    const QByteArray noMoov("\0\0\0\x10"
                            "ftypisom\0\0\0\0"
                            "\0\0\0\x10"
                            "mdatxxxxxxxx",
                            32);
    // Once, such bytes are fetched again at once; twice in a row, the film is refused.
    sandbox::Fault wrong =
        sandbox::Fault::answer(sandbox::Response::bytes(noMoov.toStdString(), "video/mp4"));
    wrong.times = 2;
    sandbox.inject("/v1/jobs/" + id + "/output", wrong);
    openWorkspace();
    ASSERT_EVENTUALLY(shows("film-preview-retry"));
    EXPECT_FALSE(QFileInfo::exists(archived(id)));
    EXPECT_TRUE(leftovers().isEmpty());

    // The fault has been used up by its two answers, so this third fetch gets the real film
    // without anything being cleared.
    press("film-preview-retry");
    ASSERT_EVENTUALLY(shows("film-preview-open") && QFileInfo::exists(archived(id)));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(FilmStudio, AnUnclearFilmIsAskedAboutAgainAndNothingElseIsSent) {
    signIn();
    const std::string id = addFilm(60s, "unknown");
    openWorkspace();
    ASSERT_EVENTUALLY(shows("film-resume"));
    press("film-resume");
    // The first list came with opening the workspace, the second follows the resume. Waiting for
    // both, and for the activity to end, lets the counts below cover everything that the press set
    // off.
    ASSERT_EVENTUALLY(sent("GET", "/v1/jobs").size() == 2u && !shows("film-activity"));
    const auto posts = sent("POST", "/v1/jobs*");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/v1/jobs/" + id + "/resume");
    EXPECT_TRUE(posts[0].body.empty());
    EXPECT_TRUE(sent("DELETE").empty());
}

TEST_F(FilmStudio, AReadyPhotoStillSendsNoFilm) {
    signIn();
    const QString photo = machine.path("portrait.png");
    writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture()));
    machine.dialogs->filesToChoose = {{photo}};
    openWorkspace();
    press("film-source");
    ASSERT_EVENTUALLY(shows("film-source-change"));
    type("film-keywords", "MY DEBUT");
    press("film-consent");
    QQuickItem* create = item("film-create");
    // Photo, keywords and consent are all in place by now, so the button is held back by the cost
    // still being checked, as its text says, and not by missing input.
    EXPECT_FALSE(create->isEnabled());
    EXPECT_EQ(create->property("text").toString(), tr("제작 비용 확인 중"));
    EXPECT_TRUE(sent("POST", "/v1/jobs*").empty() && sent("POST", "/v1/video*").empty());
}

TEST_F(FilmStudio, AnAnalysisCoachingUnfoldsInsideItsCard) {
    signIn();
    const std::string analysed = addJob({{"task", "analyze"}, {"field", "dance"}, {"seconds", 8}}, 0ms);
    const std::string member = sandbox.seededMember().uid;
    sandbox.with([&](sandbox::World& world) {
        world.jobs.get(member, "film", analysed).notes["coaching"] = {{"focus", "시선을 먼저 정리해요."}};
    });
    press("pc-tab-4");
    press("my-works");
    press("my-server-coaching");
    const QString tile = "studio-coaching-" + QString::fromStdString(analysed);
    ASSERT_EVENTUALLY(shows(tile + "-header"));
    EXPECT_FALSE(showsText("시선을 먼저 정리해요."));
    // Forgets the pages opened on the way here, so that the empty list below proves that the card
    // unfolds in place.
    requested.clear();

    press(tile + "-header");
    ASSERT_EVENTUALLY(showsText("시선을 먼저 정리해요."));
    EXPECT_TRUE(requested.isEmpty());
    const QQuickItem* report = find("coaching-report");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(find(tile)->isAncestorOf(report));
}

TEST_F(FilmStudio, AKeptRequestIsSentAgainUnderItsIdAndAReviewIsKeptInMy) {
    signIn();
    const std::string analysed = addJob({{"task", "analyze"}, {"field", "dance"}, {"seconds", 8}}, 0ms);
    const std::string film = addFilm();
    press("pc-tab-4");
    press("my-works");
    press("my-server-coaching");
    ASSERT_EVENTUALLY(shows("studio-tasks") && shows("studio-task-music") &&
                      item("studio-task-music")->isEnabled());

    press("studio-task-music");
    type("studio-prompt", "A bright synth pop chorus");
    press("studio-consent");
    // Holding the POST leaves the app without an answer while the sandbox already has the request.
    // The id must be in the store at that moment, since sending again depends on it.
    sandbox.inject("/v1/jobs", sandbox::Fault::hold().only("POST"));
    press("studio-send");
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    const QString kept = textAt(*store().data(), film::pendingRequestKey);
    ASSERT_FALSE(kept.isEmpty());
    // With the answer still held, 91 seconds on the app's clock bring up the offer to send again.
    advance(91s);
    ASSERT_EVENTUALLY(shows("studio-send-again") && item("studio-send-again")->isEnabled());
    sandbox.release();

    press("studio-send-again");
    ASSERT_EVENTUALLY(!shows("studio-send-again") &&
                      valueAt(*store().data(), film::pendingRequestKey).is_null());
    const auto posts = sent("POST", "/v1/jobs");
    ASSERT_EQ(posts.size(), 2u);
    // Both requests must carry the kept id, by which the service can tell that they are one and
    // the same order.
    for (const auto& post : posts)
        EXPECT_EQ(textAt(*parseJson(QByteArray::fromStdString(post.body)), "requestId"), kept);

    press("studio-keep-review");
    ASSERT_EVENTUALLY(valueAt(*store().data(), "aiReviews").contains(analysed));
    press("studio-style-cover-star");
    ASSERT_EVENTUALLY(!requested.isEmpty() && requested.last().first == "film-template");
    navigator().back();

    // Deleting asks first and leaves the archived film alone.
    ASSERT_EVENTUALLY(QFileInfo::exists(archived(film)));
    press("studio-delete");
    // The question alone must send nothing; the DELETE goes out only after `confirm-yes`.
    ASSERT_EVENTUALLY(shows("confirm-yes"));
    EXPECT_TRUE(sent("DELETE").empty());
    press("confirm-yes");
    ASSERT_EVENTUALLY(sent("DELETE").size() == 1u);
    EXPECT_TRUE(QFileInfo::exists(archived(film)));

    // The kept analysis is one of the member's saved records.
    navigator().popToRoot();
    for (const char* key : {"pc-tab-4", "my-works", "my-saved-videos"})
        press(key);
    ASSERT_EVENTUALLY(showsText("SANDBOX 분석 · 동작의 흐름이 안정적입니다."));
}

} // namespace
} // namespace sv::test
