#include "base/async/background.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace sv {
namespace {

int unfinishedWork = 0;

// Not the global pool: Qt's image scaling waits for that one from inside our workers.
QThreadPool& workers() {
    static QThreadPool pool;
    return pool;
}

struct WorkerAwaiter {
    const std::function<void()>& work;
    std::exception_ptr& error;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const {
        workers().start([&work = work, &error = error, waiter] {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            post([waiter] { waiter.resume(); });
        });
    }
    void await_resume() const noexcept {}
};

} // namespace

Task<> detail::runOnWorker(std::function<void()> work) {
    std::exception_ptr error;
    ++unfinishedWork;
    co_await WorkerAwaiter{work, error};
    --unfinishedWork;
    if (error)
        std::rethrow_exception(error);
}

void finishBackgroundWork() {
    // One finished step wakes the next a turn later, so a single quiet turn proves nothing.
    constexpr int quietTurnsNeeded = 16;
    for (int quietTurns = 0; quietTurns < quietTurnsNeeded;) {
        quietTurns = unfinishedWork > 0 ? 0 : quietTurns + 1;
        workers().waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace sv
