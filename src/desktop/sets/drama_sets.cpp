/*
 * Finds the picture and the clip for each camera of a set. A set with a `kind` goes through a
 * table of studios, which gives the key for overrides and published media and the names of the
 * packaged files. A set without one looks up its picture under its own id and has no clip. Results
 * are not cached, so each call asks the services again.
 */
#include "desktop/sets/drama_sets.h"

#include "base/services.h"
#include "cloud/clips/file_store.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "desktop/admin/admin_override_store.h"
#include "platform/platform.h"
#include "ui/video/video_sources.h"

namespace sv {
namespace {

struct StudioKind {
    QString mediaKey;
    QString stillStem;
    /// The packaged films, by camera.
    QMap<int, QString> takes = {};
};

// An unknown kind gives a default entry with empty strings and no takes, so callers test for
// emptiness.
StudioKind studioKind(const QString& kind) {
    static const QMap<QString, StudioKind> kinds{
        {"drama-sofa",
         {"studio.sofa",
          "06_drama/sofa",
          {{2, "04_drama/drama_two_master.mp4"}, {3, "04_drama/drama_two_cu.mp4"}}}},
        {"hall-a", {"studio.hall-a", "05_studio/hall-a"}},
        {"theater", {"studio.theater", "05_studio/theater"}},
    };
    return kinds.value(kind);
}

// Only "drama-sofa" has takes, for cameras 2 and 3; camera 1 gives an empty path.
QString pcStudioTake(const Folders& folders, const QString& kind, int n) {
    const QString name = studioKind(kind).takes.value(n);
    return name.isEmpty() ? QString() : pcLocalVideoPath(folders, name);
}

QString dramaImage(const Settings& settings, const QString& name) {
    return fileStoreAddress(settings.fileStore, "videos/v1/drama/" + name).toString(QUrl::FullyEncoded);
}

} // namespace

QString DramaSet::mediaKey() const {
    return studioKind(kind).mediaKey;
}

// Camera 2 of "hall-a" gives "studio.hall-a.cam2".
QString DramaSet::editKey(int n) const {
    return kind.isEmpty() ? QString() : mediaKey() + ".cam" + QString::number(n);
}

QString DramaSet::cam(const Services& services, int n) const {
    const auto& content = services.get<PublishedContent>();
    if (kind.isEmpty()) {
        const QString slot = "cam" + QString::number(n);
        return content.media("drama." + setId, slot,
                             dramaImage(services.get<Settings>(), setId + "-" + slot + ".png"));
    }
    return services.get<AdminOverrideStore>()
        .mediaFor(editKey(n))
        .value_or(content.media(editKey(n), "thumbnail", pcStudioStill(kind, n)));
}

QString DramaSet::camVideo(const Services& services, int n) const {
    if (kind.isEmpty())
        return {};
    // The ".video" suffix keeps the clip's override apart from the still's, which is stored under
    // the bare key.
    if (const auto own = services.get<AdminOverrideStore>().mediaFor(editKey(n) + ".video"))
        return *own;
    const QString published = services.get<PublishedContent>().media(editKey(n), "video", {});
    // A published value that is not an https address is passed over for the packaged take.
    return isHttpsAddress(published) ? published : pcStudioTake(services.get<Platform>().folders, kind, n);
}

QString pcStudioStill(const QString& kind, int n) {
    const QString stem = studioKind(kind).stillStem;
    return stem.isEmpty() ? QString() : QString("assets/pc_16x9/%1-cam%2.jpg").arg(stem).arg(n);
}

} // namespace sv
