/*
 * Hands out the bytes of a growing download in order, with a single read position moving over a
 * file that may be renamed meanwhile. The arrival's signals become the device's own; readData then
 * waits if it is called off the device's thread, takes no more than bytesAvailable reports, opens
 * the file if need be and advances the position. Closing or destroying the device requests a stop,
 * which is handed to that wait.
 */
#include "platform/player/arriving_file.h"

#include "base/files.h"

#include <QThread>

#ifdef Q_OS_WIN
#include <QDir>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace sv {
namespace {

// The download moves the file into place while it is read: on Windows only a reader that shares deletion
// allows that.
bool openForReading(QFile& file, const QString& path) {
#ifdef Q_OS_WIN
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // On success the descriptor owns the handle, and AutoCloseHandle passes it on to the QFile.
    // Only a failed conversion leaves the handle to be closed here.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return false;
    }
    return file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
#else
    file.setFileName(path);
    return opensForReading(file);
#endif
}

} // namespace

ArrivingFile::ArrivingFile(std::shared_ptr<Arrival> arrival, QObject* parent)
    : QIODevice(parent), arrival_(std::move(arrival)) {
    connect(arrival_.get(), &Arrival::grown, this, &QIODevice::readyRead);
    connect(arrival_.get(), &Arrival::ended, this, [this] {
        emit readyRead();
        emit readChannelFinished();
    });
    // Unbuffered, so the base class holds back no bytes that bytesAvailable would miss.
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ArrivingFile::~ArrivingFile() {
    closing_.request_stop();
}

void ArrivingFile::close() {
    closing_.request_stop();
    file_.close();
    QIODevice::close();
}

qint64 ArrivingFile::bytesAvailable() const {
    if (!isOpen() || (arrival_->hasEnded() && !arrival_->isComplete()))
        return 0;
    // With 1000 bytes written and 400 read this gives 600.
    return std::max<qint64>(arrival_->written() - read_, 0);
}

bool ArrivingFile::atEnd() const {
    return !isOpen() || (arrival_->hasEnded() && bytesAvailable() == 0);
}

// The file is opened at the first read: under its temporary name while it arrives, and under its own once
// it has been moved into place.
bool ArrivingFile::reopen() {
    if (file_.isOpen())
        return true;
    for (const QString& path : {arrival_->partialPath(), arrival_->target()}) {
        if (openForReading(file_, path) && file_.seek(read_))
            return true;
        // Also after a failed seek: a file left open would pass the first test of the next call at
        // the wrong position.
        file_.close();
    }
    return false;
}

qint64 ArrivingFile::readData(char* data, qint64 most) {
    if (QThread::currentThread() != thread())
        arrival_->waitBeyond(read_, closing_.get_token());
    const qint64 ready = std::min(most, bytesAvailable());
    // Zero means nothing yet, -1 that no more will come.
    if (ready <= 0)
        return atEnd() ? -1 : 0;
    if (!reopen())
        return -1;
    const qint64 got = file_.read(data, ready);
    if (got > 0)
        read_ += got;
    return got;
}

} // namespace sv
