#include "base/http/arrival.h"

namespace sv {

void Arrival::waitBeyond(qint64 offset, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, stop, [&] { return written() > offset || hasEnded(); });
}

void Arrival::grow(qint64 written) {
    {
        const std::lock_guard lock(mutex_);
        written_.store(written, std::memory_order_release);
    }
    changed_.notify_all();
    // One signal waits on the event loop at a time: a reader that comes for it takes all that is there.
    if (!told_.exchange(true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                told_ = false;
                emit grown();
            },
            Qt::QueuedConnection);
}

void Arrival::end(const QString& failure) {
    if (hasEnded())
        return;
    failure_ = failure;
    {
        const std::lock_guard lock(mutex_);
        ended_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
    emit ended();
}

} // namespace sv
