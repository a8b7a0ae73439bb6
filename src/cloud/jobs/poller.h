#pragma once

#include "base/time/clock.h"

#include <functional>
#include <optional>

namespace sv {

/// How often a job is asked for, and for how long.
struct PollPolicy {
    Duration interval;
    /// Lengthens the pause for each failed check in a row, up to `longestPause`.
    Duration backOff = 0ms;
    Duration longestPause = Duration::max();
    /// No pause begins once this much time has passed, or after this many checks.
    std::optional<Duration> timeLimit = {};
    std::optional<int> checkLimit = {};

    Duration pauseAfter(int failuresInARow) const;
};

/// What one check has found.
enum class Poll { Pending, Failed, Finished };

enum class PollEnd { Finished, LimitReached, Stopped };

/// Follows a job: pauses, checks, and pauses again, so that checks never overlap however slow the service is.
class Poller {
public:
    using Check = std::function<Task<Poll>()>;

    /// `owner`, usually a screen model, gives the `clock()` and a `delay` that answers false once it no
    /// longer wants the job. So closing a screen ends its polling. The owner outlives every `run`.
    template <typename Owner>
    explicit Poller(Owner& owner)
        : clock_(owner.clock()), pause_([&owner](Duration duration) { return owner.delay(duration); }) {}

    /// Begins with a pause, and takes the place of an earlier run. An exception of `check` ends it and
    /// reaches the caller; a check that wants to go on catches it and answers `Poll::Failed`.
    Task<PollEnd> run(PollPolicy policy, Check check);

    /// No further check begins. The run answers when its pause or its check is over.
    void stop() { current_ = 0; }

    bool isRunning() const { return current_ != 0; }

private:
    const Clock& clock_;
    std::function<Task<bool>(Duration)> pause_;
    int runs_ = 0;
    int current_ = 0;
};

} // namespace sv
