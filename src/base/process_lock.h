#pragma once

#include <QString>

#include <memory>

namespace sv {

/// An exclusive lock on a file, which one process at a time holds for as long as the object lives. The
/// system drops it when its process ends, however that ends, so a killed holder leaves it free at once.
class ProcessLock {
public:
    /// The lock at `path`, a name in a folder that is its owner's alone; the file is made 0600 if need be.
    /// Null while another process holds it, or another `ProcessLock` of this one. What stands under the name
    /// and is no regular file (a pipe, a socket, a device, a folder, a link) is no lock of anyone's: it is
    /// removed, without being opened or followed, and the lock made in its place. Waits on no other process
    /// for more than a moment. Throws `FileError` when the lock can be neither made nor told held.
    static std::unique_ptr<ProcessLock> tryTake(const QString& path);

    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

private:
    explicit ProcessLock(qintptr handle) : handle_(handle) {}

    /// A descriptor, or a Windows handle.
    qintptr handle_;
};

} // namespace sv
