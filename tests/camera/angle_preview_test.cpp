/*
 * Checks the controllers that have a still service render a photo from several camera angles.
 * Selecting a camera uploads the photo, creates the job whose angle set serves that camera and
 * starts the angle; polling then follows it until it ends or time runs out. StillService plays the
 * service in memory, and the test clock drives the polling. Jobs are journaled in the store under
 * the photo's digest, so they can be restored or sent again. Tests therefore steer a controller
 * through the photo, the service state, the clock and the journal.
 */
#include "base/digest.h"
#include "base/files.h"
#include "camera/stills/angle_preview.h"
#include "cloud/api/cloud_failure.h"
#include "support/screens/screen_test.h"

#include <map>

namespace sv::test {
namespace {

// The angles the service creates for each set. Some names, such as left and frontLow, occur in
// several sets, so an angle is only definite together with its job.
const std::map<QString, QStringList> sets = {
    {"front-high-v2", {"front", "right", "left", "frontHigh"}},
    {"orbit-low-v1", {"frontLow"}},
    {"public-studio-v1", {"front", "right", "left", "rearHigh", "frontLow"}},
    {"public-studio-cam15-v2", {"left", "frontLow"}}};

/// A small stand-in for the still service: jobs by id, each angle pending until started.
struct StillService {
    struct Job {
        QString set;
        QString source;
        std::map<QString, Json> angles;
    };

    // Handles three requests: a create at jobs, a start at id/angle, and a read at the id alone.
    // Each is logged before it is handled, so those answered with a failure count too.
    ServiceCall call() {
        return [this](QString method, QString path, std::optional<Json> body) -> Task<Json> {
            log << method + " " + path;
            if (body)
                bodies << *body;
            const QStringList parts = path.mid(QString("/v1/camera-stills/").size()).split('/');
            if (parts[0] == "jobs") {
                Job& job = jobs[textAt(*body, "requestId")];
                job.set = textAt(*body, "angleSet");
                job.source = textAt(*body, "sourceId");
                // try_emplace leaves existing angles alone, so a create repeated under the same
                // request id does not reset an angle that is already generating or completed.
                for (const QString& angle : sets.at(job.set))
                    job.angles.try_emplace(angle, Json{{"id", angle}, {"state", "pending"}});
                co_return answer(textAt(*body, "requestId"));
            }
            if (!jobs.contains(parts[0]))
                throw CloudFailure("없음", "service_unavailable", 404);
            if (parts.size() == 2) {
                // A repeated start changes nothing once the angle has left pending, unless the
                // body asks for a retry.
                Json& angle = jobs[parts[0]].angles[parts[1]];
                if (textAt(angle, "state") == "pending" || isTrueAt(*body, "retry"))
                    angle = {{"id", parts[1]}, {"state", "generating"}};
            }
            co_return answer(parts[0]);
        };
    }
    Json answer(const QString& id) {
        Json angles = Json::array();
        for (const auto& [name, angle] : jobs[id].angles)
            angles.push_back(angle);
        return {{"id", id}, {"sourceId", jobs[id].source}, {"angleSet", jobs[id].set}, {"angles", angles}};
    }
    // Ends the angles that are generating and leaves pending ones as they are. Without an argument
    // they complete with an asset; otherwise they take the given state.
    void finish(const Json& state = nullptr) {
        for (auto& [id, job] : jobs) {
            for (auto& [name, angle] : job.angles) {
                if (textAt(angle, "state") != "generating")
                    continue;
                angle =
                    state.is_null() ? Json{{"state", "completed"}, {"assetId", std::string(32, 'a')}} : state;
                // The whole object was replaced above, so the id has to be put back.
                angle["id"] = name;
            }
        }
    }
    // Counts bodies instead of log lines, because creates for different sets share one path.
    int creates(const QString& set) const {
        int count = 0;
        for (const Json& body : bodies)
            count += textAt(body, "angleSet") == set;
        return count;
    }
    int count(const QString& prefix) const {
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const QString& line) { return line.startsWith(prefix); }));
    }

    std::map<QString, Job> jobs;
    QStringList log;
    QList<Json> bodies;
};

