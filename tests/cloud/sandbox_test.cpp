#include "base/files.h"
#include "sandbox/area.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

using namespace sv::sandbox;

Response startPoster(World& world, const Request& request) {
    const Json body =
        request.json({{"requestId", shape::id()}, {"note", shape::optional(shape::text(0, 2))}});
    const Job& job = world.startJob({request.member, "poster", body["requestId"], body});
    return Response::json({{"id", job.id}, {"done", job.phase(world.now()) == Job::Phase::done}});
}

struct SandboxItself : testing::Test {
    SandboxItself() { start(); }

    void start() {
        service.reset();
        service.emplace(Options{.dir = machine.path("sandbox").toStdString()});
        service->route("POST", "/posters", startPoster);
    }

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
    const QByteArray opening = R"({"requestId":")" + QByteArray(32, 'a') + '"';
};

TEST_F(SandboxItself, IsStrictAndLogsNoSecret) {
    const std::string token = service->tokenFor(service->seededMember().uid);
    EXPECT_EQ(post(opening + "}", "forged").status, 401);
    EXPECT_EQ(post(opening + "}", token, "/unknown").status, 404);
    EXPECT_TRUE(service->malformed().empty());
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
    EXPECT_THAT(log, testing::StartsWith("{\"method\":\"POST\",\"path\":\"/posters\",\"status\":401}\n"));
    EXPECT_THAT(log, testing::Not(testing::AnyOf(testing::HasSubstr(token), testing::HasSubstr("hush"))));
}

TEST_F(SandboxItself, KeepsItsStateAcrossARestartAndChargesARequestIdOnce) {
    const Credentials member = service->seededMember();
    const std::string token = service->tokenFor(member.uid);
    const Json started = *parseJson(post(opening + "}", token).body);
    EXPECT_FALSE(isTrueAt(started, "done"));
    service->advance(1min);

    start();
    const Json again = *parseJson(post(opening + "}", token).body);
    EXPECT_EQ(again, (Json{{"id", started["id"]}, {"done", true}}));
    EXPECT_EQ(service->charges().size(), 1u);
    EXPECT_EQ(service->seededMember().password, member.password);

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
    EXPECT_NE(after.pixel(0, 0), before.pixel(0, 0));
}

} // namespace
} // namespace sv::test
