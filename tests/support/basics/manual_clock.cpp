/*
 * Keeps timers in a multimap sorted by due time and fires them only as `advance` moves the elapsed
 * time forward. Each entry holds its timer weakly, so one that is gone or has lost its call is
 * dropped when its turn comes.
 */
#include "support/basics/manual_clock.h"

#include <QCoreApplication>

namespace sv::test {

ManualClock::ManualClock() : origin_(QDateTime::currentMSecsSinceEpoch() * 1000) {}

void ManualClock::schedule(Duration interval, const std::shared_ptr<Timer::State>& state) {
    // At 0 ms a repeating timer would come due again within the same `advance`, which would then
    // never end.
    due_.insert({elapsed_ + std::max(interval, state->repeats ? 1ms : 0ms), {interval, state}});
}

void ManualClock::advance(Duration duration) {
    const Duration end = elapsed_ + duration;
    while (!due_.empty() && due_.begin()->first <= end) {
        const auto next = due_.extract(due_.begin());
        const auto state = next.mapped().state.lock();
        if (!state || !state->call)
            continue;
        // The clock stands at the timer's own due time while it fires, so whatever the call
        // schedules counts from there.
        elapsed_ = next.key();
        // Hours pass as they do for a sleeping computer: a periodic timer does not make up its missed beats.
        if (state->repeats && duration > 1h)
            due_.insert({end + next.mapped().interval, next.mapped()});
        else if (state->repeats)
            schedule(next.mapped().interval, state);
        state->fire();
        QCoreApplication::sendPostedEvents();
    }
    elapsed_ = end;
}

int ManualClock::activeTimers() const {
    return int(std::ranges::count_if(due_, [](const auto& entry) {
        const auto state = entry.second.state.lock();
        return state && state->call;
    }));
}

} // namespace sv::test
