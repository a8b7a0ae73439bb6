/*
 * Checks CloudApi's calls and downloads against the sandbox: how failures become codes and
 * messages, when waiting ends, which answers are accepted and what is never sent. The fixture adds
 * a route that starts a film job, giving the tests a POST that creates something. Two clocks are
 * at work: sandbox.advance moves the service on so that jobs finish, and clock().advance runs the
 * client's timeouts. Injected faults stay until used or cleared, and answers held back must be
 * released before a task that needs them is awaited.
 */
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/taste_issue.h"
#include "cloud/api/wire.h"
#include "core/language/app_language.h"
#include "support/basics/sandbox_fixture.h"
#include "support/basics/warnings.h"

namespace sv::test {
namespace {

using sandbox::Response;

// The full texts shown to the member, in Korean because the tests run in it until they choose
// another language.
const QString timedOut = "서버 응답 대기 시간이 지났습니다. 새 생성을 누르지 말고 작업 상태를 조회해 주세요.";
const QString offline = "서버와 통신하지 못했습니다. 인터넷 연결을 확인한 뒤 작업 상태를 조회해 주세요.";
const QString unverified =
    "서버 응답을 확인하지 못했습니다. 작업 목록에서 확인한 뒤 같은 요청을 다시 확인해 주세요.";
const QString incomplete = "서버 요청을 완료하지 못했습니다.";
const QString unreadable = "서버 응답을 읽지 못했습니다.";
const QString noFilm = "아직 다운로드할 영상이 없습니다.";

Fault answerWith(std::string body, std::string type = "application/json", int status = 200) {
    return Fault::answer({status, std::move(type), std::move(body)});
}

// Returns the failure so that a test can look at its code, status and message. Other exceptions
// pass on, and a task that succeeds gives a failure whose text matches no expectation.
template <typename T>
CloudFailure cloudFailureOf(Task<T> task) {
    try {
        await(std::move(task));
    } catch (const CloudFailure& failure) {
        return failure;
    }
    return CloudFailure("It did not fail.");
}

struct CloudApiTest : SandboxTest {
    CloudApiTest() {
        createFolder(folder);
        // Starts a film job for the member who sent the request and answers with its id alone.
        sandbox.route("POST", "/v1/things", [](sandbox::World& world, const sandbox::Request& request) {
            const Json body = request.json({{"requestId", sandbox::shape::id()}});
            return Response::json(
                {{"id", world.startJob({request.member, "film", body["requestId"], body}).id}});
        });
    }

    // Takes a new request id on each call, so two calls are two jobs and not a repeat of one.
    Task<Json> startFilm() {
        return cloud().call("POST", "/v1/things", Json{{"requestId", CloudApi::requestId()}});
    }

    // A minute of the service's time is enough for the job to have its film.
    QString finishedFilm() {
        const QString id = textAt(await(startFilm()), "id");
        sandbox.advance(1min);
        return id;
    }

    /// Lets test time pass once the sandbox holds the answer back.
    void outwait(Duration time) {
        // The clock may move only once the request is held, or the time would pass before the
        // client is waiting for the answer.
        ASSERT_EVENTUALLY(sandbox.waiting() > 0);
        await(nextTurn()); // The client learns that it is connected.
        clock().advance(time);
    }

    /// The first half of a stalled body may still be on its way, and each piece of it starts the wait anew.
    template <typename T>
    Task<T> outwaitStall(Task<T> task) {
        // Each poll adds five seconds, but only while the sandbox holds something back, so the
        // silence adds up until the client gives up.
        const auto hasEnded = [&] {
            if (sandbox.waiting() > 0)
                clock().advance(5s);
            return task.isReady();
        };
        // An assertion that returns early is not possible in a function with a result, so the task
        // is handed back in either case for the caller to await.
        EXPECT_TRUE(waitUntil(hasEnded));
        return task;
    }