struct AnglePreview : ScreenTest {
    AnglePreview() {
        openAccount("member");
        writePhoto("me.png", png(100));
    }

    // Only the 8 signature bytes are real PNG; the rest is filler, so these photos pass only where
    // the content is not decoded. A size below 8 would cut the signature.
    static QByteArray png(qsizetype size) {
        QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
        bytes.resize(size, 'x');
        return bytes;
    }
    void writePhoto(const QString& name, const QByteArray& bytes) {
        photo = machine.path(name);
        writeFileAtomically(photo, bytes);
    }
    // Replaces the controller but keeps the service, the uploads and the store, so a second call
    // acts like a fresh start on the same data. The hooks read photo and current when they are
    // called, so a test can change both afterwards.
    template <typename Controller>
    std::shared_ptr<AnglePreviewController> make() {
        AnglePreviewController::Hooks hooks{
            .store = session->services().find<CorvelStore>(),
            .call = service.call(),
            .isCurrent = [this] { return current; },
            .loadPhoto = [this]() -> Task<QString> { co_return QString(photo); },
            .upload = [this](QString file, QString) -> Task<QString> {
                uploads << file;
                co_return QString("upload-%1").arg(uploads.size());
            },
            .clock = machine.clock.get()};
        controller = std::make_shared<Controller>(std::move(hooks));
        return controller;
    }
    void select(int camera, bool retry = true) { await(controller->select(camera, retry)); }
    // Follows the photo of the moment: after writePhoto the same prefix gives another key.
    std::string key(const char* prefix) const {
        return std::string(prefix) + ":" + sha256HexOfFile(photo).toStdString();
    }

    StillService service;
    QString photo;
    bool current = true;
    QStringList uploads;
    std::shared_ptr<AnglePreviewController> controller;
};

TEST_F(AnglePreview, TakesAPhotoOfOneByteTo12MiBAndKeepsAVerifiedCopy) {
    make<FiveAnglePreviewController>();
    // The limit is 12 * 1024 * 1024 = 12,582,912 bytes, inclusive. The good size comes last, so
    // its success also shows that an earlier error is cleared.
    const std::pair<qsizetype, bool> sizes[] = {{0, false}, {12'582'913, false}, {12'582'912, true}};
    for (const auto& [size, taken] : sizes) {
        writePhoto(QString("photo-%1.png").arg(size), size ? png(size) : QByteArray());
        select(1);
        EXPECT_EQ(controller->error().isEmpty(), taken) << size;
    }
    EXPECT_EQ(uploads.size(), 1);
    // The uploaded file is a copy named by its digest, not the photo itself.
    EXPECT_EQ(sha256HexOfFile(uploads[0]), sha256HexOfFile(photo));
    EXPECT_TRUE(uploads[0].endsWith("/orbit-source-" + sha256HexOfFile(photo) + ".png"));
    EXPECT_FALSE(QFile::exists(uploads[0] + ".partial"));
}

TEST_F(AnglePreview, ACameraStartsOnlyTheJobThatServesIt) {
    make<PublicStudioPreviewController>();
    // Camera 4 is served by the main set and camera 2 by the left angle of the correction set, so
    // each selection creates one job and leaves the other alone.
    select(4);
    EXPECT_EQ(service.creates("public-studio-v1"), 1);
    EXPECT_EQ(service.creates("public-studio-cam15-v2"), 0);
    select(2);
    EXPECT_EQ(service.creates("public-studio-cam15-v2"), 1);
    EXPECT_EQ(uploads.size(), 1); // The second job renders the upload of the first.
    service.finish();
    await(controller->refresh());
    EXPECT_EQ(controller->servingJob(2).id(), controller->corrections().id());
    EXPECT_EQ(textAt(controller->angle(2), "id"), "left");
    EXPECT_EQ(textAt(controller->angle(1), "id"), "front");
    EXPECT_TRUE(controller->terminal());
    EXPECT_FALSE(controller->isPolling());
}

