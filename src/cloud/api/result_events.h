#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <memory>

namespace sv {

struct CompletedMedia {
    QString assetId;
    /// "image" or "video".
    QString kind;

    bool operator==(const CompletedMedia&) const = default;
};

/// The generated images and films that the answer to `path` reports as finished, each once.
std::vector<CompletedMedia> completedMedia(const QString& path, const Json& answer);

/// The hook that every successful answer passes, so that a result is kept even when its screen has gone.
class GeneratedResultEvents {
public:
    using Observer = std::function<Task<>(QString account, QString path, Json answer)>;

    /// Gives the signed-in account's id, empty for a guest.
    std::function<QString()> currentUid;
    std::shared_ptr<const Observer> observer;
    /// The file in which the account keeps a finished result of that kind, downloaded if need be, once for
    /// all who ask at the same time; nothing when the account keeps no such result. Installed with the
    /// observer.
    using KeptFile =
        std::function<Task<std::optional<QString>>(QString account, QString assetId, QString kind)>;
    std::shared_ptr<const KeptFile> keptFile;
    /// The account's one file of any asset, downloaded once for all who ask at the same time or later; a
    /// failed download is tried again at the next ask. Nothing for another account. Installed with the
    /// observer, and asked when `keptFile` gives nothing.
    std::shared_ptr<const KeptFile> assetFile;

    QString account() const { return currentUid ? currentUid() : QString(); }

    /// Waits for the observer, provided that the account which started the request is still signed in.
    /// Never fails.
    Task<> emitAnswer(QString accountAtStart, QString path, Json answer) const;
};

} // namespace sv
