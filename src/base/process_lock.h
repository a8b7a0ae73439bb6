#pragma once

#include <QString>

#include <memory>

namespace sv {

/// An exclusive lock on a folder, which one process at a time holds for as long as the object lives. The
/// system drops it when its process ends, however that ends, so a killed holder leaves it free at once.
///
/// On a Unix the lock is on the folder itself: no name inside it can be swapped for a pipe, a link or a file
/// of someone else's, and no file's mode is ever changed. A network file system that locks only files opened
/// for writing is given the file `running.lock` instead, only where it is the user's own regular file with
/// one link, and never changed. Windows locks no folder, so there the lock is on the file `running.lock` in
/// it, opened for reading only, so that a read-only one serves too; what stands under that name and is no
/// regular file is removed without being opened or followed, and the file made in its place.
class ProcessLock {
public:
    enum class Outcome {
        Taken,
        /// Another process holds it, or another `ProcessLock` of this one.
        Held,
        /// The folder's file system keeps no locks, so that none can be told held.
        NoLocks,
    };
    struct Attempt {
        Outcome outcome;
        /// Set when taken.
        std::unique_ptr<ProcessLock> lock;
    };

    /// Takes the lock on `folder`, an existing folder. Waits on no other process. Throws `FileError` when the
    /// folder cannot be opened.
    static Attempt tryTake(const QString& folder);

    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

private:
#ifndef Q_OS_WIN
    /// Where the folder itself cannot be locked, as on a network file system, the lock is on the file
    /// `running.lock` in it, provided that file is the user's own and no other name links to it.
    static Attempt lockFileIn(const QString& folder);
#endif
    explicit ProcessLock(qintptr handle) : handle_(handle) {}

    /// A descriptor, or a Windows handle.
    qintptr handle_;
};

} // namespace sv
