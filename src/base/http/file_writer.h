#pragma once

#include <QByteArray>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class QFile;

namespace sv {

/// Writes an open file on a thread of its own, so that whoever receives the bytes need not wait for the disk.
/// It gathers them into large writes, and writes what came within a few milliseconds after they stop. Beyond
/// 2 MiB that wait, it takes no more until the disk has caught up. Destroying it drops what is not written
/// yet.
class FileWriter {
public:
    /// `onRoom` is called on the writer's thread once a refused write would be taken, or would throw, and
    /// `onWritten` after each write with the count of bytes that the file holds.
    explicit FileWriter(QFile& file, std::function<void()> onRoom = {},
                        std::function<void(qint64 written)> onWritten = {});

    /// Takes all the bytes, or none and returns false while 2 MiB wait. Never waits for the disk. Throws the
    /// `FileError` of an earlier write.
    [[nodiscard]] bool write(const char* data, qsizetype size);
    /// Blocks until all is written, and throws what a write threw.
    void finish();

private:
    void run(const std::stop_token& stop);

    QFile& file_;
    std::function<void()> onRoom_;
    std::function<void(qint64)> onWritten_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    QByteArray waiting_;
    bool writing_ = false;
    bool finishing_ = false;
    bool refused_ = false;
    std::exception_ptr failure_;
    /// Last, so that it has ended before the rest goes.
    std::jthread thread_;
};

} // namespace sv