TEST_F(AnglePreview, OfQuickSelectionsTheFirstAndTheLastRun) {
    make<PublicStudioPreviewController>();
    // The three selections are started without waiting. Only camera 2 needs the correction job, so
    // the absence of that job shows that the middle selection was dropped.
    auto first = controller->select(1);
    auto second = controller->select(2);
    auto third = controller->select(4);
    await(std::move(first));
    await(std::move(second));
    await(std::move(third));
    EXPECT_EQ(service.creates("public-studio-cam15-v2"), 0);
    // Cameras 1 and 4 share this job, so two selections still create it once.
    EXPECT_EQ(service.creates("public-studio-v1"), 1);
    EXPECT_FALSE(controller->isBusy());
}

TEST_F(AnglePreview, RetriesTheLowFrontOnceWhenTheServiceOffersIt) {
    make<FiveAnglePreviewController>();
    select(5);
    const Json offer = {{"state", "attention"}, {"retryable", true}, {"retryToken", "token"}};
    service.finish(offer);
    // The first selection started the angle, and this one takes up the offer. That makes two posts
    // to the same path, the second with the token and a new 32-character retryId.
    select(5);
    ASSERT_EQ(service.count("POST /v1/camera-stills/" + controller->corrections().id() + "/frontLow"), 2);
    const Json retry = *std::find_if(service.bodies.begin(), service.bodies.end(),
                                     [](const Json& body) { return body.contains("retry"); });
    EXPECT_EQ(retry["retryToken"], "token");
    EXPECT_EQ(textAt(retry, "retryId").size(), 32);

    // Puts the angle into a state directly and returns how many posts one more selection causes.
    // With viaQueue the selection is made with retry off.
    const auto retriesAfter = [&](Json state, bool viaQueue) {
        state["id"] = "frontLow";
        service.jobs[controller->corrections().id()].angles["frontLow"] = state;
        const int before = service.count("POST");
        select(5, !viaQueue);
        return service.count("POST") - before;
    };
    EXPECT_EQ(retriesAfter(offer, true), 0);
    Json textual = offer;
    // The text "true" is not the boolean true and must not count as an offer.
    textual["retryable"] = "true";
    EXPECT_EQ(retriesAfter(textual, false), 0);
}

TEST_F(AnglePreview, RestoresFromTheJournalAndShowsWhatCannotBeRepaired) {
    make<FiveAnglePreviewController>();
    // The stage submitting means that the service may never have received the job. The create goes
    // out again under the journaled id and source, so no new upload is needed.
    await(store().set(key("cameraStillsV2"), {{"id", "lost"}, {"sourceId", "src"}, {"stage", "submitting"}}));
    await(controller->restore());
    EXPECT_EQ(controller->error(), "");
    select(2);
    EXPECT_EQ(service.bodies[0]["requestId"], "lost");
    EXPECT_EQ(service.bodies[0]["sourceId"], "src");
    EXPECT_TRUE(uploads.isEmpty());

    make<FiveAnglePreviewController>();
    // The stage accepted says that the service once had this job. It now answers 404, and the
    // controller shows an error instead of creating another job.
    await(store().set(key("orbitLowV1"), {{"id", "gone"}, {"sourceId", "src"}, {"stage", "accepted"}}));
    await(controller->restore());
    EXPECT_EQ(controller->error(), AnglePreviewController::errorLine);
}

TEST_F(AnglePreview, PollsEveryFifthSecondForAtMostSixMinutesAPhoto) {
    make<FiveAnglePreviewController>();
    select(1);
    ASSERT_TRUE(controller->isPolling());
    const int reads = service.count("GET");
    machine.clock->advance(4s);
    EXPECT_EQ(service.count("GET"), reads);
    machine.clock->advance(1s);
    EXPECT_EQ(service.count("GET"), reads + 1);
    EXPECT_EQ(controller->elapsedSeconds(), 5);
    // One read was seen at 5 seconds, and 71 more make 72, which is 72 * 5 = 360 seconds. The
    // angle is never finished here, so only the time limit can end the polling.
    for (int step = 0; step < 71; ++step) {
        // Each read has to end before the clock moves on, so that reads and ticks can be matched
        // one to one.
        ASSERT_TRUE(waitUntil([&] { return !controller->isRefreshing(); }));
        machine.clock->advance(5s);
    }
    EXPECT_EQ(service.count("GET"), reads + 72);
    EXPECT_FALSE(controller->isPolling());
    EXPECT_EQ(controller->elapsedSeconds(), 360);

    // Another photo has a time allowance of its own: the count starts again at 0 and polling
    // resumes.
    writePhoto("other.png", png(200));
    select(1);
    EXPECT_EQ(controller->elapsedSeconds(), 0);
    EXPECT_TRUE(controller->isPolling());
}

