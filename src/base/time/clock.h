#pragma once

#include "base/async/completer.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace sv {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// A scheduled call. It is cancelled when its timer is stopped, replaced or destroyed, also from inside the
/// call.
class [[nodiscard]] Timer {
public:
    struct State {
        std::function<void()> call;
        bool repeats = false;

        /// Called by the clock when the time has come.
        void fire();
    };

    Timer() = default;
    explicit Timer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void stop() { state_.reset(); }
    bool isActive() const { return state_ && state_->call; }
    /// For a second party that may end the timer by clearing its call.
    std::weak_ptr<State> watch() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

/// The source of every date, timer and time limit, so that a test can pass a day at once.
class Clock {
public:
    virtual ~Clock() = default;

    /// Wall-clock time, which may jump.
    virtual qint64 microsecondsSinceEpoch() const = 0;
    /// Time since some fixed moment, which never jumps. For measuring.
    virtual Duration elapsed() const = 0;

    qint64 millisecondsSinceEpoch() const { return microsecondsSinceEpoch() / 1000; }
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch()); }

    Timer after(Duration delay, std::function<void()> call) { return start(delay, std::move(call), false); }
    Timer every(Duration period, std::function<void()> call) { return start(period, std::move(call), true); }

    /// Resumes after `duration`. A screen uses `ScreenModel::delay`, which also ends when the screen closes.
    Task<> delay(Duration duration);

    /// The outcome of `task`, or `TimeoutError` after `limit`. The task itself runs on.
    template <typename T>
    Task<T> withTimeout(Duration limit, Task<T> task) {
        const Completer<T> first;
        const Timer timer = after(limit, [first] { first.fail(std::make_exception_ptr(TimeoutError())); });
        forwardTo(std::move(task), first);
        if constexpr (std::is_void_v<T>)
            co_await first.task();
        else
            co_return co_await first.task();
    }

protected:
    /// Fires `state` after `interval`, and again and again if it repeats, for as long as it exists.
    virtual void schedule(Duration interval, const std::shared_ptr<Timer::State>& state) = 0;

private:
    Timer start(Duration interval, std::function<void()> call, bool repeats);

    struct Delay {
        Timer timer;
        Completer<> end;
    };
    std::vector<Delay> delays_;
};

/// The machine's clock, with timers on the UI thread's event loop.
std::shared_ptr<Clock> makeSystemClock();

} // namespace sv
