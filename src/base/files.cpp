#include "base/files.h"

#include "base/file_failure.h"
#include "base/partial_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sv {
namespace {

/// `code` is the system's error number, read right after the call that failed; 0 for the program's own
/// refusals.
[[noreturn]] void fail(const QString& reason, const QString& path, int code) {
    throw fileRefused(reason, path, code);
}

constexpr auto notRegular = "The name stands for no regular file";

void open(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode | QIODevice::Unbuffered))
        fail(file.errorString(), file.fileName(), errno);
}

void write(QFile& file, QByteArrayView bytes) {
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        fail(file.errorString(), file.fileName(), errno);
}

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

template <typename Fill>
void fillAndFlush(const QString& path, FileReach reach, Fill fill) {
    const PartialClaim claim(path);
    QFile file(path);
    openForWriting(file, reach);
    auto discard = qScopeGuard([&] { file.remove(); });
    fill(file);
    flushToDisk(file);
    discard.dismiss();
}

// Makes a rename survive a power cut. Not every file system can, and the file is in place either way.
void flushFolderOf([[maybe_unused]] const QString& path) {
#ifndef Q_OS_WIN
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
}

} // namespace

void openForReading(QFile& file) {
    const QString path = file.fileName();
    // What the program carries inside itself is nobody else's to put there.
    if (!path.startsWith(u':')) {
#ifdef Q_OS_WIN
        if (const QFileInfo info(path); !info.isFile())
            fail(info.exists() ? notRegular : "The file does not exist", path, 0);
#else
        // Looked at before it is opened, so that nothing but a regular file is: opening a pipe waits for a
        // writer, and a device may do anything.
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            fail(qt_error_string(), path, errno);
        if (!S_ISREG(status.st_mode))
            fail(notRegular, path, 0);
#endif
    }
    open(file, QIODevice::ReadOnly);
}

bool opensForReading(QFile& file) {
    try {
        openForReading(file);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

QByteArray readFile(const QString& path, qint64 limit) {
    QFile file(path);
    openForReading(file);
    if (file.size() > limit)
        fail("The file is too large", path, 0);
    QByteArray bytes = file.read(file.size());
    if (file.error() != QFile::NoError)
        fail(file.errorString(), path, errno);
    return bytes;
}

void writeFileAtomically(const QString& path, QByteArrayView bytes, FileReach reach) {
    const PartialClaim claim(path + ".partial");
    writeAndFlush(path + ".partial", bytes, reach);
    moveIntoPlace(path + ".partial", path);
}

void copyFileAtomically(const QString& source, const QString& path, qint64 limit) {
    const PartialClaim claim(path + ".partial");
    copyAndFlush(source, path + ".partial", limit);
    moveIntoPlace(path + ".partial", path);
}

void writeAndFlush(const QString& temporaryPath, QByteArrayView bytes, FileReach reach) {
    fillAndFlush(temporaryPath, reach, [bytes](QFile& file) { write(file, bytes); });
}

void openForWriting(QFile& file, FileReach reach) {
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
#ifdef Q_OS_WIN
    // Windows gives a user's files to that user already; Qt would express the mode as a list of rights.
    Q_UNUSED(reach);
    open(file, mode);
#else
    // The name is the writer's own. A pipe that nobody reads, or a socket, standing there would hold the open
    // up for good or refuse it, so it goes and the file is made in its place; it is found without waiting.
    const QByteArray name = QFile::encodeName(file.fileName());
    if (struct stat status{};
        ::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        if (const int probe = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); probe >= 0)
            ::close(probe);
        else if (errno == ENXIO)
            ::unlink(name.constData());
    }
    if (reach == FileReach::Usual) {
        open(file, mode);
        return;
    }
    if (!file.open(mode, ownerOnly))
        fail(file.errorString(), file.fileName(), errno);
    // A file that stood under the name keeps its mode when it is opened.
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        const int code = errno;
        file.close();
        fail(qt_error_string(code), file.fileName(), code);
    }
#endif
}

qint64 copyAndFlush(const QString& source, const QString& temporaryPath, qint64 limit) {
    QFile from(source);
    openForReading(from);
    fillAndFlush(temporaryPath, FileReach::Owner, [&from, limit](QFile& file) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        while (const qint64 size = from.read(chunk.data(), chunk.size())) {
            if (size < 0)
                fail(from.errorString(), from.fileName(), errno);
            if (from.pos() > limit)
                fail("The file is too large", from.fileName(), 0);
            write(file, QByteArrayView(chunk).first(size));
        }
    });
    return from.pos();
}

void flushToDisk(QFile& file) {
    if (!file.flush())
        fail(file.errorString(), file.fileName(), errno);
#ifdef Q_OS_WIN
    const int result = ::_commit(file.handle());
#else
    const int result = ::fsync(file.handle());
#endif
    if (result != 0)
        fail(qt_error_string(), file.fileName(), errno);
}

void startFlushing([[maybe_unused]] QFile& file) {
#ifdef Q_OS_LINUX
    ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void moveIntoPlace(const QString& temporaryPath, const QString& path) {
    std::error_code error;
    std::filesystem::rename(temporaryPath.toStdU16String(), path.toStdU16String(), error);
    if (error) {
        removeFile(temporaryPath);
        fail(QString::fromLocal8Bit(error.message().c_str()), path, error.value());
    }
    flushFolderOf(path);
}

void createFolder(const QString& path) {
    if (path.isEmpty())
        fail("The folder cannot be created", path, 0);
    // The missing folders, outermost first, each made with its mode rather than the umask's.
    QStringList missing;
    for (QString at = QDir::cleanPath(QDir::current().absoluteFilePath(path)); !QFileInfo(at).isDir();) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at)
            break;
        at = up;
    }
    for (const QString& folder : missing) {
#ifdef Q_OS_WIN
        const bool made = QDir().mkdir(folder);
#else
        const bool made = QDir().mkdir(folder, ownerOnly | QFile::ExeOwner);
#endif
        const int code = errno;
        if (!made && !QFileInfo(folder).isDir())
            fail("The folder cannot be created", path, code);
    }
}

void createPrivateFolder(const QString& path) {
    createFolder(path);
    if (!QFile::setPermissions(path, ownerOnly | QFile::ExeOwner))
        fail("The folder cannot be made private", path, errno);
}

void narrowToOwner([[maybe_unused]] const QString& folder) {
#ifndef Q_OS_WIN
    namespace fs = std::filesystem;
    std::error_code error;
    const auto narrow = [&error](const fs::path& path, const fs::file_status& status) {
        constexpr fs::perms others = fs::perms::group_all | fs::perms::others_all;
        if (!fs::is_symlink(status) && (status.permissions() & others) != fs::perms::none)
            fs::permissions(path, status.permissions() & fs::perms::owner_all, error);
    };
    const fs::path root(folder.toStdU16String());
    narrow(root, fs::symlink_status(root, error));
    for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error))
        narrow(entry->path(), entry->symlink_status(error));
#endif
}

bool removeFile(const QString& path) {
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace sv
