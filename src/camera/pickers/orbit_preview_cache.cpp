#include "camera/pickers/orbit_preview_cache.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "camera/stills/still_job.h"
#include "cloud/api/cloud_api.h"
#include "core/store/corvel_store.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>

namespace sv {

OrbitPreviewCache::OrbitPreviewCache(std::shared_ptr<CorvelStore> store, std::function<bool()> current,
                                     Download download, Validate validate, const Clock& clock,
                                     Duration interval)
    : store_(std::move(store)),
      current_(std::move(current)),
      download_(std::move(download)),
      validate_(std::move(validate)),
      owed_(clock, interval) {}

// At most five unlinks, as the picker closes: not worth a worker. The folder goes with its last holder.
OrbitPreviewCache::~OrbitPreviewCache() {
    for (const auto& [asset, file] : files_)
        removeFile(file);
}

Task<ScratchFolder> OrbitPreviewCache::folder() {
    if (folder_)
        co_return ScratchFolder(folder_);
    co_return co_await making_.run("folder", [this] { return makeFolder(); });
}

namespace {

/// An earlier version kept the previews beside the account's other files, where what a kill left stayed for
/// good. No running copy of this version makes such a name.
void removeEarlierPreviews(const QString& folder) {
    static const QRegularExpression earlier("^orbit-preview-[0-9a-f]{32}-[0-9a-f]{32}\\.png$");
    for (const QString& name : QDir(folder).entryList({"orbit-preview-*.png"}, QDir::Files | QDir::Hidden)) {
        if (earlier.match(name).hasMatch())
            removeFile(folder + "/" + name);
    }
}

} // namespace

Task<ScratchFolder> OrbitPreviewCache::makeFolder() {
    check();
    co_await inBackground([folder = store_->folder()] { removeEarlierPreviews(folder); });
    check();
    const ScratchFolder made = co_await makeMarkedScratchFolder(store_->folder());
    check();
    folder_ = made;
    co_return ScratchFolder(folder_);
}

void OrbitPreviewCache::check() const {
    if (!current_())
        throw StateError("owner_changed");
}

std::optional<QString> OrbitPreviewCache::file(const QString& assetId) const {
    const auto found = files_.find(assetId);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

Task<QString> OrbitPreviewCache::get(QString assetId) {
    if (const auto found = file(assetId))
        co_return QString(*found);
    if (hasFailed(assetId))
        throw StateError("download_failed");
    co_return co_await flights_.run(assetId, [this, assetId] { return fetch(assetId); });
}

Task<QString> OrbitPreviewCache::fetch(QString assetId) {
    QString target;
    bool ours = false;
    try {
        check();
        if (!isAssetId(Json(assetId)))
            throw StateError("invalid_asset");
        // Held until the fetch ends, so that nothing is written after the folder has gone. A new name each
        // time, so a retry never reads what an earlier download left.
        const ScratchFolder held = co_await folder();
        check();
        target = held->filePath("orbit-preview-" + assetId + "-" + CloudApi::requestId() + ".png");
        if (QFile::exists(target) || QFile::exists(target + ".part"))
            throw StateError("cache_collision");
        check();
        ours = true;
        owed_.owe(assetId);
        try {
            co_await download_(assetId, target);
        } catch (const std::exception& failure) {
            if (current_())
                owed_.fetchFailed(assetId, failure);
            throw;
        }
        check();
        const QByteArray bytes =
            co_await inBackground([target] { return readFile(target, largestStill + 1); });
        check();
        if (bytes.isEmpty() || bytes.size() > largestStill)
            throw StateError("invalid_image");
        scenePhotoMime(bytes);
        co_await validate_(target);
        check();
        files_[assetId] = target;
        owed_.keep(assetId);
        co_return QString(target);
    } catch (...) {
        failed_.insert(assetId);
        // What arrived but is no picture does not stay under a picture's name.
        if (ours) {
            try {
                removeFile(target);
            } catch (const std::exception&) {
            }
        }
        throw;
    }
}

void validateStill(const QString& file) {
    QImageReader reader(file);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > 40'000'000)
        throw StateError("image_dimensions");
    if (size.isValid() && size.width() > 0)
        reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio));
    if (reader.read().isNull())
        throw StateError("image_decode");
}

} // namespace sv
