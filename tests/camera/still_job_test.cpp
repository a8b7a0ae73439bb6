/*
 * Runs the controller of a four-angle still job against a service faked in memory and the store of
 * a test account. A start looks for a journal entry under the digest of the source: without one it
 * creates a job, with one it first asks the service for that job. It then sends a request for each
 * pending angle and reads the job again. The fake records the requests in order, and the tests
 * read that record and the journal to see which path was taken.
 */
#include "camera/stills/still_job.h"
#include "cloud/api/cloud_failure.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

// The second text is also the prefix of the journal keys, and an answer must hold each of the four
// angles exactly once.
const AngleSet frontHigh = {"front-high-v2", "cameraStillsV2", {"front", "right", "left", "frontHigh"}};
const QString digest = QString(64, 'd');
const QString asset = QString(32, 'a');

Json angle(const char* id, const char* state, const Json& assetId = nullptr) {
    Json entry = {{"id", id}, {"state", state}};
    // A null asset leaves the key out, as for an angle that has no still yet.
    if (!assetId.is_null())
        entry["assetId"] = assetId;
    return entry;
}

/// The service as the controller sees it: answers by path, and a record of every request.
struct FakeService {
    struct Sent {
        QString method;
        QString path;
        Json body;
    };

    // The returned call holds a pointer to this object, so the fake must outlive the controller
    // that uses it.
    ServiceCall call() {
        return [this](QString method, QString path, std::optional<Json> body) -> Task<Json> {
            // Recorded before anything can fail, so the tests also see requests that were refused.
            sent.push_back({method, path, body.value_or(nullptr)});
            // A create sets the ids that later answers carry, because the controller refuses an
            // answer with another id or source.
            if (path.endsWith("/jobs")) {
                known = body->value("requestId", Json()).get<QString>();
                source = body->value("sourceId", Json()).get<QString>();
            }
            // Creating still works while the job is unknown, so a test can have the read fail and
            // the create after it succeed.
            if (unknown && !path.endsWith("/jobs"))
                throw CloudFailure("없음", "service_unavailable", 404);
            // Every path gets the whole job, and starting an angle does not change its state here:
            // what a test puts in angles stays so.
            Json answer = {
                {"id", known}, {"sourceId", source}, {"angleSet", "front-high-v2"}, {"angles", angles}};
            co_return answer;
        };
    }
    QStringList paths() const {
        QStringList list;
        for (const Sent& request : sent)
            list << request.method + " " + request.path;
        return list;
    }

    QString known;
    QString source = "src";
    Json angles = Json::array({angle("front", "pending"), angle("right", "pending"), angle("left", "pending"),
                               angle("frontHigh", "pending")});
    bool unknown = false;
    std::vector<Sent> sent;
};

struct StillJob : ScreenTest {
    StillJob() { openAccount("member"); }

    // Made at first use, so a test can fill the journal and the fake beforehand. After job.reset()
    // the next call makes a controller that knows nothing but the journal, as after a restart of
    // the program.
    PublicStudioStillController& controller() {
        if (!job)
            job = std::make_unique<PublicStudioStillController>(
                session->services().find<CorvelStore>(), [this] { return current; }, service.call(),
                frontHigh);
        return *job;
    }
    // The source is "src" in each entry, which lets a test tell the journal's source from the one
    // passed to start.
    void journal(const QString& id, const char* stage) {
        await(store().set("cameraStillsV2:" + digest.toStdString(),
                          {{"id", id}, {"sourceId", "src"}, {"stage", stage}}));
    }
    Json entry() const { return store().value("cameraStillsV2:" + digest.toStdString()); }

    FakeService service;
    // Declared before the controller, as is the fake, so both are still there while it is
    // destroyed.
    bool current = true;
    std::unique_ptr<PublicStudioStillController> job;
};

TEST_F(StillJob, RefusesAnAnswerThatBreaksAnyRule) {
    // The angles stand in another order than in the set: order is no reason to refuse an answer.
    const Json good =
        Json::array({angle("left", "completed", asset.toStdString()), angle("front", "generating"),
                     angle("frontHigh", "attention"), angle("right", "pending")});
    const auto with = [&](size_t index, Json replacement) {
        Json angles = good;
        angles[index] = std::move(replacement);
        return angles;
    };
    // A wrong number of angles is an invalid result; a bad entry among four is an invalid angle.
    // Index 3 holds "right", so putting "left" there makes a duplicate. A completed angle needs an
    // asset id of 32 characters, and capital letters are refused.
    const std::pair<Json, QString> cases[] = {
        {good, ""},
        {Json::array({good[0], good[1], good[2]}), "invalid_result"},
        {[&] {
             Json more = good;
             more.push_back(angle("frontLow", "pending"));
             return more;
         }(),
         "invalid_result"},
        {with(3, angle("rearHigh", "pending")), "invalid_angle"},
        {with(3, angle("left", "pending")), "invalid_angle"},
        {with(0, angle("left", "completed")), "invalid_angle"},
        {with(0, angle("left", "completed", QString(32, 'A').toStdString())), "invalid_angle"},
        {with(0, angle("left", "completed", QString(31, 'a').toStdString())), "invalid_angle"},
        {with(0, angle("left", "done", asset.toStdString())), "invalid_angle"},
        {with(0, "left"), "invalid_angle"},
    };
    // Sets the job and source ids that accept() compares with each answer.
    controller().restoreIds({}, "job", "src");
    for (const auto& [angles, refusal] : cases) {
        const Json answer = {
            {"id", "job"}, {"sourceId", "src"}, {"angleSet", "front-high-v2"}, {"angles", angles}};
        QString got;
        try {
            controller().accept(answer);
        } catch (const StateError& error) {
            got = error.message();
        }
        EXPECT_EQ(got, refusal) << angles.dump();
    }
    // The good answer came first, so this shows that none of the refused ones replaced it.
    EXPECT_EQ(*controller().job(),
              (Json{{"id", "job"}, {"sourceId", "src"}, {"angleSet", "front-high-v2"}, {"angles", good}}));
    for (const char* wrong : {"id", "sourceId", "angleSet"}) {
        Json answer = {{"id", "job"}, {"sourceId", "src"}, {"angleSet", "front-high-v2"}, {"angles", good}};
        answer[wrong] = "other";
        EXPECT_THROW(controller().accept(answer), StateError);
    }
    // Two angles have ended, but one is generating and one pending, so the job goes on.
    EXPECT_TRUE(controller().terminal() == false);
}

