#pragma once

#include "base/async/task_owner.h"
#include "cloud/content/manifest.h"

namespace sv {

class CloudApi;

/// The texts and media with which an operator replaces, hides and reorders what ships with the application.
/// One for the process, empty until the first reload succeeds. No query fails: each falls back to what it is
/// given.
class PublishedContent : public TaskOwner {
    Q_OBJECT

public:
    explicit PublishedContent(std::shared_ptr<CloudApi> api);

    /// Fetches the manifest. Never fails: whatever goes wrong, the last manifest stays in force.
    /// A call during a fetch is dropped.
    Task<> reload();
    /// `reload` for callers that do not wait.
    void startReload() { launch(reload()); }
    /// Adopts a valid manifest that is newer than the current one.
    bool applyManifest(const Json& json);

    qint64 revision() const { return manifest_.revision; }
    const QStringList& idolOrder() const { return manifest_.idolOrder; }

    /// The record of `id`, or an empty object. Valid until the next manifest is adopted.
    const Json& entry(const QString& id) const;
    bool hidden(const QString& id) const;
    QString text(const QString& id, std::string_view field, const QString& fallback) const;
    /// The seconds of the entry's video.
    double duration(const QString& id, double fallback) const;
    /// The address of the medium in `slot`: "image", "thumbnail" or "video".
    QString media(const QString& id, const QString& slot, const QString& fallback) const;

    /// The entry behind a replaceable asset, or behind an address that `media` gave. Empty when there is
    /// none.
    QString mediaId(const QString& value) const;
    /// The fallback that went with an address that `media` gave; else the address itself.
    QString original(const QString& address) const;
    /// The address of an asset's published copy; else the path itself.
    QString publicAsset(const QString& path) const;
    /// `publicAsset`, and also the portraits of staff who joined after this version shipped.
    QString landingImage(const QString& path) const;
    bool hiddenAsset(const QString& path) const { return hidden(mediaId(path)); }

    /// Leave out what is hidden and sort by the published "order", for which the position stands in.
    QStringList orderedIds(const QStringList& ids) const;
    QStringList orderedAssets(const QStringList& paths) const;

    /// Whether `text` is, letter for letter, the address of a medium on the configured service.
    bool isMediaAddress(const QString& text) const;

signals:
    /// A manifest was adopted.
    void changed();

private:
    struct Origin {
        QString id;
        QString fallback;
    };

    bool adopt(std::optional<Manifest> manifest);
    QStringList ordered(const QStringList& values, const std::function<QString(const QString&)>& idOf) const;

    std::shared_ptr<CloudApi> api_;
    Manifest manifest_ = Manifest::packaged();
    mutable QHash<QString, Origin> origins_;
    bool busy_ = false;
};

} // namespace sv
