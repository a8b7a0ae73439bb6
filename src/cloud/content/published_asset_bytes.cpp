/*
 * Reads an asset from the first source that applies: its published address, the packaged file, a
 * pack clip on disk, or the file store. Both network sources go through `fetchOnce` and obey
 * `limit`; local files are read whole, whatever their size.
 */
#include "cloud/content/published_asset_bytes.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/http/http_client.h"
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "core/language/tr.h"
#include "platform/platform.h"

namespace sv {
namespace {

void requireSuccess(const HttpHead& head) {
    // Other success codes, such as 204, are refused as well.
    if (head.status != 200)
        throw HttpError(translatable("자료를 불러오지 못했습니다 (%1).").arg(head.status));
}

Task<QByteArray> fetch(std::shared_ptr<HttpClient> http, QUrl url, qint64 limit) {
    try {
        HttpResponse answer =
            co_await http->send({.url = url,
                                 .limits = {.connect = 20s, .answer = 60s, .silence = 60s, .bytes = limit},
                                 .onHead = requireSuccess});
        co_return std::move(answer.body);
    } catch (const TooLargeError&) {
        throw FormatError(translatable("자료가 너무 큽니다."));
    }
}

Task<QByteArray> fetchOnce(const Services& services, QUrl url, qint64 limit) {
    const auto fetches = services.find<AssetFetches>();
    if (!fetches)
        return fetch(services.find<HttpClient>(), url, limit);
    // The limit is part of the key, so calls for one address under different limits stay apart.
    // The lambda holds copies instead of `services`, which it may outlive.
    return fetches->flights.run(
        QString::number(limit) + " " + url.toString(),
        [http = services.find<HttpClient>(), url, limit] { return fetch(http, url, limit); });
}

Task<QByteArray> readPackaged(Folders folders, QString asset) {
    if (!isAssetPath(asset))
        throw FileError("No such asset: " + asset);
    co_return co_await inBackground([file = folders.asset(asset)] { return readFile(file); });
}

} // namespace

// Not a coroutine itself: both references are used only before it returns, and the tasks work on
// copies.
Task<QByteArray> publishedAssetBytes(const Services& services, const QString& path, qint64 limit) {
    if (const QString resolved = services.get<PublishedContent>().landingImage(path);
        isHttpsAddress(resolved))
        return fetchOnce(services, QUrl(resolved), limit);
    const auto& pack = services.get<GlamVideoPack>();
    if (!pack.handles(path))
        return readPackaged(services.get<Platform>().folders, bundledVideoAsset(path));
    // While the pack's scan is still running this is empty even for a clip on disk, which then
    // comes from the file store.
    if (const QString file = pack.localPath(path); !file.isEmpty())
        return inBackground([file] { return readFile(file); });
    return fetchOnce(services, pack.remoteUri(bundledVideoAsset(path)), limit);
}

} // namespace sv