TEST_F(StillJob, CreatesAfterTheJournalAndStartsThePendingAngles) {
    EXPECT_FALSE(controller().terminal());
    await(controller().start("src", digest));
    // The controller chooses the id itself and journals it; the same id is the requestId of the
    // create and part of the later paths.
    const QString id = textAt(entry(), "id");
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(textAt(entry(), "stage"), "accepted");
    // One create, four angle starts and at least one read.
    ASSERT_GE(service.sent.size(), 6u);
    EXPECT_EQ(
        service.sent[0].body,
        (Json{{"requestId", id}, {"sourceId", "src"}, {"consent", true}, {"angleSet", "front-high-v2"}}));
    EXPECT_EQ(service.paths().mid(1, 4),
              QStringList(
                  {"POST /v1/camera-stills/" + id + "/front", "POST /v1/camera-stills/" + id + "/right",
                   "POST /v1/camera-stills/" + id + "/left", "POST /v1/camera-stills/" + id + "/frontHigh"}));
    EXPECT_EQ(service.paths().last(), "GET /v1/camera-stills/" + id);
}

TEST_F(StillJob, ALostCreateIsSentAgainUnderItsIdButAnAcceptedJobIsNotRepaired) {
    journal("lost", "submitting");
    service.unknown = true;
    // The start must meet the unknown job at its first read, which happens before start() hands
    // back its task. The flag is then cleared, because the angle requests after the create need a
    // known job.
    auto started = controller().start("fresh-upload", digest);
    service.unknown = false;
    await(std::move(started));
    EXPECT_EQ(service.sent[1].body["requestId"], "lost");
    // The repeated create carries the journalled source, not the fresh upload, so it is the same
    // request as the lost one.
    EXPECT_EQ(service.sent[1].body["sourceId"], "src");
    EXPECT_EQ(textAt(entry(), "stage"), "accepted");

    job.reset();
    service.sent.clear();
    service.unknown = true;
    journal("gone", "accepted");
    // An accepted job that the service no longer knows is reported to the caller, and no new one
    // is created in its place.
    EXPECT_EQ(failureOf<CloudFailure>(controller().start("src", digest)), "없음");
    EXPECT_EQ(service.paths(), QStringList({"GET /v1/camera-stills/gone"}));
}

TEST_F(StillJob, ResumesAnAliveJobAndReplacesOneThatWasGivenUp) {
    journal("alive", "accepted");
    // No create runs in this test to set the id, so the fake is given it by hand.
    service.known = "alive";
    service.angles = Json::array({angle("front", "completed", asset.toStdString()), angle("right", "pending"),
                                  angle("left", "generating"), angle("frontHigh", "pending")});
    await(controller().start("src", digest));
    // The completed and the generating angle are left alone; just the two pending ones are
    // requested.
    EXPECT_EQ(service.paths(),
              QStringList({"GET /v1/camera-stills/alive", "POST /v1/camera-stills/alive/right",
                           "POST /v1/camera-stills/alive/frontHigh", "GET /v1/camera-stills/alive"}));

    job.reset();
    service.sent.clear();
    // With every angle at attention the old job has no still to give, so the start makes a new job
    // with a new id and the new source.
    service.angles = Json::array({angle("front", "attention"), angle("right", "attention"),
                                  angle("left", "attention"), angle("frontHigh", "attention")});
    await(controller().start("new-src", digest));
    EXPECT_EQ(service.sent[1].path, "/v1/camera-stills/jobs");
    EXPECT_NE(service.sent[1].body["requestId"], "alive");
    EXPECT_EQ(service.sent[1].body["sourceId"], "new-src");
    EXPECT_TRUE(controller().terminal());
}

TEST_F(StillJob, AStartBesideAnotherSendsNothingAndAGoneOwnerStopsIt) {
    auto first = controller().start("src", digest);
    // The first start is still under way, so this one returns without creating a second job.
    await(controller().start("src", digest));
    await(std::move(first));
    EXPECT_EQ(service.sent.front().path, "/v1/camera-stills/jobs");
    EXPECT_EQ(std::count_if(service.sent.begin(), service.sent.end(),
                            [](const auto& sent) { return sent.path.endsWith("/jobs"); }),
              1);

    // The owner is checked before the request goes out, so nothing reaches the service.
    current = false;
    service.sent.clear();
    EXPECT_EQ(failureOf<StateError>(controller().refresh()), "owner_changed");
    EXPECT_TRUE(service.sent.empty());
}

} // namespace
} // namespace sv::test
