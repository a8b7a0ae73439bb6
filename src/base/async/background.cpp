/*
 * Moves blocking work to one of two thread pools and resumes the waiting coroutine from the event
 * loop. An exception is carried back and rethrown to the waiter.
 */
#include "base/async/background.h"

#include "base/async/side_lane.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace sv {
namespace {

// A plain int suffices because it changes before the wait and after the resume, not on a worker.
int unfinishedWork = 0;

// Not the global pool: Qt's image scaling waits for that one from inside our workers.
QThreadPool& workers() {
    static QThreadPool pool;
    return pool;
}

QThreadPool& sideLane() {
    struct Pool : QThreadPool {
        // Half the cores, kept within 2 to 4: 2 cores give 2 threads, 6 give 3 and 16 give 4.
        Pool() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, 4)); }
    };
    static Pool pool;
    return pool;
}

// The references point into the suspended frame of `runOn`, which stays alive until the posted
// resume.
struct WorkerAwaiter {
    QThreadPool& pool;
    const std::function<void()>& work;
    std::exception_ptr& error;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const {
        pool.start([&work = work, &error = error, waiter] {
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

Task<> runOn(QThreadPool* pool, std::function<void()> work) {
    std::exception_ptr error;
    ++unfinishedWork;
    co_await WorkerAwaiter{*pool, work, error};
    // Counted down before the rethrow, or failed work would keep `finishBackgroundWork` looping
    // forever.
    --unfinishedWork;
    if (error)
        std::rethrow_exception(error);
}

} // namespace

Task<> detail::runOnWorker(std::function<void()> work) {
    return runOn(&workers(), std::move(work));
}

Task<> inSideLane(std::function<void()> work) {
    return runOn(&sideLane(), std::move(work));
}

void finishBackgroundWork() {
    // One finished step wakes the next a turn later, so a single quiet turn proves nothing.
    constexpr int quietTurnsNeeded = 16;
    for (int quietTurns = 0; quietTurns < quietTurnsNeeded;) {
        quietTurns = unfinishedWork > 0 ? 0 : quietTurns + 1;
        workers().waitForDone();
        sideLane().waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace sv
