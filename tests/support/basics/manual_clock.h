#pragma once

#include "base/time/clock.h"

#include <map>

namespace sv::test {

/// A clock that starts at the real time and moves only when the test says so.
class ManualClock final : public Clock {
public:
    ManualClock();

    qint64 microsecondsSinceEpoch() const override { return origin_ + elapsed_.count() * 1000; }
    Duration elapsed() const override { return elapsed_; }

    /// Fires what falls due, in order, and lets the tasks that it wakes run.
    void advance(Duration duration);
    /// Sets the wall clock, backwards too. No timer fires.
    void setNow(const QDateTime& now) { origin_ = (now.toMSecsSinceEpoch() - elapsed_.count()) * 1000; }

    int activeTimers() const;

private:
    struct Scheduled {
        Duration interval;
        std::weak_ptr<Timer::State> state;
    };

    void schedule(Duration interval, const std::shared_ptr<Timer::State>& state) override;

    qint64 origin_;
    Duration elapsed_ = 0ms;
    std::multimap<Duration, Scheduled> due_;
};

} // namespace sv::test
