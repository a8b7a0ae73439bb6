#include "base/files.h"

#include "base/file_failure.h"
#include "base/partial_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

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

[[noreturn]] void fail(const QString& reason, const QString& path) {
    throw fileRefused(reason, path);
}

void open(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode | QIODevice::Unbuffered))
        fail(file.errorString(), file.fileName());
}

void write(QFile& file, QByteArrayView bytes) {
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        fail(file.errorString(), file.fileName());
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
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
}

} // namespace

QByteArray readFile(const QString& path, qint64 limit) {
    QFile file(path);
    open(file, QIODevice::ReadOnly);
    if (file.size() > limit)
        fail("The file is too large", path);
    QByteArray bytes = file.read(file.size());
    if (file.error() != QFile::NoError)
        fail(file.errorString(), path);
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
    if (reach == FileReach::Usual) {
        open(file, mode);
        return;
    }
    if (!file.open(mode, ownerOnly))
        fail(file.errorString(), file.fileName());
    // A file that stood under the name keeps its mode when it is opened.
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        file.close();
        fail(qt_error_string(), file.fileName());
    }
#endif
}

qint64 copyAndFlush(const QString& source, const QString& temporaryPath, qint64 limit) {
    QFile from(source);
    open(from, QIODevice::ReadOnly);
    fillAndFlush(temporaryPath, FileReach::Owner, [&from, limit](QFile& file) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        while (const qint64 size = from.read(chunk.data(), chunk.size())) {
            if (size < 0)
                fail(from.errorString(), from.fileName());
            if (from.pos() > limit)
                fail("The file is too large", from.fileName());
            write(file, QByteArrayView(chunk).first(size));
        }
    });
    return from.pos();
}

void flushToDisk(QFile& file) {
    if (!file.flush())
        fail(file.errorString(), file.fileName());
#ifdef Q_OS_WIN
    const int result = ::_commit(file.handle());
#else
    const int result = ::fsync(file.handle());
#endif
    if (result != 0)
        fail(qt_error_string(), file.fileName());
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
        fail(QString::fromLocal8Bit(error.message().c_str()), path);
    }
    flushFolderOf(path);
}

void createFolder(const QString& path) {
    if (path.isEmpty())
        fail("The folder cannot be created", path);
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
        if (!made && !QFileInfo(folder).isDir())
            fail("The folder cannot be created", path);
    }
}

void createPrivateFolder(const QString& path) {
    createFolder(path);
    if (!QFile::setPermissions(path, ownerOnly | QFile::ExeOwner))
        fail("The folder cannot be made private", path);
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
