#include "base/process_lock.h"

#include "base/file_failure.h"

#include <QDir>

#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sv {

#ifdef Q_OS_WIN

namespace {

/// Removes what stands at `path` when it is no regular file, without following a link. Gives whether
/// anything went.
bool removeWhatIsNoLock(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto type = fs::symlink_status(path.toStdU16String(), error).type();
    if (error || type == fs::file_type::regular || type == fs::file_type::not_found)
        return false;
    return fs::remove_all(path.toStdU16String(), error) > 0 && !error;
}

} // namespace

ProcessLock::Attempt ProcessLock::tryTake(const QString& folder) {
    const QString path = folder + "/running.lock";
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    for (int attempt = 0;; ++attempt) {
        // Read access is all that a lock asks, which a file made read-only still gives. Opened as what stands
        // there, so that a link is never followed.
        const HANDLE file =
            CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            BY_HANDLE_FILE_INFORMATION information{};
            const bool regular =
                GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
                (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
                    0;
            if (regular) {
                OVERLAPPED whole{};
                if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
                    return {Outcome::Taken,
                            std::unique_ptr<ProcessLock>(new ProcessLock(reinterpret_cast<qintptr>(file)))};
                const DWORD error = GetLastError();
                CloseHandle(file);
                if (error == ERROR_LOCK_VIOLATION)
                    return {Outcome::Held, nullptr};
                if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION)
                    return {Outcome::NoLocks, nullptr};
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

namespace {

/// An exclusive lock on `descriptor` without waiting: 0, or the error that refused it.
int lockNow(int descriptor) {
    int result = 0;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

} // namespace

ProcessLock::Attempt ProcessLock::lockFileIn(const QString& folder) {
    // Only a file of our own that no other name links to is taken, and it is never changed: what stands
    // there otherwise leaves the folder without a lock rather than touching someone else's file.
    const QString path = folder + "/running.lock";
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return {Outcome::NoLocks, nullptr};
    struct stat status{};
    const bool ours = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                      status.st_uid == ::geteuid();
    const int error = ours ? lockNow(descriptor) : EBADF;
    if (error == 0)
        return {Outcome::Taken, std::unique_ptr<ProcessLock>(new ProcessLock(descriptor))};
    ::close(descriptor);
    return {error == EWOULDBLOCK ? Outcome::Held : Outcome::NoLocks, nullptr};
}

ProcessLock::Attempt ProcessLock::tryTake(const QString& folder) {
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        throw fileRefused(qt_error_string(error), folder, error);
    }
    const int error = lockNow(descriptor);
    if (error == 0)
        return {Outcome::Taken, std::unique_ptr<ProcessLock>(new ProcessLock(descriptor))};
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return {Outcome::Held, nullptr};
    // A network file system keeps locks only on files opened for writing, which a folder never is.
    if (error == EBADF)
        return lockFileIn(folder);
    if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL)
        return {Outcome::NoLocks, nullptr};
    throw fileRefused(qt_error_string(error), folder, error);
}

ProcessLock::~ProcessLock() {
    ::close(int(handle_));
}

#endif

} // namespace sv
