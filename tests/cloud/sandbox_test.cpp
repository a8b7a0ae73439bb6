/*
 * Exercises the sandbox service that other tests talk to: strict request bodies, a log without
 * secrets, state that outlives a restart, route precedence and path patterns. The fixture starts a
 * real service in a folder of the test machine and adds a small "/posters" route, which posts
 * reach over HTTP with a bearer token. Starting again builds a new service on the same folder, so
 * whatever it still knows came from disk.
 */
#include "base/files.h"
#include "sandbox/area.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

using namespace sv::sandbox;

// The body must fit the shape exactly: a request id and, if present, a note of at most two
// characters. The job is started under the member, the kind and the request id, so a repeated post
// by one member finds the first job again. Whether it is done is worked out from the world's clock
// at the time of each answer.
Response startPoster(World& world, const Request& request) {
    const Json body =
        request.json({{"requestId", shape::id()}, {"note", shape::optional(shape::text(0, 2))}});
    const Job& job = world.startJob({request.member, "poster", body["requestId"], body});
    return Response::json({{"id", job.id}, {"done", job.phase(world.now()) == Job::Phase::done}});
}

struct SandboxItself : testing::Test {
    SandboxItself() { start(); }

    void start() {
        // The old service ends before the new one opens the same folder. The route has to be
        // registered again, because it was added to the object that is now gone.
        service.reset();
        service.emplace(Options{.dir = machine.path("sandbox").toStdString()});
        service->route("POST", "/posters", startPoster);
    }

    // Each call uses a client of its own that accepts the service's CA file. The default path
    // carries a query value that the log test later looks for, so leaving it out would empty that
    // check of meaning.
    HttpResponse post(const QByteArray& body, const std::string& token,
                      const QString& path = "/posters?key=hush") {
        HttpClient http(machine.clock, QString::fromStdString(service->caFile()));
        return await(http.send({.method = "POST",
                                .url = QUrl(QString::fromStdString(service->baseUrl()) + path),
                                .headers = {{"content-type", "application/json"},
                                            {"authorization", QByteArray::fromStdString("Bearer " + token)}},
                                .body = body}));
    }

    TestMachine machine;
    std::optional<Sandbox> service;
    // Left without its closing brace, so that a test can end the object or first append further
    // fields.
    const QByteArray opening = R"({"requestId":")" + QByteArray(32, 'a') + '"';
};

TEST_F(SandboxItself, IsStrictAndLogsNoSecret) {
    const std::string token = service->tokenFor(service->seededMember().uid);
    EXPECT_EQ(post(opening + "}", "forged").status, 401);
    EXPECT_EQ(post(opening + "}", token, "/unknown").status, 404);
    // A refused token and an unknown path do not count as malformed; that list is for bodies that
    // break their route's shape.
    EXPECT_TRUE(service->malformed().empty());
    // In order: no body, an array instead of an object, no request id, an id of the wrong form, an
    // unknown field, a note of four characters where two are allowed, and a null note, which is
    // not the same as leaving it out.
    const QByteArrayList malformed{"",
                                   "[]",
                                   "{}",
                                   R"({"requestId":"A"})",
                                   opening + R"(,"more":1})",
                                   opening + R"(,"note":"long"})",
                                   opening + R"(,"note":null})"};
    for (const QByteArray& body : malformed)
        EXPECT_EQ(post(body, token).status, 400) << body.constData();
    EXPECT_EQ(std::ssize(service->malformed()), malformed.size());

    const std::string log = sv::readFile(machine.path("sandbox/requests.jsonl")).toStdString();
    // The first line belongs to the forged post above. Its path ends before the "?", so the query
    // never reaches the log.
    EXPECT_THAT(log, testing::StartsWith("{\"method\":\"POST\",\"path\":\"/posters\",\"status\":401}\n"));
    EXPECT_THAT(log, testing::Not(testing::AnyOf(testing::HasSubstr(token), testing::HasSubstr("hush"))));
}

TEST_F(SandboxItself, KeepsItsStateAcrossARestartAndChargesARequestIdOnce) {
    const Credentials member = service->seededMember();
    const std::string token = service->tokenFor(member.uid);
    const Json started = *parseJson(post(opening + "}", token).body);
    EXPECT_FALSE(isTrueAt(started, "done"));
    // The sandbox's clock moves, not the machine's. The answer after the restart says done, so the
    // advanced time still counts there.
    service->advance(1min);

    start();
    const Json again = *parseJson(post(opening + "}", token).body);
    EXPECT_EQ(again, (Json{{"id", started["id"]}, {"done", true}}));
    // Two posts with one request id, on either side of the restart, come to one job and one
    // charge.
    EXPECT_EQ(service->charges().size(), 1u);
    EXPECT_EQ(service->seededMember().password, member.password);

    // Request ids are kept apart by member: the same id from someone else starts a job of its own.
    const std::string stranger = service->tokenFor(service->addMember("other@starvale.test").uid);
    EXPECT_NE(parseJson(post(opening + "}", stranger).body)->at("id"), started["id"]);
}