TEST_F(AnglePreview, APollStartsAnAngleWhoseStartWasLost) {
    make<FiveAnglePreviewController>();
    auto call = service.call();
    bool lost = false;
    controller = nullptr;
    AnglePreviewController::Hooks hooks{
        .store = session->services().find<CorvelStore>(),
        .call = [call, &lost](QString method, QString path, std::optional<Json> body) -> Task<Json> {
            // The exchange returns the old value, so only the first start of left fails. It throws
            // before the call is passed on, which keeps it out of the service's log.
            if (path.endsWith("/left") && !std::exchange(lost, true))
                throw CloudFailure("연결 실패", "network");
            co_return co_await call(method, path, body);
        },
        .isCurrent = [this] { return current; },
        .loadPhoto = [this]() -> Task<QString> { co_return QString(photo); },
        .upload = [](QString, QString) -> Task<QString> { co_return QString("upload"); },
        .clock = machine.clock.get()};
    controller = std::make_shared<FiveAnglePreviewController>(std::move(hooks));
    select(1);
    ASSERT_TRUE(lost);
    // The job exists, but its angle is still pending. The lost start is not shown as an error,
    // since the next poll makes up for it.
    EXPECT_EQ(textAt(controller->angle(1), "state"), "pending");
    EXPECT_EQ(controller->error(), "");

    machine.clock->advance(5s);
    ASSERT_TRUE(waitUntil([&] { return !controller->isRefreshing(); }));
    // The lost start never reached the service.
    EXPECT_EQ(service.count("POST /v1/camera-stills/" + controller->model().id() + "/left"), 1);
    // The first poll has set the angle generating, and finish acts on that state only. The second
    // poll then reads the result.
    service.finish();
    machine.clock->advance(5s);
    ASSERT_TRUE(waitUntil([&] { return !controller->isRefreshing(); }));
    EXPECT_EQ(textAt(controller->angle(1), "state"), "completed");
    EXPECT_EQ(service.creates("front-high-v2"), 1);
}

TEST_F(AnglePreview, AFailedCreateLeavesNoTimerAndAGoneOwnerNoWrite) {
    make<FiveAnglePreviewController>();
    service.jobs.clear();
    auto call = service.call();
    controller = nullptr;
    AnglePreviewController::Hooks hooks{
        .store = session->services().find<CorvelStore>(),
        .call = [call](QString method, QString path, std::optional<Json> body) -> Task<Json> {
            if (path.endsWith("/jobs"))
                throw CloudFailure("연결 실패", "network");
            co_return co_await call(method, path, body);
        },
        .isCurrent = [this] { return current; },
        .loadPhoto = [this]() -> Task<QString> { co_return QString(photo); },
        .upload = [](QString, QString) -> Task<QString> { co_return QString("upload"); },
        .clock = machine.clock.get()};
    controller = std::make_shared<FiveAnglePreviewController>(std::move(hooks));
    select(1);
    EXPECT_EQ(controller->error(), AnglePreviewController::errorLine);
    EXPECT_TRUE(controller->terminal());
    EXPECT_FALSE(controller->isPolling());
    // The entry stays at submitting, so a later attempt can repeat the create under the same id.
    EXPECT_EQ(textAt(store().value(key("cameraStillsV2")), "stage"), "submitting");

    current = false;
    // A copy of the whole store, so a write under any key would show after the selection below.
    const Json before = *store().data();
    select(2);
    EXPECT_EQ(*store().data(), before);
}

} // namespace
} // namespace sv::test
