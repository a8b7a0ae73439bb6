/*
 * Drives CloudApi, BeautyApi and the HTTP layer into failures against the sandbox and checks which
 * FailureCase classifyFailure makes of the exception that comes out. Each row of the first table
 * pairs an optional injected fault with a request; the loop resets faults and sign-in, sends the
 * request, and compares names. The second table skips the network and hands classifyFailure
 * ready-made exceptions, for failures that a fake server can't produce. Both tables compare
 * through nameOf, so a mismatch prints a word rather than a number.
 */
#include "base/files.h"
#include "cloud/api/beauty_api.h"
#include "cloud/jobs/failure_case.h"
#include "sandbox/media/picture.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

using sandbox::Response;
using enum FailureCase;

// The enumerator's integer value is the index, so the array has to keep the order in which
// FailureCase declares its values: the value 2 gives "Refused". An enumerator added there needs a
// name here, or the read runs past the end of the array.
const char* nameOf(FailureCase reading) {
    constexpr const char* names[] = {"MayHaveArrived", "Unknown", "Refused", "Trouble"};
    return names[int(reading)];
}

// Defaults to HTML because most rows that use it imitate an error page or a body that is not JSON;
// a row about a JSON body has to name its type. The type comes last here but second in the
// response.
Fault answerWith(int status, std::string body, std::string type = "text/html") {
    return Fault::answer({status, std::move(type), std::move(body)});
}

struct FailureCaseTest : SandboxTest {
    /// How the failure of `task` reads; "none" when it succeeds.
    template <typename T>
    std::string readingOf(Task<T> task) {
        // The catch takes everything, not only std::exception, because classifyFailure is meant to
        // read any thrown value. "none" is no name that nameOf gives, so a request that
        // unexpectedly succeeds fails its row instead of matching by chance.
        try {
            await(std::move(task));
        } catch (...) {
            return nameOf(classifyFailure(std::current_exception()));
        }
        return "none";
    }

    // The initialiser of `photo` calls this, which works because the base fixture's members are
    // built before those of this struct.
    QString fileOf(const QString& name, const QByteArray& bytes) {
        writeFileAtomically(machine.path(name), bytes);
        return machine.path(name);
    }

    Task<Json> call(QString method = "GET") { return cloud().call(method, "/v1/identity-makeovers/jobs"); }
    Task<> uploadPhoto() { co_await beauty->upload(photo, "image/jpeg"); }
    Task<> uploadVoice() { co_await beauty->uploadVoice(fileOf("voice.wav", "RIFF"), false); }
    /// Faults for it strike only its GET.
    Task<> fetchAsset() {
        // The inner upload runs first and must succeed, since its result is the id to download.
        // Rows that use this therefore limit their fault with only("GET"); an unlimited one would
        // strike the upload and test the wrong request.
        co_await beauty->download(co_await beauty->upload(photo, "image/jpeg"), machine.path("asset"));
    }

    std::shared_ptr<BeautyApi> beauty = std::make_shared<BeautyApi>(services->find<CloudApi>());
    const QString photo =
        fileOf("photo.jpg", QByteArray::fromStdString(sandbox::samplePicture({32, 32}, "jpeg")));
};

