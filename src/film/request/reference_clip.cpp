/*
 * Gathers the bytes of a reference clip and turns the service's preview answer into a checked
 * route. referenceBytes picks the source by the form of the string, and the web path checks the
 * address again at each hop. ReferenceRoute::from is the gate for the answer: it throws before a
 * route exists, so consent and confirmation only format fields that passed it. The refusals
 * written here are CloudFailure with text meant for the member.
 */
#include "film/request/reference_clip.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/http/http_client.h"
#include "base/http/http_errors.h"
#include "base/services.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/content/published_asset_bytes.h"
#include "core/language/tr.h"

#include <QFileInfo>

#include <cmath>

namespace sv::film {
namespace {

// Shared by the local and the web path, so an oversized clip is refused in the same words wherever
// it came from.
CloudFailure tooLarge() {
    return CloudFailure(
        translatable("원본과 샘플은 합계 12MB 이하로 선택해 주세요. 더 작은 원본으로 바꿔 주세요."));
}

bool isSecureAddress(const QUrl& address) {
    return address.isValid() && address.scheme() == "https" && !address.host().isEmpty() &&
           address.userInfo().isEmpty();
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The address is a by-value parameter that each redirect overwrites, so the check at the top of
// the loop covers the first address and every later hop. Only a 200 with a non-empty body ends the
// loop normally.
Task<QByteArray> download(std::shared_ptr<HttpClient> http, QUrl address) {
    for (int redirects = 0;; ++redirects) {
        if (!isSecureAddress(address))
            throw CloudFailure(translatable("선택한 참고 영상의 보안 연결 주소를 확인해 주세요."));
        HttpResponse answer;
        try {
            answer = co_await http->send(
                {.url = address,
                 .limits = {.connect = 20s, .answer = 40s, .silence = 45s, .bytes = largestMaterial}});
        } catch (const TooLargeError&) {
            throw tooLarge();
        }
        if (isRedirect(answer.status)) {
            const QByteArray location = answer.header("location");
            // The counter holds the redirects already followed: at 0, 1 and 2 another one is
            // taken, and a fourth redirect answer is refused, so at most four requests are sent.
            if (location.isEmpty() || redirects == 3)
                throw CloudFailure(translatable("선택한 참고 영상의 연결 주소를 확인해 주세요."));
            address = address.resolved(QUrl(QString::fromUtf8(location)));
            continue;
        }
        if (answer.status != 200)
            throw CloudFailure(
                translatable("선택한 참고 영상을 불러오지 못했습니다. 다른 영상으로 바꾸지 않았습니다."));
        if (answer.body.isEmpty())
            throw CloudFailure(translatable("선택한 참고 영상 파일이 비어 있습니다."));
        co_return std::move(answer.body);
    }
}

QString oneDecimal(double seconds) {
    return QString::number(seconds, 'f', 1);
}

} // namespace

Task<QByteArray> referenceBytes(const Services& services, QString reference) {
    if (reference.startsWith("assets/"))
        co_return co_await publishedAssetBytes(services, reference);
    const QUrl address(reference);
    // Plain http goes to the download too, where the first check refuses it, instead of being
    // taken for a file path. A path such as "C:/clip.mp4" parses with the scheme "c" and so stays
    // local.
    if (address.scheme() != "https" && address.scheme() != "http") {
        co_return co_await inBackground([reference] {
            // Checked before reading, so an oversized file gets the member's message. Exactly 12
            // MiB passes, and a missing file has size 0 and goes on to readFile.
            if (QFileInfo(reference).size() > largestMaterial)
                throw tooLarge();
            return readFile(reference, largestMaterial);
        });
    }
    co_return co_await download(services.find<HttpClient>(), address);
}

ReferenceRoute ReferenceRoute::from(const Json& preview, const Json& binding) {
    const Json& range = valueAt(preview, "referenceRange");
    const QString engine = textAt(preview, "engine");
    // The binding's digest must be a string before the two are compared, so a match cannot rest on
    // a value absent from the binding.
    if (textAt(preview, "mode") != "selected-reference-v1" || !isTrueAt(preview, "providerReady") ||
        (engine != "minimax" && engine != "google") || !range.is_object() || !binding.is_object() ||
        !valueAt(binding, "sha256").is_string() ||
        textAt(binding, "sha256") != textAt(preview, "referenceSourceHash"))
        throw CloudFailure(
            translatable("선택 영상의 제작 연결을 확인하지 못했습니다. 생성 요청은 보내지 않았습니다."));
    const auto start = numberAt(range, "startSeconds");
    const auto end = numberAt(range, "endSeconds");
    const auto duration = numberAt(range, "sourceDuration");
    // NaN would slip through the comparisons, hence the finite checks. The end may pass the
    // duration by 0.1 s to absorb rounding: with a duration of 10.0, an end of 10.05 is accepted
    // and 10.2 refused. An empty range, with end equal to start, is refused.
    if (!start || !end || !duration || !std::isfinite(*start) || !std::isfinite(*end) ||
        !std::isfinite(*duration) || *start < 0 || *end <= *start || *end > *duration + 0.1)
        throw CloudFailure(
            translatable("선택 영상의 사용 구간을 확인하지 못했습니다. 생성 요청은 보내지 않았습니다."));
    return {engine,    textAt(preview, "referenceSourceHash"), *start, *end,
            *duration, isTrueAt(range, "entireSource")};
}

Json ReferenceRoute::consent() const {
    return {{"engine", engine},
            {"referenceSourceHash", sourceHash},
            {"startSeconds", startSeconds},
            {"endSeconds", endSeconds}};
}

// The times are shown with one decimal, while consent sends them unrounded. from() admits two
// engines, so anything but "google" is shown as MiniMax.
QString ReferenceRoute::confirmation(const QString& title, int seconds) const {
    const QString part = entireSource ? sv::tr("영상 전체를 참고합니다.")
                                      : sv::tr("단순 장면은 %1–%2초 구간을 참고합니다.")
                                            .arg(oneDecimal(startSeconds), oneDecimal(endSeconds));
    return title + "\n" + sv::tr("제작 엔진 · %1").arg(engine == "google" ? "Google" : "MiniMax") + "\n\n" +
           part + "\n" + sv::tr("원본 %1초 · 제작 %2초").arg(oneDecimal(sourceDuration)).arg(seconds) +
           "\n\n" +
           sv::tr("의상, 장신구, 조명과 움직임의 분위기를 반영합니다. AI 생성 결과는 원본과 차이가 생길 수 "
                  "있습니다.");
}

} // namespace sv::film
