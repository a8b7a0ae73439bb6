/*
 * Alternates pauses and checks in a coroutine until the job finishes, a limit is reached, or
 * `current_` no longer holds the run's own number.
 */
#include "cloud/jobs/poller.h"

#include <QScopeGuard>

#include <algorithm>

namespace sv {

// An interval of 2 s with a back-off of 3 s gives 8 s after two failures, unless `longestPause` is
// shorter.
Duration PollPolicy::pauseAfter(int failuresInARow) const {
    return std::min(interval + backOff * failuresInARow, longestPause);
}

Task<PollEnd> Poller::run(PollPolicy policy, Check check) {
    const int self = current_ = ++runs_;
    const auto end = qScopeGuard([this, self] {
        // A run that a newer one has replaced must not stop its successor when it ends.
        if (current_ == self)
            stop();
    });
    const Duration began = clock_.elapsed();
    int failures = 0;
    for (int checks = 0; current_ == self; ++checks) {
        if ((policy.checkLimit && checks >= *policy.checkLimit) ||
            (policy.timeLimit && clock_.elapsed() - began >= *policy.timeLimit))
            co_return PollEnd::LimitReached;
        if (!co_await pause_(policy.pauseAfter(failures)) || current_ != self)
            break;
        const Poll found = co_await check();
        // Read before `current_` is looked at again, so a check that finds the job finished counts
        // even if `stop` came meanwhile.
        if (found == Poll::Finished)
            co_return PollEnd::Finished;
        failures = found == Poll::Failed ? failures + 1 : 0;
    }
    co_return PollEnd::Stopped;
}

} // namespace sv
