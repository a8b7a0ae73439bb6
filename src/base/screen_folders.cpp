#include "base/screen_folders.h"

#include "base/digest.h"
#include "base/errors.h"
#include "base/files.h"

#include <QDir>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace sv {
namespace {

constexpr QLatin1StringView prefix("screen-");
constexpr QLatin1StringView lockEnd(".lock");
/// What a lock's takeover holds while it removes the lock of a program that is gone.
constexpr QLatin1StringView takeoverEnd(".lock.rmlock");

/// This program's mark and lock in each temporary folder that it has used, for as long as it runs.
struct Mark {
    QString name;
    std::unique_ptr<QLockFile> lock;
};

struct Marks {
    std::mutex mutex;
    std::map<QString, Mark> byFolder;
};

/// Never destroyed: a lock ends with `releaseScreenFolders`, or with a program that is killed.
Marks& marks() {
    static auto* instance = new Marks;
    return *instance;
}

QString keyOf(const QString& folder) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

QString lockOf(const QString& folder, const QString& mark) {
    return folder + '/' + prefix + mark + lockEnd;
}

/// Whether nothing but a lock, or nothing at all, stands at `path`. A lock is a regular file: whoever reads a
/// pipe, a device or what a link leads to in its place may wait for good.
bool lockOrNothing(const QString& path) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(path.toStdU16String(), error).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

/// The lock of `path`, or null while a running program holds it, or while something that is no lock has its
/// name or that of its takeover. The lock of a program that is gone is taken over, however long that program
/// ran.
std::unique_ptr<QLockFile> take(const QString& path) {
    if (!lockOrNothing(path) || !lockOrNothing(path + ".rmlock"))
        return nullptr;
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return lock;
}

/// Whether the lock at `path`, which could not be taken, has no running owner all the same: its program was
/// killed while it wrote the lock, or is gone but not yet reaped, so that it still counts as running. While
/// it runs, the owner holds a lock on the open file, which ends with the process; on Windows it keeps the
/// file open unshared, so that the removal that follows fails.
bool abandoned(const QString& path) {
#ifdef Q_OS_UNIX
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (struct stat status{}; ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return free;
#else
    qint64 pid = 0;
    QString host;
    QString application;
    return !QLockFile(path).getLockInfo(&pid, &host, &application);
#endif
}

/// The mark that the name of a screen folder, lock or takeover bears: empty for a folder of an earlier
/// version, and nothing for what is none of them.
std::optional<QString> markOf(const QString& name, bool folder) {
    if (!name.startsWith(prefix))
        return std::nullopt;
    const QString rest = name.mid(prefix.size());
    if (!folder) {
        for (const QLatin1StringView end : {takeoverEnd, lockEnd}) {
            if (rest.endsWith(end))
                return rest.chopped(end.size());
        }
        return std::nullopt;
    }
    const qsizetype dash = rest.indexOf('-');
    return dash < 0 ? QString() : rest.left(dash);
}

} // namespace

QString newScreenFolder(const QString& temporary) {
    const QString part = QString::fromLatin1(secureRandomBytes(8).toHex());
    if (temporary.isEmpty())
        return prefix + part;
    const QString folder = keyOf(temporary);
    QString mark;
    {
        const std::scoped_lock held(marks().mutex);
        auto found = marks().byFolder.find(folder);
        if (found == marks().byFolder.end()) {
            Mark made{.name = QString::fromLatin1(secureRandomBytes(8).toHex())};
            try {
                createFolder(folder);
                made.lock = take(lockOf(folder, made.name));
            } catch (const FileError&) {
            }
            if (!made.lock)
                qWarning(
                    "The temporary folder %s takes no lock: a later start may remove this program's files",
                    qUtf8Printable(QDir::toNativeSeparators(folder)));
            found = marks().byFolder.emplace(folder, std::move(made)).first;
        }
        mark = found->second.name;
    }
    return temporary + '/' + prefix + mark + '-' + part;
}

void releaseScreenFolders() {
    const std::scoped_lock held(marks().mutex);
    marks().byFolder.clear();
}

int sweepScreenFolders(const QString& temporary) {
    namespace fs = std::filesystem;
    if (temporary.isEmpty())
        return 0;
    const QString folder = keyOf(temporary);
    QString own;
    {
        const std::scoped_lock held(marks().mutex);
        if (const auto found = marks().byFolder.find(folder); found != marks().byFolder.end())
            own = found->second.name;
    }
    // The folders of each mark; a mark with a lock and no folder is listed too, so that its lock goes.
    std::map<QString, QStringList> found;
    const auto entries = QDir(folder).entryInfoList({prefix + '*'}, QDir::Dirs | QDir::Files | QDir::Hidden |
                                                                        QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const auto mark = markOf(entry.fileName(), entry.isDir());
        if (!mark || (!own.isEmpty() && *mark == own))
            continue;
        QStringList& folders = found[*mark];
        if (entry.isDir())
            folders << entry.absoluteFilePath();
    }
    int removed = 0;
    for (const auto& [mark, folders] : found) {
        // What stands under a lock's name and is no lock (a pipe, a socket, a device, a folder, a link) holds
        // no program's folders, and goes before the lock is taken.
        if (!mark.isEmpty()) {
            for (const QString& path : {lockOf(folder, mark), lockOf(folder, mark) + ".rmlock"}) {
                std::error_code error;
                if (!lockOrNothing(path))
                    fs::remove_all(path.toStdU16String(), error);
            }
        }
        std::unique_ptr<QLockFile> lock = mark.isEmpty() ? nullptr : take(lockOf(folder, mark));
        if (!mark.isEmpty() && !lock && abandoned(lockOf(folder, mark)) &&
            QFile::remove(lockOf(folder, mark)))
            lock = take(lockOf(folder, mark));
        if (!mark.isEmpty() && !lock)
            continue;
        // A start that was killed while it took a lock over leaves its takeover behind. Now that this program
        // holds the lock, no other takes it over.
        if (lock)
            QFile::remove(lockOf(folder, mark) + ".rmlock");
        for (const QString& path : folders) {
            std::error_code error;
            removed += fs::remove_all(path.toStdU16String(), error) > 0 && !error;
        }
    }
    return removed;
}

} // namespace sv