    const QString folder = machine.path("films");
    const QString file = folder + "/film.mp4";
};

TEST_F(CloudApiTest, EachFailureHasItsCodeAndMessageAndLeavesNoFile) {
    struct Case {
        const char* name;
        Fault fault;
        QString code;
        // Unset when the failure is not about the status: a 200 whose body cannot be read carries
        // none.
        std::optional<int> status;
        QString message;
        /// Empty where the download passes a failure of the connection on.
        QString downloadMessage = noFilm;
    };
    // An error body without a usable message gives the general text. In the bad UTF-8, C3 opens a
    // two-byte character that 28 cannot complete. The nested lists are well-formed JSON, but
    // 200,000 levels deep they have to end as an unreadable answer and not exhaust the stack.
    const Case cases[] = {
        {"401", Fault::status(401, "로그인 필요"), "authentication", 401, "로그인 필요"},
        {"404", Fault::status(404, "없음"), "service_unavailable", 404, "없음"},
        {"503", answerWith("<html>", "text/html", 503), "service_unavailable", 503, incomplete},
        {"redirect", Fault::answer(Response::redirect("/elsewhere")), "http_error", 302, incomplete},
        {"not JSON", answerWith("hello"), "invalid_response", {}, unreadable},
        {"a list", answerWith("[]"), "invalid_response", {}, unreadable},
        {"bad UTF-8", answerWith("{\"a\":\"\xC3\x28\"}"), "", {}, unverified},
        {"nesting",
         answerWith("{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"),
         "invalid_response",
         {},
         unreadable},
        {"reset", Fault::reset(), "network", {}, offline, ""},
        {"cut body", Fault::cutBody(), "network", {}, offline, ""},
    };
    // The job is made before the faults, which match every path and would spoil it as well.
    const QString job = finishedFilm();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Lasts for the POST and the download after it, and therefore has to be cleared at the end
        // of each case.
        sandbox.inject("*", test.fault.always());
        const CloudFailure failure = cloudFailureOf(startFilm());
        EXPECT_EQ(failure.code, test.code);
        EXPECT_EQ(failure.status, test.status);
        EXPECT_EQ(failure.message(), test.message);

        // The target exists beforehand, and a failed download must remove it along with its own
        // partial file.
        writeFileAtomically(file, "reserved");
        if (test.downloadMessage.isEmpty())
            EXPECT_THROW(await(cloud().download(job, file)), NetworkError);
        else
            EXPECT_EQ(cloudFailureOf(cloud().download(job, file)).message(), test.downloadMessage);
        EXPECT_EQ(filesIn(folder), QStringList());
        sandbox.clearFaults();
    }
    // The redirect was reported as a failure and its target never requested.
    EXPECT_TRUE(sandbox.requests("", "/elsewhere").empty());
}

TEST_F(CloudApiTest, AStallEndsInATimeoutButASlowPostSucceeds) {
    sandbox.inject("*", Fault::hold());
    auto slow = startFilm();
    // A POST may take 89 seconds, while the GET below is given up by 25.
    outwait(89s);
    sandbox.release();
    const QString job = textAt(await(std::move(slow)), "id");
    // Finishes the job, so that the download at the end has a film to stall on.
    sandbox.advance(1min);

    sandbox.inject("*", Fault::hold());
    auto held = cloud().call("GET", "/v1/things");
    outwait(25s);
    EXPECT_EQ(cloudFailureOf(std::move(held)).code, "timeout");
    // Lets go of the abandoned GET, since the next waits look at how many requests the sandbox is
    // holding.
    sandbox.release();

    // Stays in force for the POST and for the download below.
    sandbox.inject("*", Fault::stall().always());
    EXPECT_EQ(cloudFailureOf(outwaitStall(startFilm())).message(), timedOut);
    sandbox.release();

    auto download = cloud().download(job, file);
    // Once the partial file exists the body has begun to arrive, so the timeout strikes in
    // mid-transfer and there is a file to clean up.
    ASSERT_EVENTUALLY(QFile::exists(file + ".part"));
    EXPECT_THROW(await(outwaitStall(std::move(download))), TimeoutError);
    EXPECT_EQ(filesIn(folder), QStringList());
}

TEST_F(CloudApiTest, AnUntrustedServerNeverSeesTheToken) {
    TestSandbox impostor;
    // Talks to the impostor through the real client's connection settings and with a working
    // token, so only the refused connection keeps the token from being sent.
    const auto fooled =
        std::make_shared<CloudApi>(impostor.settings().baseUrl, cloud().http(), machine.clock);
    fooled->tokenProvider = cloud().tokenProvider;

    const CloudFailure failure = cloudFailureOf(fooled->call("GET", "/v1/me"));
    EXPECT_EQ(failure.code, "");
    EXPECT_EQ(failure.message(), unverified);
    EXPECT_THROW(await(fooled->download("job", file)), TransportError);
    // No request arrived at all, hence no header with the token either.
    EXPECT_TRUE(impostor.requests().empty());
    EXPECT_EQ(filesIn(folder), QStringList());
}

/// An MP4 of `size` bytes: its type, an empty movie and the rest as media, or `cut` bytes short of that.
std::string filmOf(std::size_t size, std::size_t cut = 0) {
    // Writes a box header: the length in four bytes, highest first, then the type. The length
    // includes these 8 bytes, so 16 becomes 00 00 00 10 and leaves 8 for content.
    const auto box = [](const char* type, std::size_t length) {
        std::string header(4, '\0');
        for (int byte = 0; byte < 4; ++byte)
            header[byte] = char((length >> (24 - 8 * byte)) & 0xff);
        return header + type;
    };
    // The first two boxes take 16 + 8 = 24 bytes, and the media box claims all the rest.
    std::string film =
        box("ftyp", 16) + "isom" + std::string(4, '\0') + box("moov", 8) + box("mdat", size - 24);
    // The headers so far make 32 bytes. For filmOf(4096, 1) the media box claims 4072 bytes and
    // the file ends at 4095, one short. `size` must be at least 32 + `cut`, or the unsigned
    // subtraction wraps around.
    return film + std::string(size - film.size() - cut, 'x');
}

TEST_F(CloudApiTest, AFilmIsAcceptedUpToItsLimit) {
    // 100 × 1024 × 1024 bytes. The limit itself is accepted and one byte more is not.
    constexpr std::size_t limit = 104'857'600;
    const auto downloadOf = [&](std::string body) {
        sandbox.clearFaults();
        // The type carries a parameter, which must not keep it from being recognised as MP4.
        sandbox.inject("*", answerWith(std::move(body), "video/mp4; codecs=avc1"));
        return cloud().download("job", file);
    };
    EXPECT_EQ(cloudFailureOf(downloadOf(filmOf(limit + 1))).message(), "결과 파일이 너무 큽니다.");
    EXPECT_EQ(cloudFailureOf(downloadOf("")).message(), "결과 파일이 비어 있습니다.");
    // A page or a cut film that calls itself a film is not kept.
    for (const std::string& notAFilm :
         {std::string("<!doctype html><title>Busy</title>"), filmOf(4096, 1), std::string(4096, 'x')})
        EXPECT_EQ(cloudFailureOf(downloadOf(notAFilm)).message(), noFilm);
    EXPECT_EQ(filesIn(folder), QStringList());
    await(downloadOf(filmOf(limit)));
    EXPECT_EQ(QFile(file).size(), qint64(limit));

    await(cloud().download(finishedFilm(), file));
    EXPECT_EQ(readFile(file).mid(4, 4), "ftyp");
}

TEST_F(CloudApiTest, APostWhoseAnswerIsLostArrivesExactlyOnce) {
    await(startFilm()); // Leaves a connection that a pooling client would reuse, and resend on.
    sandbox.inject("/v1/things", Fault::dropAnswer());
    EXPECT_EQ(cloudFailureOf(startFilm()).code, "network");
    // One POST for the first film and one for the lost answer; a resend would make three.
    EXPECT_EQ(sandbox.requests("POST").size(), 2u);
    // The service did charge for the film whose answer was dropped, which is why sending it again
    // would cost the member twice.
    EXPECT_EQ(sandbox.charges().size(), 2u);
}

TEST_F(CloudApiTest, NothingIsSentWithoutATokenOrForAnExcludedTrainingOrAnUnusableId) {
    // The excluded training is recognised at the top level, inside the survey, and by task, kind
    // or the type of the source.
    for (const char* body : {R"({"field":"vocal"})", R"({"survey":{"field":"trot"}})", R"({"task":"polish"})",
                             R"({"kind":"coach"})", R"({"task":"analyze","source":{"mime":"audio/wav"}})"})
        EXPECT_EQ(cloudFailureOf(cloud().call("POST", "/v1/jobs", Json::parse(body))).code,
                  "training_unavailable");
    // As a path segment ".." would lead to the parent address, so neither the call nor the
    // download may send it.
    EXPECT_EQ(cloudFailureOf(cloud().call("DELETE", "/v1/jobs/" + pathSegment(".."))).message(), unverified);
    EXPECT_THROW(await(cloud().download("..", file)), TransportError);

    // This token never comes. After 20 seconds of test time the call fails by itself, with a code
    // different from that of a slow server.
    const Completer<QString> never;
    cloud().tokenProvider = [&] { return never.task(); };
    auto waiting = startFilm();
    clock().advance(20s);
    EXPECT_EQ(cloudFailureOf(std::move(waiting)).code, "authentication_token");
    cloud().tokenProvider = nullptr;
    EXPECT_EQ(cloudFailureOf(startFilm()).message(), "로그인 상태를 확인해 주세요.");
    // Looks back over the whole test: none of the calls above got as far as the service.
    EXPECT_TRUE(sandbox.requests().empty());
}

TEST_F(CloudApiTest, OnlyAPlainHttpsOriginIsUsable) {
    const auto on = [&](const char* base) {
        return std::make_shared<CloudApi>(base, cloud().http(), machine.clock);
    };
    // A base may not be empty, lack a host, use plain HTTP, or carry a user, path, query or
    // fragment. The client can still be built with one; it is the call that fails.
    for (const char* base : {"", "http://a.test", "https://", "https://u@a.test", "https://a.test/v1",
                             "https://a.test?x", "https://a.test#x"})
        EXPECT_EQ(failureOf<FormatError>(on(base)->call("GET", "/")),
                  "AI 서버 주소가 아직 설정되지 않았습니다.")
            << base;
    // A port and a closing slash are fine. The question mark belongs to the path and is escaped,
    // so it cannot start a query.
    EXPECT_EQ(on("https://a.test:8443/")->uri("/v1/a?b").toEncoded(), "https://a.test:8443/v1/a%3Fb");
}

// A body without a length whose first half is beyond the cap: the rest is never needed.
TEST_F(CloudApiTest, AnAnswerBeyondItsCapIsUnreadableAndNotReadOn) {
    // The JSON around the text, {"b64":""}, takes 10 characters, so the whole body is exactly
    // `size` bytes.
    const auto answerOf = [](qint64 size) { return Response::json({{"b64", std::string(size - 10, 'x')}}); };
    std::string path;
    // The routes hold a reference to this and read it when a request comes, so one set of routes
    // serves each size in turn.
    Response answer;
    for (const char* served : {"/v1/jobs", "/v1/beauty/briefs", "/v1/coach-engine/media/{id}"})
        sandbox.route("GET", served, [&](sandbox::World&, const sandbox::Request&) { return answer; });
    const auto serve = [&](std::string where, qint64 size) {
        path = std::move(where);
        answer = answerOf(size);
        sandbox.inject(path, Fault::unsized());
    };

    // Half of three caps is one and a half, so the cap is passed before the sandbox holds the rest
    // back.
    serve("/v1/jobs", 3 * wire::largestAnswer);
    const CloudFailure failure = cloudFailureOf(cloud().call("GET", "/v1/jobs"));
    EXPECT_EQ(failure.code, "invalid_response");
    EXPECT_EQ(failure.message(), unreadable);
    // It ended while the rest of the body was held back, so it did not read on. Whether the service got to
    // hold it depends on how much it wrote before the client stopped, which the machine's load decides.
    sandbox.release();

    // BeautyApi reports the same excess through its own exception, with the same text.
    const auto beauty = std::make_shared<BeautyApi>(services->find<CloudApi>());
    serve("/v1/beauty/briefs", 3 * wire::largestAnswer);
    EXPECT_EQ(failureOf<UnreadableAnswer>(beauty->request("briefs")), unreadable);
    sandbox.release();

    // The coach engine's pictures come in Base64 inside JSON.
    serve("/v1/coach-engine/media/m1", 3 * wire::largestAnswer);
    auto picture = cloud().call("GET", "/v1/coach-engine/media/m1");
    // The first half is out and the rest is held, so it has to be released before the picture can
    // be awaited.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    sandbox.release();
    EXPECT_EQ(textAt(await(std::move(picture)), "b64").size(), 3 * wire::largestAnswer - 10);
    // Exactly the cap is still read in full.
    serve("/v1/jobs", wire::largestAnswer);
    auto whole = cloud().call("GET", "/v1/jobs");
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    sandbox.release();
    EXPECT_NO_THROW(await(std::move(whole)));
}

TEST_F(CloudApiTest, OutsideKoreanAnUntranslatedErrorGivesWayToTheStatus) {
    await(services->get<AppLanguage>().choose("en"));

    // This text has no translation, so a general sentence with the status replaces it instead of
    // showing Korean. The one below is known and is translated.
    sandbox.inject("*", Fault::status(500, "처음 보는 오류"));
    EXPECT_EQ(cloudFailureOf(startFilm()).message(), "The server could not complete the request. (500)");
    sandbox.inject("*", Fault::status(410, "보관 기간이 끝났습니다."));
    EXPECT_EQ(cloudFailureOf(startFilm()).message(), "The retention period has ended.");
}

TEST_F(CloudApiTest, OutsideKoreanALostConnectionIsToldInTheMembersLanguage) {
    await(services->get<AppLanguage>().choose("en"));

    // The same failure gives the `offline` text in Korean.
    sandbox.inject("*", Fault::reset());
    EXPECT_EQ(cloudFailureOf(startFilm()).message(),
              "Could not reach the server. Check your internet connection, then check the job’s status.");
}

TEST_F(CloudApiTest, TheTasteTraceHidesIdsAndWhatItDoesNotExpect) {
    const QString id = CloudApi::requestId();
    const CloudFailure missing = cloudFailureOf(cloud().call("GET", "/v1/taste/jobs/request/" + id));
    // One failure has two readings: for a lookup by request the request is missing, for
    // capabilities the route itself is.
    EXPECT_EQ(tasteIssue(missing, "request"), TasteIssue::RequestMissing);
    EXPECT_EQ(tasteIssue(missing, "capabilities"), TasteIssue::RouteMissing);
    // Holds a field that the trace does not expect and, inside an expected list, a value that it
    // does not know. Both must be left out of the log.
    sandbox.inject("*",
                   answerWith(R"({"enabled":true,"model":"secret","missing":["secret","RESULT_STORAGE"]})"));
    await(cloud().call("GET", "/v1/taste/capabilities"));

    const std::string log = loggedLines().filter("TASTE_HTTP ").join('\n').toStdString();
    EXPECT_THAT(log, testing::HasSubstr(R"("endpoint":"/v1/taste/jobs/request/[redacted]")"));
    EXPECT_THAT(
        log, testing::HasSubstr(R"("http":200,"response":{"enabled":true,"missing":["RESULT_STORAGE"]}})"));
    // Searches all the trace lines, so the id may not slip through in another field either.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(id.toStdString())));
}

} // namespace
} // namespace sv::test
