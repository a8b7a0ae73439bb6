#include "base/process_lock.h"

#include "base/file_failure.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

namespace sv {
namespace {

namespace fs = std::filesystem;

/// Removes what stands at `path` when it is no regular file, without following a link. Gives whether
/// anything went.
bool removeWhatIsNoLock(const QString& path) {
    std::error_code error;
    const auto type = fs::symlink_status(path.toStdU16String(), error).type();
    if (error || type == fs::file_type::regular || type == fs::file_type::not_found)
        return false;
    return fs::remove_all(path.toStdU16String(), error) > 0 && !error;
}

#ifndef Q_OS_WIN

/// Those who take a lock in one folder do so one at a time, so that what one of them removes as no lock is
/// never the lock that another has just made. Each holds its turn for a few calls, and a killed one's turn
/// ends with it; one that was stopped in its turn is waited on for a moment only.
class FolderTurn {
public:
    explicit FolderTurn(const QString& folder)
        : descriptor_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ < 0) {
            const int error = errno;
            throw fileRefused(qt_error_string(error), folder, error);
        }
        for (const QDeadlineTimer patience(2000); ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0;) {
            const int error = errno;
            if ((error != EWOULDBLOCK && error != EINTR) || patience.hasExpired()) {
                ::close(descriptor_);
                throw fileRefused(qt_error_string(error), folder, error);
            }
            QThread::msleep(5);
        }
    }
    ~FolderTurn() { ::close(descriptor_); }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

private:
    int descriptor_;
};

#endif

} // namespace

#ifdef Q_OS_WIN

std::unique_ptr<ProcessLock> ProcessLock::tryTake(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    for (int attempt = 0;; ++attempt) {
        // Opened as what stands there, so that a link is never followed.
        const HANDLE file =
            CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            BY_HANDLE_FILE_INFORMATION information{};
            const bool regular =
                GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
                (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
                    0;
            if (regular) {
                OVERLAPPED whole{};
                if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
                    return std::unique_ptr<ProcessLock>(new ProcessLock(reinterpret_cast<qintptr>(file)));
                const DWORD error = GetLastError();
                CloseHandle(file);
                if (error == ERROR_LOCK_VIOLATION)
                    return nullptr;
                throw fileRefused(qt_error_string(int(error)), path,
                                  std::error_code(int(error), std::system_category()));
            }
            CloseHandle(file);
        }
        if (attempt > 0 || !removeWhatIsNoLock(path))
            throw fileRefused("The lock cannot be made", path, 0);
    }
}

ProcessLock::~ProcessLock() {
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

#else

std::unique_ptr<ProcessLock> ProcessLock::tryTake(const QString& path) {
    const FolderTurn turn(QFileInfo(path).path());
    removeWhatIsNoLock(path);
    // Should something else have come under the name meanwhile, it is neither followed nor waited on.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const int error = errno;
        throw fileRefused(qt_error_string(error), path, error);
    }
    struct stat status{};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw fileRefused("The name stands for no regular file", path, 0);
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        ::fchmod(descriptor, S_IRUSR | S_IWUSR);
        return std::unique_ptr<ProcessLock>(new ProcessLock(descriptor));
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return nullptr;
    throw fileRefused(qt_error_string(error), path, error);
}

ProcessLock::~ProcessLock() {
    ::close(int(handle_));
}

#endif

} // namespace sv