// Every way in which the two clients and the HTTP layer beneath them fail, as they throw it.
TEST_F(FailureCaseTest, EveryFailureOfTheClientsReadsAsOneCase) {
    // An empty `fault` means that the request has to fail without any help from the sandbox, for
    // instance through a guard or a malformed argument.
    struct Case {
        const char* failure;
        std::optional<Fault> fault;
        // A function rather than a finished task, so that the request is made only in its own
        // row's turn, after the fault is in place and the account is signed in.
        std::function<Task<>()> send;
        FailureCase expected;
    };
    // Awaits and drops the Json, because `send` must return Task<>. A coroutine lambda reads its
    // captures from the closure object, not from its own frame, so the closure has to outlive the
    // task; the copies held in `cases` live until the test ends.
    const auto get = [this]() -> Task<> { co_await call(); };
    const auto beautyRequest = [this]() -> Task<> { co_await beauty->request("briefs"); };
    const auto upload = [this] { return uploadPhoto(); };
    // A status alone does not settle the case. 404 reads as Unknown from `call` and from a beauty
    // request, but as MayHaveArrived from the job output, whose failure carries no code. Likewise
    // a 200 whose body can't be read is MayHaveArrived, since the service may have acted on the
    // request.
    const std::vector<Case> cases = {
        {"call: connection reset", Fault::reset(), get, MayHaveArrived},
        {"call: answer dropped", Fault::dropAnswer(), get, MayHaveArrived},
        {"call: body cut short", Fault::cutBody(), get, MayHaveArrived},
        {"call: 200 that is not JSON", answerWith(200, "<html>"), get, MayHaveArrived},
        {"call: 200 that is not UTF-8", answerWith(200, "{\"a\":\"\xff\"}", "application/json"), get,
         MayHaveArrived},
        {"call: 404 (service_unavailable)", Fault::status(404), get, Unknown},
        {"call: 410", Fault::status(410), get, Unknown},
        {"call: 408", Fault::status(408), get, MayHaveArrived},
        {"call: 503 without JSON", answerWith(503, "busy"), get, Trouble},
        {"call: 500", Fault::status(500), get, Trouble},
        {"call: 429", Fault::status(429), get, Trouble},
        {"call: 401 (authentication)", Fault::status(401), get, Refused},
        {"call: 402", Fault::status(402), get, Refused},
        {"call: 409", Fault::status(409), get, Refused},
        {"call: 302", Fault::answer(Response::redirect("/elsewhere")), get, Refused},
        {"call: training guard", std::nullopt,
         [this]() -> Task<> {
             // No fault is injected: the "field" entry in the body is what has to bring the
             // refusal.
             co_await cloud().call("POST", "/v1/identity-makeovers/jobs", Json{{"field", "vocal"}});
         },
         Refused},
        {"call: nobody signed in (authentication_token)", std::nullopt,
         [this]() -> Task<> {
             // Signing out here does not leak into later rows, because the loop signs the member
             // in again before each one.
             signIn({});
             co_await call();
         },
         Refused},
        {"job output: 404 (no code)", Fault::status(404),
         [this] { return cloud().download("job", machine.path("film.mp4")); }, MayHaveArrived},
        {"beauty request: 404", Fault::status(404), beautyRequest, Unknown},
        {"beauty request: 422", Fault::status(422), beautyRequest, Refused},
        {"beauty request: 502 error page", answerWith(502, "<html>Bad gateway</html>"), beautyRequest,
         Trouble},
        {"beauty request: 404 error page", answerWith(404, "<html>Not found</html>"), beautyRequest, Unknown},
        {"beauty request: 200 that is not JSON", answerWith(200, "<html>"), beautyRequest, MayHaveArrived},
        {"beauty request: reset", Fault::reset(), beautyRequest, MayHaveArrived},
        {"beauty request: training guard", std::nullopt,
         [this]() -> Task<> { co_await beauty->request("briefs", Json{{"field", "vocal"}}); }, Refused},
        {"upload: 413", Fault::status(413), upload, Refused},
        {"upload: 503", Fault::status(503), upload, Trouble},
        {"upload: answer dropped", Fault::dropAnswer(), upload, MayHaveArrived},
        {"upload: 200 without an id", Fault::answer(Response::json(Json::object())), upload, MayHaveArrived},
        {"upload: photo too large, nothing sent", std::nullopt,
         [this]() -> Task<> { co_await beauty->upload(photo, "image/gif"); }, Refused},
        {"voice upload: 500, a plain HTTP error", Fault::status(500), [this] { return uploadVoice(); },
         Trouble},
        {"voice upload: 400, a plain HTTP error", Fault::status(400), [this] { return uploadVoice(); },
         Refused},
        {"asset download: 404, a plain HTTP error", Fault::status(404).only("GET"),
         [this] { return fetchAsset(); }, Unknown},
        {"asset download: 503", Fault::status(503).only("GET"), [this] { return fetchAsset(); }, Trouble},
        {"asset download: body cut short", Fault::cutBody().only("GET"), [this] { return fetchAsset(); },
         MayHaveArrived},
        {"asset download: invalid id", std::nullopt,
         [this] { return beauty->download("../x", machine.path("asset")); }, Refused},
        {"taste recovery: unverified", Fault::answer(Response::json({{"cacheRecoveryVersion", 2}})),
         [this]() -> Task<> { co_await beauty->restoreTasteResult(QString(32, 'b'), photo); }, Refused},
        {"http download: 404", Fault::status(404),
         [this] { return http().download({.url = cloud().uri("/v1/beauty/assets/x")}, machine.path("x")); },
         Unknown},
        {"http: an address that is not https", std::nullopt,
         [this]() -> Task<> { co_await http().send({.url = QUrl("http://example.com/")}); }, MayHaveArrived},
    };
    for (const Case& row : cases) {
        // A fault that an earlier row left unused would otherwise strike this one, and rows
        // without a fault depend on there being none.
        sandbox.clearFaults();
        signIn(QString::fromStdString(sandbox.seededMember().uid));
        // The "*" pattern matches any path, so a row need not know which address its client calls.
        if (row.fault)
            sandbox.inject("*", *row.fault);
        EXPECT_EQ(readingOf(row.send()), nameOf(row.expected)) << row.failure;
    }
}

