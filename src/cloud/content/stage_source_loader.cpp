/*
 * Loads the bytes of a stage image and checks their size and type before anyone gets them. load
 * turns the reference into a key, either a published address or a packaged path, and looks in the
 * cache; on a miss, callers with the same key share one run of loadAndCache. That run downloads or
 * reads the file, and both ways pass through verified before the result is cached.
 */
#include "cloud/content/stage_source_loader.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/http/http_client.h"
#include "base/media/image_type.h"
#include "cloud/catalogs/stage_assets.h"
#include "cloud/content/published_content.h"
#include "core/language/tr.h"

namespace sv {
namespace {

using Source = IdolStageSourceLoader::Source;

constexpr auto wrongSize = QT_TR_NOOP("선택한 이미지는 12MB 이하여야 합니다.");
constexpr auto wrongType = QT_TR_NOOP("선택한 이미지 형식을 확인해 주세요.");

/// The type that an answer commits itself to; empty when it leaves that to its bytes.
QString declaredType(const HttpHead& head) {
    return head.mime() == "application/octet-stream" ? QString() : QString(head.mime());
}

void checkHead(const HttpHead& head) {
    if (head.status != 200)
        throw HttpError(
            translatable("선택한 이미지를 불러오지 못했습니다. 다른 이미지로 바꾸지 않았습니다."));
    // A missing or unreadable length counts as 0 and passes here; the limit on the download and
    // verified still apply to the real size.
    if (head.header("content-length").toLongLong() > IdolStageSourceLoader::largestImage)
        throw FormatError(wrongSize);
    if (!QStringList{"", "image/png", "image/jpeg", "image/webp"}.contains(declaredType(head)))
        throw FormatError(wrongType);
}

// Exactly 12 MB is still accepted, and no bytes at all count as a wrong size. The type is read
// from the bytes, and a declared type has to agree with it.
Source verified(const QByteArray& bytes, const QString& declared = {}) {
    if (bytes.isEmpty() || bytes.size() > IdolStageSourceLoader::largestImage)
        throw FormatError(wrongSize);
    const auto type = imageTypeOf(bytes);
    if (!type || (!declared.isEmpty() && declared != mimeOf(*type)))
        throw FormatError(wrongType);
    return std::make_shared<const IdolStageSource>(IdolStageSource{bytes, mimeOf(*type), sha256Hex(bytes)});
}

} // namespace

IdolStageSourceLoader::IdolStageSourceLoader(std::shared_ptr<PublishedContent> content,
                                             std::shared_ptr<HttpClient> http, std::shared_ptr<Clock> clock,
                                             Folders folders)
    : content_(std::move(content)),
      http_(std::move(http)),
      clock_(std::move(clock)),
      folders_(std::move(folders)) {}

bool IdolStageSourceLoader::isIdolStageSource(const QString& reference) const {
    return isFashionImageAsset(reference) || idolArchiveAssets().contains(reference) ||
           idolHeroAssets().contains(reference) || content_->isMediaAddress(reference);
}

Task<Source> IdolStageSourceLoader::load(QString reference) {
    if (!isIdolStageSource(reference))
        throw FormatError(translatable("선택한 갤러리 이미지 주소를 확인해 주세요."));
    // The key is resolved on every call, so a newly published address misses the cache instead of
    // finding the old image.
    const QString key = content_->landingImage(reference);
    if (const Source* cached = cache_.object(key))
        co_return Source(*cached);
    co_return co_await flights_.run(key, [this, key] { return loadAndCache(key); });
}

Task<Source> IdolStageSourceLoader::loadAndCache(QString key) {
    const auto self = keepAlive();
    Source source;
    if (content_->isMediaAddress(key))
        source = co_await fetch(key);
    else
        source = co_await clock_->withTimeout(
            15s, inBackground([path = folders_.asset(key)] { return verified(readFile(path)); }));
    // The cache owns the new pointer and counts its cost in bytes, so two images of the largest
    // size fill the budget. A failure above throws past this line, which keeps it out of the
    // cache.
    cache_.insert(key, new Source(source), source->bytes.size());
    co_return source;
}

Task<Source> IdolStageSourceLoader::fetch(QString address) {
    HttpResponse answer;
    try {
        answer = co_await http_->send(
            {.url = QUrl(address),
             .headers = {{"accept", "image/png,image/jpeg,image/webp"}},
             .limits = {.connect = 8s, .silence = 8s, .total = 15s, .bytes = largestImage},
             .onHead = checkHead});
    } catch (const TooLargeError&) {
        // Gives a body that outgrows the limit the same message as a length refused by checkHead.
        throw FormatError(wrongSize);
    }
    co_return co_await inBackground([&answer] { return verified(answer.body, declaredType(answer)); });
}

} // namespace sv
