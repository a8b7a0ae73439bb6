/*
 * Takes the place of C library file calls, so that a judge can refuse them or end the process in
 * the middle. Each call hands its path, taken from an argument or looked up from a descriptor, to
 * `fails`, which consults the one shared `Watch` under the mutex and puts the judge's error in
 * `errno`. Calls that go ahead use raw system calls where they can, since the ordinary name would
 * lead back here. Creating a file notes its path, by which `write` later recognises the first
 * write.
 */
#include "support/faults/file_watch.h"

#include <QFile>

#include <atomic>
#include <cstdarg>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sv::test {
namespace {

using enum FileOperation::Kind;

struct Watch {
    QByteArray folder;
    FileWatch::Judge judge;
    std::set<QByteArray> unwritten;
};

// Constant-initialised: the functions below are called before any constructor has run.
std::atomic<Watch*> watch;
std::mutex mutex;

/// Also sets `errno`.
bool fails(FileOperation::Kind kind, const char* path) {
    if (!watch)
        return false;
    std::unique_lock lock(mutex);
    // Read again under the lock, since the watch may have been deleted after the first look.
    Watch* current = watch;
    if (!current || !QByteArrayView(path).startsWith(current->folder))
        return false;
    if (kind == Create)
        current->unwritten.insert(path);
    // The lock is still held, so a judge that itself opened or renamed a file would lock the mutex
    // twice.
    const int error = current->judge({kind, QFile::decodeName(path)});
    lock.unlock();
    if (error)
        errno = error;
    return error;
}

/// Empty for anything of another type.
QByteArray watchedPathOf(int descriptor, mode_t type = S_IFREG) {
    struct stat status;
    if (!watch || fstat(descriptor, &status) != 0 || (status.st_mode & S_IFMT) != type)
        return {};
    return QFile::encodeName(QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(descriptor)));
}

bool isFirstWrite(const QByteArray& path) {
    const std::lock_guard lock(mutex);
    return watch && watch.load()->unwritten.erase(path);
}

bool isFolder(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

int openWatched(const char* path, int flags, mode_t mode) {
    // `O_TMPFILE` contains the `O_DIRECTORY` bit, so all of its bits have to match.
    const bool creates = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    if (watch && !isFolder(path) && fails(creates ? Create : Read, path))
        return -1;
    return int(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

} // namespace

QString FileOperation::description() const {
    // In the order of `Kind`, whose value is the index.
    static constexpr const char* verbs[] = {"listing",  "reading",     "creating", "writing",
                                            "flushing", "renaming to", "removing", "making"};
    return verbs[int(kind)] + (" " + path.section('/', -1));
}

// One watch at a time: a second would replace the first, and either destructor clears the shared
// pointer.
FileWatch::FileWatch(const QString& folder, Judge judge) {
    watch = new Watch{QFile::encodeName(folder), std::move(judge)};
}

FileWatch::~FileWatch() {
    const std::lock_guard lock(mutex);
    delete watch.exchange(nullptr);
}

} // namespace sv::test

using namespace sv::test;

// Qt and the C++ library find these before the C library's own.
#pragma GCC visibility push(default)
extern "C" {

int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // A caller passes a mode only with these flags; reading an argument that is not there is
    // undefined.
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return openWatched(path, flags, mode);
}

// The program's own writer opens its files by this name.
int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return openWatched(path, flags, mode);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    const QByteArray path = watchedPathOf(descriptor);
    // A single byte has no half. The size is tested before `isFirstWrite`, so that such a write
    // does not use up the path's entry.
    if (path.isEmpty() || size < 2 || !isFirstWrite(path))
        return syscall(SYS_write, descriptor, bytes, size);
    // Of 100 bytes, 50 are written before the judge is asked. If it allows them the call returns
    // 50, and the caller's write of the rest passes unjudged, because the path has left
    // `unwritten`.
    const ssize_t written = syscall(SYS_write, descriptor, bytes, size / 2);
    return fails(Write, path) ? -1 : written;
}

int fsync(int descriptor) {
    return fails(Flush, watchedPathOf(descriptor).constData()) ? -1 : int(syscall(SYS_fsync, descriptor));
}

int rename(const char* from, const char* to) noexcept {
    return fails(Rename, to) ? -1 : int(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int unlink(const char* path) noexcept {
    return fails(Remove, path) ? -1 : int(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

int mkdir(const char* path, mode_t mode) noexcept {
    return !isFolder(path) && fails(MakeFolder, path) ? -1 : int(syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

DIR* opendir(const char* path) {
    // No system call makes a `DIR`, so the next definition of this function is looked up and
    // called.
    static const auto real = reinterpret_cast<DIR* (*)(const char*)>(dlsym(RTLD_NEXT, "opendir"));
    return fails(List, path) ? nullptr : real(path);
}

DIR* fdopendir(int descriptor) {
    static const auto real = reinterpret_cast<DIR* (*)(int)>(dlsym(RTLD_NEXT, "fdopendir"));
    return fails(List, watchedPathOf(descriptor, S_IFDIR).constData()) ? nullptr : real(descriptor);
}
}
#pragma GCC visibility pop
