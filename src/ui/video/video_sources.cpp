/*
 * Turns a source text into a VideoSource and wraps it in a new player that takes its services from
 * the asking screen. An open source may be a web address, a file or a clip, while the clip path
 * and the file path each have a narrower way in that skips the other tests. All the makers of
 * players end in one helper, so a player is set up in one place.
 */
#include "ui/video/video_sources.h"

#include "base/text.h"
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "platform/folders.h"
#include "ui/navigation/screen_model.h"

#include <QFileInfo>

namespace sv {
namespace {

// The later steps look up what the published content resolved, not the path as given. The bundled
// asset is the last resort and is not tested here, so a clip found nowhere still yields an asset
// source.
VideoSource clipSource(const Services& services, const QString& path) {
    const QString resolved = services.get<PublishedContent>().publicAsset(path);
    if (isHttpsAddress(resolved))
        return VideoSource::network(resolved);
    if (const QString file = services.get<GlamVideoPack>().localPath(resolved); !file.isEmpty())
        return VideoSource::file(file);
    return VideoSource::asset(bundledVideoAsset(resolved));
}

std::shared_ptr<VideoPlayer> playerOf(const ScreenModel& screen, VideoSource source) {
    return std::make_shared<VideoPlayer>(screen.context()->services(), std::move(source));
}

} // namespace

QString withoutFileScheme(const QString& source) {
    const QUrl address(source);
    return address.isLocalFile() ? address.toLocalFile() : source;
}

// The order decides: web addresses first, then files, then asset paths. A text that is none of
// these becomes an asset source unchanged, without the published and downloaded lookups.
VideoSource resolveVideoSource(const Services& services, const QString& source) {
    if (const QUrl address(source);
        address.isValid() && (address.scheme() == "https" || address.scheme() == "http"))
        return VideoSource::network(source);
    if (const QString file = withoutFileScheme(source); isFilePath(file))
        return VideoSource::file(file);
    return isAssetPath(source) ? clipSource(services, source) : VideoSource::asset(source);
}

std::shared_ptr<VideoPlayer> corvelVideoController(const ScreenModel& screen, const QString& source) {
    return playerOf(screen, resolveVideoSource(screen.context()->services(), source));
}

std::shared_ptr<VideoPlayer> contentVideo(const ScreenModel& screen, const QString& path) {
    return playerOf(screen, clipSource(screen.context()->services(), path));
}

std::shared_ptr<VideoPlayer> fileVideo(const ScreenModel& screen, const QString& path) {
    return playerOf(screen, VideoSource::file(path));
}

QString pcLocalVideoPath(const Folders& folders, const QString& name) {
    const QString asset = "assets/pc_video/" + name;
    // The second entry is relative, so it depends on the current directory at this moment; the
    // absolute path returned no longer does. A folder of that name is passed over, as only a
    // regular file counts.
    for (const QFileInfo& file : {QFileInfo(folders.asset(asset)), QFileInfo(asset)}) {
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace sv