// Covers what depends only on the exception's type, code and status. For example,
// "service_unavailable" is Trouble without a status but Unknown with 404, and an HttpError without
// a status is MayHaveArrived.
TEST(FailureCase, WhatTheWireCannotShowReadsByTypeAndCode) {
    struct Case {
        const char* failure;
        std::exception_ptr thrown;
        FailureCase expected;
    };
    // Taking the failure by value as `auto` keeps its concrete type in the exception_ptr; a
    // base-class parameter would slice it and lose what classifyFailure tells apart. It also lets
    // the last row throw a plain int.
    const auto of = [](auto failure) { return std::make_exception_ptr(failure); };
    const std::vector<Case> cases = {
        {"time-out", of(TimeoutError()), MayHaveArrived},
        {"network", of(NetworkError("down")), MayHaveArrived},
        {"answer too large", of(TooLargeError()), MayHaveArrived},
        {"cancelled wait", of(Cancelled()), MayHaveArrived},
        {"transport", of(TransportError("tls")), MayHaveArrived},
        {"cloud timeout", of(CloudFailure("x", "timeout")), MayHaveArrived},
        {"cloud network", of(CloudFailure("x", "network")), MayHaveArrived},
        {"cloud invalid_response", of(CloudFailure("x", "invalid_response")), MayHaveArrived},
        {"cloud without a code", of(CloudFailure("x")), MayHaveArrived},
        {"cloud service_unavailable without status", of(CloudFailure("x", "service_unavailable")), Trouble},
        {"cloud service_unavailable 404", of(CloudFailure("x", "service_unavailable", 404)), Unknown},
        {"cloud http_error 500", of(CloudFailure("x", "http_error", 500)), Trouble},
        {"cloud authentication_token", of(CloudFailure("x", "authentication_token")), Refused},
        {"cloud training_unavailable", of(CloudFailure("x", "training_unavailable")), Refused},
        {"cloud code of a feature", of(CloudFailure("x", "photo_missing")), Refused},
        {"beauty 403 guard", of(BeautyApiException("x", 403)), Refused},
        {"beauty 410", of(BeautyApiException("x", 410)), Unknown},
        {"plain HTTP error without status", of(HttpError("x")), MayHaveArrived},
        {"unreadable 200", of(UnreadableAnswer("x", 200)), MayHaveArrived},
        {"format of local input", of(FormatError("x")), Refused},
        {"argument", of(ArgumentError("x")), Refused},
        {"state", of(StateError("x")), Refused},
        {"file", of(FileError("x")), Refused},
        {"something else", of(std::logic_error("x")), MayHaveArrived},
        {"not an exception", of(42), MayHaveArrived},
    };
    for (const Case& row : cases)
        EXPECT_EQ(nameOf(classifyFailure(row.thrown)), nameOf(row.expected)) << row.failure;
}

} // namespace
} // namespace sv::test
