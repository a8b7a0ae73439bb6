#include "base/files.h"

#include "base/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sv {
namespace {

[[noreturn]] void fail(const QString& reason, const QString& path) {
    throw FileError(reason + ": " + QDir::toNativeSeparators(path));
}

void open(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode | QIODevice::Unbuffered))
        fail(file.errorString(), file.fileName());
}

void write(QFile& file, QByteArrayView bytes) {
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        fail(file.errorString(), file.fileName());
}

template <typename Fill>
void fillAndFlush(const QString& path, Fill fill) {
    QFile file(path);
    open(file, QIODevice::WriteOnly);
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

void writeFileAtomically(const QString& path, QByteArrayView bytes) {
    writeAndFlush(path + ".partial", bytes);
    moveIntoPlace(path + ".partial", path);
}

void copyFileAtomically(const QString& source, const QString& path, qint64 limit) {
    copyAndFlush(source, path + ".partial", limit);
    moveIntoPlace(path + ".partial", path);
}

void writeAndFlush(const QString& temporaryPath, QByteArrayView bytes) {
    fillAndFlush(temporaryPath, [bytes](QFile& file) { write(file, bytes); });
}

qint64 copyAndFlush(const QString& source, const QString& temporaryPath, qint64 limit) {
    QFile from(source);
    open(from, QIODevice::ReadOnly);
    fillAndFlush(temporaryPath, [&from, limit](QFile& file) {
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
    if (path.isEmpty() || !QDir().mkpath(path))
        fail("The folder cannot be created", path);
}

void createPrivateFolder(const QString& path) {
    createFolder(path);
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        fail("The folder cannot be made private", path);
}

bool removeFile(const QString& path) {
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace sv
