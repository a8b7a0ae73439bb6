/*
 * Saves bytes, or a copy of a file, where the member chooses, with the reading and writing done in
 * the background.
 */
#include "platform/file_export.h"

#include "base/async/background.h"
#include "base/files.h"

#include <QFileInfo>

namespace sv {

Task<std::optional<QString>> saveWithDialog(Platform platform, QByteArray bytes, QString suggestedName) {
    // "film.mp4" gives "mp4"; a name without a suffix leaves the dialog unfiltered.
    const QString extension = QFileInfo(suggestedName).suffix();
    std::optional<QString> path = co_await platform.dialogs->chooseSavePath(
        suggestedName, extension.isEmpty() ? QStringList() : QStringList{extension});
    if (path)
        co_await inBackground([&] { writeFileAtomically(*path, bytes, FileReach::Usual); });
    co_return path;
}

Task<ShareOutcome> shareFile(Platform platform, QString path, QString suggestedName) {
    // Read before the dialog opens, so an unreadable file fails before the member is asked.
    const QByteArray bytes = co_await inBackground([&] { return readFile(path); });
    const bool saved = (co_await saveWithDialog(platform, bytes, suggestedName)).has_value();
    co_return saved ? ShareOutcome::Saved : ShareOutcome::Dismissed;
}

} // namespace sv