TEST(SandboxPictures, AreVisiblyAndDeterministicallyTreated) {
    const std::string photo = samplePicture({300, 200}, "jpeg");
    const std::string treated = treatPicture(photo);
    EXPECT_EQ(treated, treatPicture(photo));
    const QImage before = QImage::fromData(QByteArray::fromStdString(photo));
    const QImage after = QImage::fromData(QByteArray::fromStdString(treated));
    EXPECT_EQ(after.size(), before.size());
    // The treatment must show in the pixels while the size stays the same; the top left pixel
    // stands for the rest.
    EXPECT_NE(after.pixel(0, 0), before.pixel(0, 0));
}

// Two areas share "/v1/jobs": a claim takes the bodies it accepts, the plain route everything else, and a
// fallback only what no other route serves.
TEST_F(SandboxItself, AClaimTakesItsBodiesAheadOfThePlainRouteAndAFallbackYieldsToIt) {
    service->route("POST", "/v1/jobs",
                   [](World&, const Request&) { return Response::json({{"by", "plain"}}); });
    const std::string token = service->tokenFor(service->seededMember().uid);
    // A complete body, which the claim accepts and queues. The short one below has the same task
    // but lacks the other fields, so the claim passes it on to the plain route and it is not
    // counted as malformed.
    const QByteArray coaching = R"({"requestId":")" + QByteArray(32, 'b') +
                                R"(","task":"analyze","field":"dance","coachId":null,"seconds":15,)"
                                R"("survey":{"learnerContext":{}},"responseLanguage":"ko","prompt":"p",)"
                                R"("rightsAccepted":true,"consentVersion":"member-media-v1"})";
    const auto claimed = parseJson(post(coaching, token, "/v1/jobs").body).value();
    EXPECT_EQ(claimed["status"], "queued");
    EXPECT_EQ(parseJson(post(R"({"task":"analyze"})", token, "/v1/jobs").body).value()["by"], "plain");
    EXPECT_TRUE(service->malformed().empty());

    HttpClient http(machine.clock, QString::fromStdString(service->caFile()));
    // Asks anew on each call, so the same request can be compared before and after a route is
    // added.
    const auto capabilities = [&] {
        return parseJson(
                   await(http.send(
                             {.method = "GET",
                              .url = QUrl(QString::fromStdString(service->baseUrl()) + "/v1/capabilities"),
                              .headers = {{"authorization", QByteArray::fromStdString("Bearer " + token)}}}))
                       .body)
            .value();
    };
    EXPECT_TRUE(capabilities()["responseLanguages"].is_array());
    // The fallback has already answered this path once; a plain route added later still takes its
    // place.
    service->route("GET", "/v1/capabilities", [](World&, const Request&) {
        return Response::json({{"analyze", true}, {"video", true}});
    });
    EXPECT_FALSE(capabilities().contains("responseLanguages"));
}

TEST(SandboxPaths, AStarEndsAPrefixOrStandsForOneSegment) {
    struct Row {
        const char* pattern;
        const char* path;
        bool matches;
    };
    for (const Row& row : {
             Row{"/v1/jobs", "/v1/jobs", true},
             Row{"/v1/jobs", "/v1/jobs/a", false},
             Row{"/v1/jobs/*", "/v1/jobs/a/output", true},
             Row{"/v1/jobs/*", "/v1/jobs", false},
             Row{"/v1/sessions/*/images", "/v1/sessions/abc/images", true},
             Row{"/v1/sessions/*/images", "/v1/sessions/abc/answers", false},
             Row{"/v1/sessions/*/images", "/v1/sessions//images", false},
             Row{"/v1/sessions/*/images", "/v1/sessions/a/b/images", false},
             Row{"/v1/sessions/*/images", "/v1/sessions/abc", false},
             Row{"/v1/sessions/*/media/*", "/v1/sessions/abc/media/1/2", true},
         })
        EXPECT_EQ(sandbox::pathMatches(row.pattern, row.path), row.matches) << row.pattern << " " << row.path;
}

} // namespace
} // namespace sv::test
