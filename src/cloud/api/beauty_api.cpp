/*
 * Sends the beauty requests over the shared cloud connection and turns the answers into JSON,
 * asset ids or files on disk. JSON calls go through `get` or `post`, which build an authorized
 * request with `prepare` and pass it to `sendForJson`; file downloads go through `fetch`, which
 * checks the status at the head and the media afterwards. A result is first looked for through the
 * account's hooks and downloaded only when they have none. Requests carry the stop token of
 * `closing_`, so stopping it reaches them all.
 */
#include "cloud/api/beauty_api.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/whole_media.h"
#include "cloud/api/ids.h"
#include "cloud/api/upload_rejection.h"
#include "cloud/api/wire.h"
#include "cloud/training.h"
#include "core/language/tr.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace sv {
namespace {

constexpr qint64 largestVoiceVideo = 40 * 1024 * 1024;
constexpr Duration usualAnswerLimit = 85s;

// Callers that also handle refusals parse the body before they look at the status, so an error
// page that is not a JSON object ends as `UnreadableAnswer` with its status, not as a refusal with
// a message.
Json objectOf(const HttpResponse& response) {
    std::optional<Json> object = wire::objectIn(response.body);
    if (!object)
        throw UnreadableAnswer(translatable("서버 응답을 읽지 못했습니다."), response.status);
    return std::move(*object);
}

QString assetIdIn(const Json& answer) {
    const std::optional<QString> id = optionalText(valueAt(answer, "id"));
    if (!id)
        throw UnreadableAnswer(translatable("서버 응답을 읽지 못했습니다."));
    return *id;
}

QString uploadedId(const HttpResponse& response, const QString& generalRefusal) {
    const Json answer = objectOf(response);
    if (response.status >= 400)
        throw HttpError(wire::errorText(answer, generalRefusal), response.status);
    return assetIdIn(answer);
}

/// Nothing for a file of more than `limit` bytes, which is not read.
Task<std::optional<QByteArray>> readUpTo(QString file, qint64 limit) {
    // The lambda captures by value because this function returns the task before the work is done.
    // A missing file has size 0 in `QFileInfo`, so it passes the size check and is left to
    // `readFile`.
    return inBackground([=]() -> std::optional<QByteArray> {
        if (QFileInfo(file).size() > limit)
            return std::nullopt;
        return readFile(file, limit);
    });
}

// The extension is compared in lower case, so "take.WAV" is "audio/wav". Anything unknown, or a
// name without a dot, counts as "audio/mp4".
QByteArray audioTypeOf(const QString& file) {
    const QString extension = file.section('.', -1).toLower();
    return extension == "wav" ? "audio/wav" : extension == "mp3" ? "audio/mpeg" : "audio/mp4";
}

// The whole text has to match. `anchoredPattern` also groups the pattern, so that each alternative
// of an "a|b" is anchored at both ends.
bool matches(const QString& text, const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

QString tasteRequestPath(const QString& requestId) {
    if (!isServiceId(requestId))
        throw ArgumentError("Invalid existing request");
    return "/v1/taste/jobs/request/" + requestId;
}

// A busy proxy's page can come with a 200 and any type, and an answer can be cut short: only a whole
// picture or film is kept.
HttpClient::Verify keepOnlyMedia(QString kind) {
    // The status given is 200 because `fetch` has refused every other one at the head.
    return [kind](const QString& file, qint64 /*size*/) {
        if (!isWholeMedia(file, kind))
            throw UnreadableAnswer(translatable("결과를 불러오지 못했습니다."), 200);
    };
}

} // namespace

// `cloud` must not be null, as it is read here. It is copied into each argument and not moved,
// since their order of evaluation is not fixed; the copy bound into the token provider keeps the
// cloud object alive with it.
BeautyApi::BeautyApi(std::shared_ptr<CloudApi> cloud)
    : BeautyApi(cloud, cloud->uri("/"), std::bind_front(&CloudApi::authorizationToken, cloud)) {}

BeautyApi::BeautyApi(std::shared_ptr<CloudApi> cloud, QUrl base, TokenProvider tokenProvider)
    : cloud_(std::move(cloud)), base_(std::move(base)), tokenProvider_(std::move(tokenProvider)) {
    // Checks the member, since the parameter `base` has been moved from by now.
    if (base_.scheme() != "https" || !base_.userInfo().isEmpty())
        throw ArgumentError("HTTPS server URL required");
}

// The token is asked for anew on each request, so none is kept here. The one limit given serves
// both for the whole answer and for silence on the line.
Task<HttpRequest> BeautyApi::prepare(QString path, Duration answerLimit) {
    HttpRequest request{.url = withPath(base_, path),
                        .limits = {.connect = std::nullopt, .answer = answerLimit, .silence = answerLimit},
                        .stop = closing_.get_token()};
    wire::authorize(request, co_await tokenProvider_());
    co_return request;
}

Task<HttpResponse> BeautyApi::get(QString path, Duration answerLimit) {
    co_return co_await sendForJson(co_await prepare(path, answerLimit));
}

Task<HttpResponse> BeautyApi::post(QString path, QByteArray contentType, QByteArray body,
                                   Duration answerLimit) {
    HttpRequest request = co_await prepare(path, answerLimit);
    request.method = "POST";
    wire::setBody(request, contentType, body);
    co_return co_await sendForJson(std::move(request));
}

// The size cap depends on the path, so it is set here, once the address is known. The send is
// awaited inside the try: returning its task unawaited would let `TooLargeError` pass the handler.
Task<HttpResponse> BeautyApi::sendForJson(HttpRequest request) {
    request.limits.bytes = wire::answerCapFor(request.url.path());
    try {
        co_return co_await cloud_->http()->send(std::move(request));
    } catch (const TooLargeError&) {
        throw UnreadableAnswer(translatable("서버 응답을 읽지 못했습니다."));
    }
}

Task<> BeautyApi::fetch(QString path, Duration answerLimit, QString destination, void (*refuse)(int status),
                        HttpClient::Verify verify) {
    const auto self = keepAlive();
    HttpRequest request = co_await prepare(path, answerLimit);
    // `refuse` is expected to throw, as those of both callers do, which ends the download on any
    // status but 200. It is a plain function pointer, so only lambdas without captures fit.
    request.onHead = [refuse](const HttpHead& head) {
        if (head.status != 200)
            refuse(head.status);
    };
    co_await cloud_->http()->download(std::move(request), destination, std::move(verify));
}

Task<Json> BeautyApi::request(QString path, std::optional<Json> body) {
    const auto self = keepAlive();
    // Read before the first wait, so that the answer is reported under the account that asked even
    // if another one is in use when it arrives.
    const QString account = cloud_->resultEvents().account();
    // Looks at the body and at its "preferences", and refuses with a 403 of its own before
    // anything is sent.
    if (body && (excludedTrainingRequest(*body) || excludedTrainingRequest(objectAt(*body, "preferences"))))
        throw BeautyApiException(trainingUnavailableMessage(), 403);

    // From here on the path is the full one, and `emitAnswer` gets it in that form: "jobs" becomes
    // "/v1/beauty/jobs".
    path.prepend("/v1/beauty/");
    auto sent =
        body ? post(path, wire::jsonType, encodeJson(*body), usualAnswerLimit) : get(path, usualAnswerLimit);
    const HttpResponse response = co_await sent;
    Json answer = objectOf(response);
    if (response.status >= 400)
        throw BeautyApiException(wire::errorText(answer, translatable("제작 요청 실패")), response.status);
    // Only answers below 400 are reported, and the caller gets its answer after the report has
    // finished.
    co_await cloud_->resultEvents().emitAnswer(account, path, answer);
    co_return answer;
}

Task<QString> BeautyApi::upload(QString file, QString mime) {
    const auto self = keepAlive();
    std::optional<QByteArray> photo;
    // Another type leaves `photo` empty without reading the file, so it ends in the same input
    // error as a photo that is too large.
    if (mime == "image/jpeg" || mime == "image/png" || mime == "image/webp")
        photo = co_await readUpTo(file, largestPhoto);
    if (!photo)
        throw InputError(translatable("12MB 이하 사진을 선택해 주세요."));

    const HttpResponse response =
        co_await post("/v1/beauty/assets", mime.toLatin1(), *photo, usualAnswerLimit);
    const Json answer = objectOf(response);
    if (response.status >= 400)
        throw BeautyApiException("Photo upload rejected", response.status,
                                 uploadRejectionCode(wire::errorText(answer, {})));
    co_return assetIdIn(answer);
}

Task<QString> BeautyApi::uploadReference(QByteArray bytes) {
    const auto self = keepAlive();
    if (bytes.isEmpty() || bytes.size() > largestPhoto)
        throw InputError(translatable("Look Book 영상은 12MB 이하로 준비해 주세요."));
    const HttpResponse response = co_await post("/v1/beauty/reference-assets", "video/mp4", bytes, 120s);
    co_return uploadedId(response, translatable("Look Book 연결 실패"));
}

Task<QString> BeautyApi::uploadVoice(QString file, bool video) {
    const auto self = keepAlive();
    const std::optional<QByteArray> voice = co_await readUpTo(file, video ? largestVoiceVideo : largestPhoto);
    if (!voice)
        throw InputError(translatable("음성 파일이 너무 큽니다."));
    // Only video has a path of its own; a sound file goes to the same path as photos and under the
    // photo size limit, while video may take 40 MiB.
    const HttpResponse response =
        co_await post(video ? "/v1/beauty/voice-assets" : "/v1/beauty/assets",
                      video ? "video/mp4" : audioTypeOf(file), *voice, usualAnswerLimit);
    co_return uploadedId(response, translatable("음성 업로드 실패"));
}

Task<> BeautyApi::download(QString assetId, QString destination, QString kind) {
    const auto self = keepAlive();
    usableResultId(assetId);
    // A copy found through the hooks is written to the destination and no request is sent. The
    // lambda refers to locals of this coroutine, which waits for it in the same statement.
    if (const std::optional<QString> file = co_await sharedFile(assetId, kind)) {
        co_await inBackground([&] { copyFileAtomically(*file, destination); });
        co_return;
    }
    co_await downloadAlone(assetId, destination, kind);
}

Task<std::optional<QString>> BeautyApi::sharedFile(QString assetId, QString kind) {
    const GeneratedResultEvents& events = cloud_->resultEvents();
    const QString account = events.account();
    // Each hook is held while it is asked, since a change of account replaces it.
    if (const std::shared_ptr<const GeneratedResultEvents::KeptFile> kept = events.keptFile) {
        std::optional<QString> file;
        try {
            file = co_await (*kept)(account, assetId, kind);
        } catch (const Cancelled&) {
            // A cancellation goes on to the caller; any other failure of this hook only moves the
            // search to the next source.
            throw;
        } catch (const std::exception&) {
            // The vault could not keep it: the account's own download of the asset is asked.
        }
        if (closing_.stop_requested())
            throw Cancelled();
        if (file)
            co_return file;
    }
    // The last hook asked: its failure is not caught and reaches the caller, and its empty result
    // makes `download` fetch the asset itself.
    if (const std::shared_ptr<const GeneratedResultEvents::KeptFile> shared = events.assetFile) {
        std::optional<QString> file = co_await (*shared)(account, assetId, kind);
        if (closing_.stop_requested())
            throw Cancelled();
        co_return file;
    }
    co_return std::nullopt;
}

Task<> BeautyApi::downloadAlone(QString assetId, QString destination, QString kind) {
    usableResultId(assetId);
    // An answer cut short is fetched once more before the caller hears of it.
    for (int attempt = 1;; ++attempt) {
        try {
            co_await fetch(
                "/v1/beauty/assets/" + assetId, usualAnswerLimit, destination,
                [](int status) { throw HttpError(translatable("결과를 불러오지 못했습니다."), status); },
                keepOnlyMedia(kind));
            co_return;
        } catch (const UnreadableAnswer&) {
            // Two attempts at most, and only for an unreadable answer. A refusal by status is an
            // `HttpError` and leaves the loop on the first attempt.
            if (attempt == 2)
                throw;
        }
    }
}

Task<> BeautyApi::ensure(QString assetId, QString destination, QString kind) {
    const auto self = keepAlive();
    if (!co_await inBackground([&] { return keepIfWhole(destination, kind); }))
        co_await download(assetId, destination, kind);
}

Task<> BeautyApi::downloadFilmMedia(QString name, QString destination) {
    // The name becomes part of the path, so only listed names pass: "templates/blush/preview"
    // does, "templates/blush" does not.
    if (!matches(name, "templates/(compact|blush|brow|liner|lipstick|mirror)/(preview|thumbnail)|"
                       "images/(background|foreground)"))
        throw ArgumentError("Invalid film media");
    co_await fetch(
        "/v1/beauty/makeup-film/" + name, 45s, destination,
        [](int status) { throw BeautyApiException("Preview unavailable", status); }, keepOnlyMedia({}));
}

Task<Json> BeautyApi::tasteResultManifest(QString requestId) {
    const auto self = keepAlive();
    const HttpResponse response = co_await get(tasteRequestPath(requestId) + "/result-manifest", 30s);
    if (response.status == 200)
        co_return objectOf(response);
    const QString code = textAt(parseJson(response.body).value_or(Json()), "code");
    // The code is passed on only in the expected form, "TASTE_" and 1 to 60 capitals or
    // underscores: "TASTE_NOT_FOUND" is kept, "TASTE_404" gives an empty one. A body that cannot
    // be parsed ends the same way.
    throw BeautyApiException("Existing result recovery unavailable", response.status,
                             matches(code, "TASTE_[A-Z_]{1,60}") ? code : QString());
}

Task<Json> BeautyApi::restoreTasteResult(QString requestId, QString file) {
    const auto self = keepAlive();
    const Json manifest = co_await tasteResultManifest(requestId);
    const std::optional<QByteArray> image = co_await readUpTo(file, largestPhoto);
    // The manifest has to allow the recovery and the file has to be read and not empty before
    // anything is posted. `readUpTo` gives nothing for a file above the photo limit, so that case
    // stops here too.
    if (numberAt(manifest, "cacheRecoveryVersion") != 1 || textAt(manifest, "mime") != "image/jpeg" ||
        !image || image->isEmpty())
        throw StateError("Result recovery not verified");

    const HttpResponse response = co_await post(tasteRequestPath(requestId) + "/restore-result", "image/jpeg",
                                                *image, usualAnswerLimit);
    // Only 201 counts as restored; even a 200 is treated as a failure.
    if (response.status != 201)
        throw BeautyApiException("Existing result input recovery unavailable", response.status);
    co_return objectOf(response);
}

} // namespace sv
