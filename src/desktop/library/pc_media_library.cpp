/*
 * Finds the media folders, scans them in the background and answers queries by category from the
 * result. `load` does its work once: it hands the roots to `scan`, stores the finished content and
 * then emits `changed`. Until then the lists are empty and `isLoaded` is false.
 */
#include "desktop/library/pc_media_library.h"

#include "base/async/background.h"

#include <QDir>

namespace sv {
namespace {

/// `onWindows` is the fixed last choice, which means nothing on other systems.
QString findFolder(const QStringList& roots, const char* kind, [[maybe_unused]] const char* onWindows) {
    QStringList choices;
    for (const QString& root : roots)
        choices.append(root + "/media/" + kind);
#ifdef Q_OS_WIN
    choices.append(onWindows);
#endif
    // The order of the choices is their priority, so an earlier root wins over a later one. With
    // no folder found the result is an empty string.
    const auto found =
        std::ranges::find_if(choices, [](const QString& path) { return QFileInfo(path).isDir(); });
    return found == choices.end() ? QString() : QDir::toNativeSeparators(*found);
}

// Takes the list by value, so removing items leaves the library's own list whole.
QList<PcMediaItem> inCategory(QList<PcMediaItem> items, const QString& category) {
    if (category != "all")
        items.removeIf([&](const PcMediaItem& item) { return item.category != category; });
    return items;
}

} // namespace

Task<> PcMediaLibrary::load() {
    // Set before the first suspension, so a second call made during the scan returns here instead
    // of scanning again.
    if (std::exchange(started_, true))
        co_return;
    // Keeps this object alive while the coroutine is suspended, since its members are written
    // afterwards.
    const auto self = keepAlive();
    // The lambda owns a copy of the roots and `scan` is static, so the background work touches no
    // member.
    content_ = co_await inBackground([roots = roots_] { return scan(roots); });
    loaded_ = true;
    emit changed();
}

PcMediaLibrary::Content PcMediaLibrary::scan(const QStringList& roots) {
    Content content{.imageFolder = findFolder(roots, "image", "D:/1920_image")};
    content.images = scanImages(content.imageFolder);
    content.videos = scanPromotionalFilms(findFolder(roots, "ad", "F:/Starvale/media_ad_video")) +
                     scanFilms(findFolder(roots, "video", "D:/1920_video"));

    const QString thumbnails = findFolder(roots, "video_thumb", "F:/Starvale/media_thumb_video");
    for (PcMediaItem& film : content.videos) {
        const QString picture = thumbnails + QDir::separator() + film.fileName.chopped(4) + ".jpg";
        // For "clip.mp4" the picture is "clip.jpg" in the thumbnail folder. Without a folder the
        // path would start at the file system's root, and a name of four characters would leave
        // nothing before ".jpg".
        if (!thumbnails.isEmpty() && film.fileName.size() > 4 && QFileInfo::exists(picture))
            film.thumbnail = picture;
    }
    return content;
}

QList<PcMediaItem> PcMediaLibrary::imagesOf(const QString& category) const {
    return inCategory(content_.images, category);
}

QList<PcMediaItem> PcMediaLibrary::videosOf(const QString& category) const {
    return inCategory(content_.videos, category);
}

} // namespace sv
