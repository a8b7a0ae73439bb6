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
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sv {
namespace {

/// A refusal of the program's own.
[[noreturn]] void fail(const QString& reason, const QString& path) {
    throw fileRefused(reason, path);
}

/// A refusal of the system's: `code` is what the call that failed gave, taken right after it. The calls that
/// a cause is read from are the C library's, since Qt's file classes keep no code and set `errno` on some
/// systems only.
[[noreturn]] void fail(const QString& path, std::error_code code) {
    throw fileRefused(QString::fromLocal8Bit(code.message()), path, code);
}

constexpr auto notRegular = "The name stands for no regular file";

/// The name by which the file was opened. A file that the C library opened for Qt is known to Qt by its
/// descriptor alone, and keeps the name as its object name.
QString nameOf(const QFile& file) {
    return file.fileName().isEmpty() ? file.objectName() : file.fileName();
}

/// Tells Qt, past which `moved` bytes were read or written, where the file now stands.
void tellWhereItStands(QFile& file, qint64 moved) {
    if (!file.isSequential())
        file.seek(file.pos() + moved);
}

/// What Qt carries inside the program is opened by Qt alone.
bool isBuiltIn(const QFile& file) {
    return file.fileName().startsWith(u':');
}

#ifdef Q_OS_WIN
const wchar_t* nativeName(const QString& native) {
    return reinterpret_cast<const wchar_t*>(native.utf16());
}
#endif

/// Opens the file with the C library, so that a refusal carries the open's own code, then hands it to `file`.
/// `permissions` are those of a file that the open makes.
void open(QFile& file, QIODevice::OpenMode mode, [[maybe_unused]] int permissions = 0666) {
    mode |= QIODevice::Unbuffered;
    if (isBuiltIn(file)) {
        if (!file.open(mode))
            fail(file.errorString(), file.fileName());
        return;
    }
    const bool writes = mode.testFlag(QIODevice::WriteOnly);
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(file.fileName());
    const int descriptor = ::_wopen(
        nativeName(native), (writes ? _O_WRONLY | _O_CREAT | _O_TRUNC : _O_RDONLY) | _O_BINARY | _O_NOINHERIT,
        _S_IREAD | _S_IWRITE);
#else
    const int descriptor =
        ::open(QFile::encodeName(file.fileName()).constData(),
               (writes ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_CLOEXEC, permissions);
#endif
    if (descriptor < 0) {
        const std::error_code code = lastCallError();
        fail(file.fileName(), code);
    }
    file.setObjectName(file.fileName());
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
#ifdef Q_OS_WIN
        ::_close(descriptor);
#else
        ::close(descriptor);
#endif
        fail(file.errorString(), nameOf(file));
    }
}

template <typename Fill>
void fillAndFlush(const QString& path, FileReach reach, Fill fill) {
    const PartialClaim claim(path);
    QFile file(path);
    openForWriting(file, reach);
    auto discard = qScopeGuard([&] {
        file.close();
        removeFile(path);
    });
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
    if (!isBuiltIn(file)) {
#ifdef Q_OS_WIN
        if (const QFileInfo info(path); !info.isFile())
            fail(info.exists() ? notRegular : "The file does not exist", path);
#else
        // Looked at before it is opened, so that nothing but a regular file is: opening a pipe waits for a
        // writer, and a device may do anything.
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
            const std::error_code code = lastCallError();
            fail(path, code);
        }
        if (!S_ISREG(status.st_mode))
            fail(notRegular, path);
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
        fail("The file is too large", path);
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 done = 0;
    while (const qint64 size = readFrom(file, bytes.data() + done, bytes.size() - done))
        done += size;
    bytes.truncate(done);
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
    fillAndFlush(temporaryPath, reach, [bytes](QFile& file) { writeTo(file, bytes); });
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
    open(file, mode, S_IRUSR | S_IWUSR);
    // A file that stood under the name keeps its mode when it is opened.
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        const std::error_code code = lastCallError();
        file.close();
        fail(nameOf(file), code);
    }
#endif
}

qint64 copyAndFlush(const QString& source, const QString& temporaryPath, qint64 limit) {
    QFile from(source);
    openForReading(from);
    qint64 copied = 0;
    fillAndFlush(temporaryPath, FileReach::Owner, [&from, &copied, limit](QFile& file) {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        while (const qint64 size = readFrom(from, chunk.data(), chunk.size())) {
            copied += size;
            if (copied > limit)
                fail("The file is too large", nameOf(from));
            writeTo(file, QByteArrayView(chunk).first(size));
        }
    });
    return copied;
}

void flushToDisk(QFile& file) {
    if (!file.flush())
        fail(file.errorString(), nameOf(file));
#ifdef Q_OS_WIN
    const int result = ::_commit(file.handle());
#else
    const int result = ::fsync(file.handle());
#endif
    if (result != 0) {
        const std::error_code code = lastCallError();
        fail(nameOf(file), code);
    }
}

void writeTo(QFile& file, QByteArrayView bytes) {
    if (file.handle() < 0) {
        if (file.write(bytes.data(), bytes.size()) != bytes.size())
            fail(file.errorString(), nameOf(file));
        return;
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const qsizetype rest = std::min<qsizetype>(bytes.size() - done, 1 << 30);
#ifdef Q_OS_WIN
        const qint64 written = ::_write(file.handle(), bytes.data() + done, unsigned(rest));
#else
        const qint64 written = ::write(file.handle(), bytes.data() + done, size_t(rest));
#endif
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const std::error_code code = lastCallError();
            fail(nameOf(file), code);
        }
        if (written == 0)
            fail("The file takes no more bytes", nameOf(file));
        done += qsizetype(written);
    }
    tellWhereItStands(file, bytes.size());
}

qint64 readFrom(QFile& file, char* into, qint64 most) {
    if (file.handle() < 0) {
        const qint64 size = file.read(into, most);
        if (size < 0)
            fail(file.errorString(), nameOf(file));
        return size;
    }
    for (;;) {
        const qint64 asked = std::min<qint64>(most, 1 << 30);
#ifdef Q_OS_WIN
        const qint64 size = ::_read(file.handle(), into, unsigned(asked));
#else
        const qint64 size = ::read(file.handle(), into, size_t(asked));
#endif
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0) {
            const std::error_code code = lastCallError();
            fail(nameOf(file), code);
        }
        tellWhereItStands(file, size);
        return size;
    }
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
        fail(path, error);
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
        if (!makeFolder(folder) && !QFileInfo(folder).isDir())
            fail(path, std::make_error_code(std::errc::file_exists));
    }
}

bool makeFolder(const QString& path) {
#ifdef Q_OS_WIN
    if (::_wmkdir(nativeName(QDir::toNativeSeparators(path))) == 0)
        return true;
#else
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
        return true;
#endif
    const std::error_code code = lastCallError();
    if (code == std::errc::file_exists)
        return false;
    fail(path, code);
}

void createPrivateFolder(const QString& path) {
    createFolder(path);
#ifdef Q_OS_WIN
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        fail("The folder cannot be made private", path);
#else
    if (::chmod(QFile::encodeName(path).constData(), S_IRWXU) != 0) {
        const std::error_code code = lastCallError();
        fail(path, code);
    }
#endif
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
