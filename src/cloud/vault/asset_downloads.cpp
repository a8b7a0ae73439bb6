#include "cloud/vault/asset_downloads.h"

#include "base/async/background.h"
#include "base/http/http_errors.h"
#include "base/media/whole_media.h"
#include "core/language/tr.h"

#include <QFile>

namespace sv {
AssetDownloads::AssetDownloads(QString owner, std::function<QString()> currentUid, QString accountFolder,
                               Download download)
    : owner_(std::move(owner)),
      currentUid_(std::move(currentUid)),
      accountFolder_(std::move(accountFolder)),
      download_(std::move(download)) {}

bool AssetDownloads::current() const {
    return !disposed_ && !owner_.isEmpty() && currentUid_() == owner_;
}

Task<std::optional<QString>> AssetDownloads::file(QString account, QString assetId, QString kind) {
    const auto self = keepAlive();
    if (account != owner_ || !current())
        co_return std::nullopt;
    std::optional<Kept> kept;
    // Whatever removed a file from the folder, it is fetched again.
    if (const auto found = kept_.find(assetId); found != kept_.end() && QFile::exists(found->second.file))
        kept = found->second;
    if (!kept)
        kept = co_await flights_.run(assetId, [this, assetId] { return fetch(assetId); });
    if (!current())
        throw StateError("owner_changed");
    if (!kind.isEmpty() && kind != kept->kind)
        throw UnreadableAnswer(translatable("결과를 불러오지 못했습니다."), 200);
    co_return QString(kept->file);
}

Task<AssetDownloads::Kept> AssetDownloads::fetch(QString assetId) {
    const auto self = keepAlive();
    // Held until the download ends, so that nothing is written after the folder has gone.
    const ScratchFolder held = co_await folder();
    Kept kept{.file = held->filePath(assetId + ".media")};
    co_await download_(assetId, kept.file);
    kept.kind = co_await inBackground([file = kept.file] { return isWholeFilm(file) ? "video" : "image"; });
    if (!current() || held != folder_)
        throw StateError("owner_changed");
    kept_[assetId] = kept;
    co_return kept;
}

Task<ScratchFolder> AssetDownloads::folder() {
    if (folder_)
        co_return ScratchFolder(folder_);
    co_return co_await making_.run("folder", [this] { return makeFolder(); });
}

Task<ScratchFolder> AssetDownloads::makeFolder() {
    const auto self = keepAlive();
    // Only a kill leaves one behind: every folder of this object goes with it, and what a killed program
    // left goes when the account opens again.
    const ScratchFolder made = co_await makeMarkedScratchFolder(accountFolder_);
    if (!current())
        throw StateError("owner_changed");
    folder_ = made;
    co_return ScratchFolder(folder_);
}

void AssetDownloads::dispose() {
    disposed_ = true;
    kept_.clear();
    folder_.reset();
}

} // namespace sv
