/*
 * Finds which clips of the older and the current manifest are on disk, and downloads others with a
 * check of length and digest. A single scan fills `localPaths_`, which the lookups read and each
 * finished download extends. `missing` and `download` await that scan first; otherwise its
 * assignment of the whole map could wipe out an entry that a download had just inserted.
 */
#include "cloud/clips/glam_video_pack.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/http/http_client.h"
#include "base/services.h"
#include "cloud/clips/file_store.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace sv {
namespace {

QString belowAssets(const QString& asset) {
    // Cuts by length without looking at the prefix: "assets/clips/a.mp4" gives "clips/a.mp4".
    return asset.mid(QStringView(u"assets/").size());
}

QHash<QString, QString> clipsOnDisk(const QString& folder, const ClipManifests& manifests) {
    QHash<QString, QString> found;
    // The length of either manifest is accepted, so a file in the older encoding still counts as
    // present. The path depends on the asset alone, so a clip in both manifests has one file and
    // one entry.
    for (const auto* manifest : {&manifests.older, &manifests.current}) {
        for (const auto& [asset, entry] : manifest->asKeyValueRange()) {
            const QFileInfo file(folder + "/" + belowAssets(asset));
            if (file.isFile() && file.size() == entry.bytes)
                found.insert(asset, file.filePath());
        }
    }
    return found;
}

} // namespace

GlamVideoPack::GlamVideoPack(const Services& services, ClipManifests manifests)
    : manifests_(std::move(manifests)),
      http_(services.find<HttpClient>()),
      content_(services.find<PublishedContent>()),
      store_(services.get<Settings>().fileStore),
      folder_(services.get<Platform>().folders.applicationSupport + "/video_pack/v1") {}

Task<> GlamVideoPack::init() {
    // `emplace` sets the completer before the scan starts, so a second call, even during the scan,
    // gets the task of the same scan.
    if (!scanDone_)
        launch(scan(scanDone_.emplace()));
    return scanDone_->task();
}

Task<> GlamVideoPack::scan(Completer<> done) {
    // The worker reads only const members. The map is in place before `complete`, so whoever
    // awaited `init` sees the result.
    localPaths_ = co_await inBackground([this] { return clipsOnDisk(folder_, manifests_); });
    done.complete();
}

bool GlamVideoPack::handles(const QString& asset) const {
    const QString clip = bundledVideoAsset(asset);
    return manifests_.current.contains(clip) || manifests_.older.contains(clip);
}

QString GlamVideoPack::localPath(const QString& asset) const {
    return localPaths_.value(bundledVideoAsset(asset));
}

bool GlamVideoPack::needsDownload(const QString& asset) const {
    return handles(asset) && localPath(asset).isEmpty() &&
           !isHttpsAddress(content_->publicAsset(bundledVideoAsset(asset)));
}

Task<QStringList> GlamVideoPack::missing(QStringList assets) {
    const auto alive = keepAlive();
    co_await init();
    QStringList clips;
    for (const QString& asset : assets) {
        if (needsDownload(asset))
            clips.append(bundledVideoAsset(asset));
    }
    clips.removeDuplicates();
    co_return clips;
}

ClipEntry GlamVideoPack::glamVideoWant(const QString& asset) const {
    // The current manifest goes first, as in `remoteUri`, which takes "videos/v2/" for its clips.
    // If the two chose differently, `download` would check one encoding against the length and
    // digest of the other.
    for (const auto* manifest : {&manifests_.current, &manifests_.older}) {
        if (manifest->contains(asset))
            return manifest->value(asset);
    }
    throw ArgumentError(asset + " is not a clip of the pack.");
}

QUrl GlamVideoPack::remoteUri(const QString& asset) const {
    const QString object =
        (manifests_.current.contains(asset) ? "videos/v2/" : "videos/v1/") + belowAssets(asset);
    return fileStoreAddress(store_, object);
}

Task<> GlamVideoPack::download(QString asset, std::function<void(qint64)> onProgress, std::stop_token stop) {
    const auto alive = keepAlive();
    co_await init();
    const ClipEntry want = glamVideoWant(asset);
    const QString path = folder_ + "/" + belowAssets(asset);
    co_await inBackground([path] { createFolder(QFileInfo(path).path()); });

    HttpRequest request{.url = remoteUri(asset),
                        .limits = {.connect = 20s, .answer = 30s, .silence = 30s},
                        .stop = std::move(stop)};
    // Tested at each report, so a body that outgrows its entry is noticed before it ends. A body
    // that is too short shows only in the final check.
    request.onProgress = [want, onProgress](qint64 received) {
        if (received > want.bytes)
            throw FormatError("size");
        if (onProgress)
            onProgress(received);
    };
    // The length is compared first because the digest has to read the whole file.
    co_await http_->download(std::move(request), path, [want](const QString& file, qint64 size) {
        if (size != want.bytes)
            throw FormatError("size");
        if (sha256HexOfFile(file) != want.sha256)
            throw FormatError("sha256");
    });
    // Reached only if nothing above threw, so a failed download adds no entry.
    localPaths_.insert(asset, path);
}

} // namespace sv
