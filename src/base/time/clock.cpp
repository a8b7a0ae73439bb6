/*
 * Runs timed calls on Qt's event loop and builds delays on top of them. A `Timer` owns the shared
 * state of its call, while the pending Qt timer holds only a weak reference, so dropping the
 * `Timer` is enough to cancel.
 */
#include "base/time/clock.h"

#include <QTimer>

namespace sv {
namespace {

class SystemClock final : public Clock {
public:
    qint64 microsecondsSinceEpoch() const override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    }

    Duration elapsed() const override {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

private:
    void schedule(Duration interval, const std::shared_ptr<Timer::State>& state) override {
        const Duration longest(std::numeric_limits<int>::max());
        // `context_` ties the pending call to this clock: Qt drops it once the clock is destroyed,
        // so the captured `this` is not used afterwards.
        QTimer::singleShot(std::clamp(interval, 0ms, longest), Qt::PreciseTimer, &context_,
                           [this, interval, weak = std::weak_ptr(state)] {
                               const auto due = weak.lock();
                               if (!due || !due->call)
                                   return;
                               // The next round is set up before the call runs, so the time the
                               // call takes is not added to the interval. If the call stops its
                               // timer, that round finds the state gone and does nothing.
                               if (due->repeats)
                                   schedule(interval, due);
                               due->fire();
                           });
    }

    QObject context_;
};

} // namespace

// A single call is taken out of the state first, so its timer already reads as inactive while it
// runs.
void Timer::State::fire() {
    // A copy, since the call may end its own timer.
    const auto due = repeats ? call : std::exchange(call, nullptr);
    if (due)
        due();
}

Timer Clock::start(Duration interval, std::function<void()> call, bool repeats) {
    auto state = std::make_shared<Timer::State>(Timer::State{std::move(call), repeats});
    schedule(interval, state);
    return Timer(std::move(state));
}

Task<> Clock::delay(Duration duration) {
    // The list keeps the timers of running delays alive, without which they would be cancelled.
    // Finished ones are cleared out here, at the next delay, and not from inside their own call.
    std::erase_if(delays_, [](const Delay& delay) { return delay.end.isCompleted(); });
    const Completer<> end;
    delays_.push_back({after(duration, [end] { end.complete(); }), end});
    return end.task();
}

std::shared_ptr<Clock> makeSystemClock() {
    return std::make_shared<SystemClock>();
}

} // namespace sv
