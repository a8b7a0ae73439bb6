/*
 * Moves bytes from a receiving thread to a file through two buffers. write appends to waiting_
 * under the lock, and the thread in run swaps that buffer for its empty one and writes it out with
 * the lock released. A failed write is kept in failure_ and thrown by the next write or by finish.
 */
#include "base/http/file_writer.h"

#include "base/errors.h"
#include "base/files.h"

#include <QFile>

namespace sv {
namespace {

/// What the writer gathers before it writes, unless the bytes stop coming for a moment.
constexpr qsizetype batchBytes = 1 << 20;
constexpr auto longestGathering = std::chrono::milliseconds(5);
constexpr qsizetype mostWaitingBytes = 2 << 20;
/// The most that one chunk of the network brings.
constexpr qsizetype largestChunk = 64 << 10;
/// The system is asked to write out this much at a time, so that the flush at the end has little left.
constexpr qint64 flushEvery = 2 << 20;

} // namespace

FileWriter::FileWriter(QFile& file, std::function<void()> onRoom, std::function<void(qint64)> onWritten)
    : file_(file), onRoom_(std::move(onRoom)), onWritten_(std::move(onWritten)) {
    // write checks the size before it adds a chunk, so the buffer can pass 2 MiB by almost 64 KiB;
    // the extra room avoids a reallocation.
    waiting_.reserve(mostWaitingBytes + largestChunk);
    thread_ = std::jthread(std::bind_front(&FileWriter::run, this));
}

bool FileWriter::write(const char* data, qsizetype size) {
    std::unique_lock lock(mutex_);
    if (failure_)
        std::rethrow_exception(failure_);
    if (waiting_.size() >= mostWaitingBytes) {
        refused_ = true;
        return false;
    }
    // Wakes the thread only where one of its waits can end: at the first byte, and when the batch
    // fills, as when 1,000,000 waiting bytes and 65,536 new ones pass 1,048,576.
    const bool wake =
        waiting_.isEmpty() || (waiting_.size() < batchBytes && waiting_.size() + size >= batchBytes);
    waiting_.append(data, size);
    lock.unlock();
    if (wake)
        changed_.notify_all();
    return true;
}

void FileWriter::finish() {
    std::unique_lock lock(mutex_);
    finishing_ = true;
    changed_.notify_all();
    // An empty waiting_ is not enough, since its bytes may have been swapped out and still be on
    // their way to the file.
    changed_.wait(lock, [&] { return (waiting_.isEmpty() && !writing_) || failure_; });
    if (failure_)
        std::rethrow_exception(failure_);
}

void FileWriter::run(const std::stop_token& stop) {
    // Two buffers take turns, so that neither is allocated anew.
    QByteArray writing;
    writing.reserve(mostWaitingBytes + largestChunk);
    qint64 unflushed = 0;
    qint64 written = 0;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !waiting_.isEmpty(); })) {
        changed_.wait_for(lock, stop, longestGathering,
                          [&] { return waiting_.size() >= batchBytes || finishing_; });
        if (stop.stop_requested())
            break;
        std::swap(writing, waiting_);
        writing_ = true;
        const bool room = std::exchange(refused_, false);
        lock.unlock();
        changed_.notify_all();
        if (room && onRoom_)
            onRoom_();
        std::exception_ptr failure;
        try {
            writeTo(file_, writing);
        } catch (const FileError&) {
            failure = std::current_exception();
        }
        if (!failure) {
            unflushed += writing.size();
            if (unflushed >= flushEvery) {
                startFlushing(file_);
                unflushed = 0;
            }
            written += writing.size();
            if (onWritten_)
                onWritten_(written);
        }
        // resize keeps the memory for the next swap, where clear would release it.
        writing.resize(0);
        lock.lock();
        writing_ = false;
        if (failure) {
            failure_ = failure;
            waiting_.clear();
        }
        // A caller refused during the failed write is called back too, so that it tries again and
        // gets the exception.
        const bool failed = failure && std::exchange(refused_, false);
        lock.unlock();
        changed_.notify_all();
        if (failed && onRoom_)
            onRoom_();
        lock.lock();
    }
}

} // namespace sv
