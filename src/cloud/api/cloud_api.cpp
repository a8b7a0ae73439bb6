/*
 * Sends JSON requests to the cloud service and fetches finished films from it. A JSON call gets a
 * token, sends the request, reads the answer and turns whatever fails on that way into a
 * `CloudFailure`; the result hook then sees the answer before the caller does. The film download
 * shares the address check and the token source, but lets failures of the token and the connection
 * through unmapped.
 */
#include "cloud/api/cloud_api.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "cloud/api/taste_trace.h"
#include "cloud/api/wire.h"
#include "cloud/training.h"
#include "core/language/tr.h"

#include <QScopeGuard>

namespace sv {
namespace {

constexpr qint64 largestFilm = 100 * 1024 * 1024;

CloudFailure tokenFailure() {
    return CloudFailure(tr("로그인 상태를 확인해 주세요."), "authentication_token");
}

// The service's own text is shown when `tr` has a translation for it or the app runs in Korean.
// Otherwise an unknown text with status 500 becomes the translated general sentence followed by
// "(500)", with the code "http_error".
CloudFailure refusal(int status, const Json& answer) {
    const QString general = translatable("서버 요청을 완료하지 못했습니다.");
    const QString said = wire::errorText(answer, general);
    QString message = tr(said);
    if (message == said && languageCode() != "ko")
        message = QString("%1 (%2)").arg(tr(general)).arg(status);
    const char* code = status == 401                    ? "authentication"
                       : status == 404 || status == 503 ? "service_unavailable"
                                                        : "http_error";
    CloudFailure failure(message, code, status);
    failure.serviceError = wire::errorText(answer, {});
    return failure;
}

/// Call while handling an exception.
CloudFailure asCloudFailure() {
    // Rethrows the exception in hand to sort it by type. With none in hand, a bare `throw` would
    // end the program.
    try {
        throw;
    } catch (const CloudFailure& failure) {
        return failure;
    } catch (const TimeoutError&) {
        // Told in the member's language at once, as the service's own errors are.
        return CloudFailure(
            tr("서버 응답 대기 시간이 지났습니다. 새 생성을 누르지 말고 작업 상태를 조회해 주세요."),
            "timeout");
    } catch (const NetworkError&) {
        return CloudFailure(
            tr("서버와 통신하지 못했습니다. 인터넷 연결을 확인한 뒤 작업 상태를 조회해 주세요."), "network");
    } catch (...) {
        return CloudFailure(
            tr("서버 응답을 확인하지 못했습니다. 작업 목록에서 확인한 뒤 같은 요청을 다시 확인해 주세요."));
    }
}

} // namespace

CloudApi::CloudApi(QString baseUrl, std::shared_ptr<HttpClient> http, std::shared_ptr<Clock> clock)
    : baseUrl_(std::move(baseUrl)), http_(std::move(http)), clock_(std::move(clock)) {}

bool CloudApi::configured() const {
    return isHttpsOrigin(baseUrl_);
}

QUrl CloudApi::uri(const QString& path) const {
    if (!configured())
        throw FormatError(translatable("AI 서버 주소가 아직 설정되지 않았습니다."));
    return withPath(QUrl(baseUrl_), path);
}

Task<QString> CloudApi::authorizationToken() {
    if (!tokenProvider)
        throw CloudFailure(translatable("회원 로그인 연결이 필요합니다."));
    const auto self = keepAlive();
    co_return co_await clock_->withTimeout(20s, tokenProvider());
}

// Sixteen random bytes give 32 lower-case hex digits, the form that `isServiceId` accepts.
QString CloudApi::requestId() {
    return QString::fromLatin1(secureRandomBytes(16).toHex());
}

Task<Json> CloudApi::call(QString method, QString path, std::optional<Json> body) {
    const auto self = keepAlive();
    // Read before the first wait, so that `emitAnswer` can tell whether the account has changed
    // during the request.
    const QString account = resultEvents_.account();
    if (method == "POST" && body && excludedTrainingRequest(*body))
        throw CloudFailure(trainingUnavailableMessage(), "training_unavailable");
    // `uri` is evaluated here for every path, also those that the trace skips. With an unusable
    // base address its `FormatError` therefore leaves from outside the `try` and is not turned
    // into a `CloudFailure`.
    tasteHttpTrace(method, path, uri("/"), "start");

    Json answer;
    try {
        answer = co_await exchange(method, path, std::move(body));
    } catch (...) {
        throw asCloudFailure();
    }
    co_await resultEvents_.emitAnswer(account, path, answer);
    co_return answer;
}

Task<QString> CloudApi::tokenFor(QString method, QString path) {
    QString token;
    try {
        token = co_await authorizationToken();
    } catch (const NetworkError&) {
        throw; // Being offline is not a matter of signing in.
    } catch (...) {
        tasteHttpTrace(method, path, uri("/"), "token_failure");
        // Also replaces the failure of a missing provider, which has no code, so that `call`
        // reports "authentication_token" for it.
        throw tokenFailure();
    }
    if (token.isEmpty())
        throw tokenFailure();
    co_return token;
}

Task<Json> CloudApi::exchange(QString method, QString path, std::optional<Json> body) {
    HttpRequest request{
        .method = method.toLatin1(),
        .url = uri(path),
        .limits = {.answer = method == "GET" ? 25s : 90s, .body = 30s, .bytes = wire::answerCapFor(path)}};
    wire::authorize(request, co_await tokenFor(method, path));
    // The lambda refers to `body` in this coroutine's frame, so the work has to be awaited here
    // and not left running.
    if (body)
        wire::setBody(request, wire::jsonType, co_await inBackground([&] { return encodeJson(*body); }));

    HttpResponse response;
    try {
        response = co_await http_->send(std::move(request));
    } catch (const TooLargeError&) {
        // Caught here to give it the code "invalid_response"; `asCloudFailure` would report it
        // without a code.
        throw CloudFailure(translatable("서버 응답을 읽지 못했습니다."), "invalid_response");
    }
    std::optional<Json> answer = co_await inBackground([&] { return wire::objectIn(response.body); });
    tasteHttpTrace(
        method, path, uri("/"), "response",
        {.authenticated = true, .status = response.status, .response = answer ? &*answer : nullptr});
    // The status is judged before the body, so a 502 with an HTML page is still a refusal with
    // status 502. A 2xx answer without a JSON object fails just below.
    if (response.status < 200 || response.status > 299)
        throw refusal(response.status, answer.value_or(Json()));
    if (!answer)
        throw CloudFailure(translatable("서버 응답을 읽지 못했습니다."), "invalid_response");
    co_return std::move(*answer);
}

Task<> CloudApi::download(QString jobId, QString file) {
    const auto self = keepAlive();
    // Set before anything can fail, so even a missing token removes a file that already stood at
    // this path.
    auto discard = qScopeGuard([&] { removeFile(file); });
    HttpRequest request{.url = uri("/v1/jobs/" + pathSegment(jobId) + "/output"),
                        .limits = {.answer = 40s, .silence = 45s, .bytes = largestFilm}};
    const auto noFilm = [] { return CloudFailure(translatable("아직 다운로드할 영상이 없습니다.")); };
    // Refuses by the head alone. `cut` stays false here, so the loop below does not try again.
    request.onHead = [noFilm](const HttpHead& head) {
        if (head.status != 200 || head.mime() != "video/mp4")
            throw noFilm();
    };
    wire::authorize(request, co_await authorizationToken());
    // A busy proxy's page can come typed as a film, and an answer can be cut short: only whole boxes with a
    // movie and its media are kept. Bytes that are not are fetched once more before the caller hears of it.
    auto cut = std::make_shared<std::atomic_bool>(false);
    const auto verify = [noFilm, cut](const QString& partial, qint64 size) {
        if (size == 0)
            throw CloudFailure(translatable("결과 파일이 비어 있습니다."));
        if (!isWholeMedia(partial, "video")) {
            *cut = true;
            throw noFilm();
        }
    };
    // `request` is not moved from, as a second attempt needs it. Broken bytes on attempt 1 set
    // `cut`, which is read and reset, and the loop goes on; on attempt 2 the same failure is
    // thrown. An empty file leaves `cut` false and fails at once.
    for (int attempt = 1;; ++attempt) {
        try {
            co_await http_->download(request, file, verify);
            break;
        } catch (const TooLargeError&) {
            throw CloudFailure(translatable("결과 파일이 너무 큽니다."));
        } catch (const CloudFailure&) {
            if (!cut->exchange(false) || attempt == 2)
                throw;
        }
    }
    discard.dismiss();
}

} // namespace sv
