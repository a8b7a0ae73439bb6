/*
 * Loads the picture for the stage as bytes, MIME type and digest. References other than the four
 * samples go to the stage loader, while a sample is read through `publishedAssetBytes` and checked
 * here.
 */
#include "cloud/content/public_studio_source.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/media/image_type.h"
#include "base/services.h"
#include "base/time/clock.h"
#include "cloud/content/published_asset_bytes.h"
#include "core/language/tr.h"

namespace sv {

const QStringList& publicStudioSamples() {
    static const QStringList samples = {
        "assets/images/public-studio-sample-1.png", "assets/images/public-studio-sample-2.png",
        "assets/images/public-studio-sample-3.png", "assets/images/public-studio-sample-4.png"};
    return samples;
}

Task<IdolStageSource> loadPublicStudioSource(const Services& services, QString imageRef) {
    if (!publicStudioSamples().contains(imageRef))
        co_return IdolStageSource(*co_await services.get<IdolStageSourceLoader>().load(imageRef));

    // 12 × 1024 × 1024 bytes. The size is tested again after the read because
    // `publishedAssetBytes` applies the limit to network fetches only.
    constexpr qint64 largest = 12'582'912;
    const QByteArray bytes =
        co_await services.get<Clock>().withTimeout(30s, publishedAssetBytes(services, imageRef, largest));
    if (bytes.isEmpty() || bytes.size() > largest)
        throw FormatError(translatable("선택한 이미지는 12MB 이하여야 합니다."));
    // Judged by the bytes and not by the ".png" in the name, since a published replacement can
    // have another format.
    const std::optional<ImageType> type = imageTypeOf(bytes);
    if (!type)
        throw FormatError(translatable("선택한 이미지 형식을 확인해 주세요."));
    const QString digest = co_await inBackground([bytes] { return sha256Hex(bytes); });
    co_return IdolStageSource{bytes, mimeOf(*type), digest};
}

} // namespace sv
