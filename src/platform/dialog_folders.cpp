/*
 * Picks the folder in which an open or save dialog starts, by trying candidates in order and
 * falling back to the home folder.
 */
#include "platform/dialog_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sv {
namespace {

const QStringList videoExtensions = {"mp4", "mov", "m4v", "webm"};
const QStringList audioExtensions = {"wav", "mp3", "m4a", "aac", "ogg", "flac"};

// True only if each extension is of the kind, in upper or lower case. An empty list, which means
// any file, is of no kind, and neither is a mix such as "mp4" with "png"; `openFolderFor` sends
// both to the pictures folder.
bool allAmong(const QStringList& extensions, const QStringList& kind) {
    if (extensions.isEmpty())
        return false;
    for (const QString& extension : extensions)
        if (!kind.contains(extension.toLower()))
            return false;
    return true;
}

QString location(QStandardPaths::StandardLocation where) {
    return QStandardPaths::writableLocation(where);
}

} // namespace

QString firstExistingFolder(const QStringList& candidates) {
    // Qt gives an empty path for a location it cannot determine, so empty candidates are skipped.
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return candidate;
    return QDir::homePath();
}

QString openFolderFor(const QStringList& extensions) {
    if (allAmong(extensions, videoExtensions))
        return firstExistingFolder({location(QStandardPaths::MoviesLocation)});
    if (allAmong(extensions, audioExtensions))
        return firstExistingFolder({location(QStandardPaths::MusicLocation)});
    return firstExistingFolder({location(QStandardPaths::PicturesLocation)});
}

QString saveFolderAfter(const QString& lastSaved) {
    return firstExistingFolder({lastSaved, location(QStandardPaths::PicturesLocation)});
}

} // namespace sv
