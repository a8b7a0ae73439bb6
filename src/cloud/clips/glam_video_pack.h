#pragma once

#include "base/async/completer.h"
#include "base/async/task_owner.h"
#include "base/settings.h"
#include "cloud/clips/clip_manifests.h"

#include <QHash>
#include <QStringList>
#include <QUrl>

#include <stop_token>

namespace sv {

class HttpClient;
class PublishedContent;
class Services;

/// The large sample clips: downloaded once from the file store, verified, and kept for all accounts.
/// One for the process. Screens ask for clips through `ensureClips`, which shows the download dialog.
class GlamVideoPack : public TaskOwner {
public:
    GlamVideoPack(const Services& services, ClipManifests manifests);

    /// Looks once for the clips that are on disk, by their lengths alone. Never fails; need not be awaited.
    Task<> init();

    bool handles(const QString& asset) const;
    /// Empty while the clip is not known to be on disk.
    QString localPath(const QString& asset) const;
    /// Neither on disk nor published by the service. Until `init` has ended, also true for a clip on disk.
    bool needsDownload(const QString& asset) const;
    /// Those of `assets` that need a download, under their own names and without repeats.
    Task<QStringList> missing(QStringList assets);

    /// What a download must deliver. Throws `ArgumentError` for a clip that is not of the pack.
    ClipEntry glamVideoWant(const QString& asset) const;
    QUrl remoteUri(const QString& asset) const;
    /// A failure, or `Cancelled` after `stop`, leaves no file and keeps an earlier one.
    Task<> download(QString asset, std::function<void(qint64 bytes)> onProgress, std::stop_token stop);

private:
    Task<> scan(Completer<> done);

    const ClipManifests manifests_;
    const std::shared_ptr<HttpClient> http_;
    const std::shared_ptr<PublishedContent> content_;
    const Settings::FileStore store_;
    const QString folder_;
    QHash<QString, QString> localPaths_;
    std::optional<Completer<>> scanDone_;
};

} // namespace sv
