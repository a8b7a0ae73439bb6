#include "base/partial_files.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <filesystem>
#include <mutex>

namespace sv {
namespace {

/// The paths that claims hold, with their count. The sweep removes a file while it holds the lock, so that a
/// claim made meanwhile waits and then writes a file of its own.
struct Claims {
    std::mutex mutex;
    QHash<QString, int> held;
};

Claims& claims() {
    static Claims instance;
    return instance;
}

QString keyOf(const QString& path) {
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

} // namespace

bool isPartialName(QStringView fileName) {
    return fileName.endsWith(u".part") || fileName.endsWith(u".partial");
}

PartialClaim::PartialClaim(const QString& path) : path_(keyOf(path)) {
    const std::scoped_lock lock(claims().mutex);
    ++claims().held[path_];
}

PartialClaim::~PartialClaim() {
    const std::scoped_lock lock(claims().mutex);
    if (const auto found = claims().held.find(path_); found != claims().held.end() && --*found == 0)
        claims().held.erase(found);
}

int sweepPartialFiles(const QString& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    QStringList found;
    for (fs::recursive_directory_iterator entry(folder.toStdU16String(), error), end; entry != end;
         entry.increment(error)) {
        const QString path = QString::fromStdU16String(entry->path().u16string());
        if (!fs::is_directory(entry->symlink_status(error)) && isPartialName(path))
            found << keyOf(path);
    }
    int removed = 0;
    for (const QString& path : found) {
        const std::scoped_lock lock(claims().mutex);
        if (!claims().held.contains(path) && QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace sv
