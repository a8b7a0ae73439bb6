#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace sv {

/// How much of a download has reached its ".part" file, so that it can be read while it grows.
///
/// The download writes on a thread of its own; `written` and `waitBeyond` may be used on any thread, and the
/// signals come on the thread that made it. Once it has `ended` without a failure, the whole file lies under
/// the download's target and `written` is its size.
class Arrival : public QObject {
    Q_OBJECT

public:
    Arrival(QString partialPath, QString target)
        : partialPath_(std::move(partialPath)), target_(std::move(target)) {}

    const QString& partialPath() const { return partialPath_; }
    const QString& target() const { return target_; }
    qint64 written() const { return written_.load(std::memory_order_acquire); }
    bool hasEnded() const { return ended_.load(std::memory_order_acquire); }
    bool isComplete() const { return hasEnded() && failure_.isEmpty(); }
    /// Set before `ended`; empty when complete.
    const QString& failure() const { return failure_; }

    /// For a reader on another thread: waits until more than `offset` bytes are there, the download has ended
    /// or `stop` is asked for.
    void waitBeyond(qint64 offset, const std::stop_token& stop);

    /// The writer's thread tells of each write.
    void grow(qint64 written);
    /// The download's own thread tells of its end once.
    void end(const QString& failure);

signals:
    /// More bytes are there; several writes may make one signal.
    void grown();
    void ended();

private:
    const QString partialPath_;
    const QString target_;
    std::atomic<qint64> written_ = 0;
    std::atomic<bool> ended_ = false;
    std::atomic<bool> told_ = false;
    QString failure_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
};

} // namespace sv
