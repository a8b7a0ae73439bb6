#pragma once

#include "base/async/task.h"
#include "base/errors.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace sv {

/// The answering side of a wait: turns a callback or a signal into a task. For the UI thread only.
///
/// Copies share one answer, and the first answer counts. Waiters resume from the event loop, never inside
/// `complete`. When the last copy goes away unanswered they get `Cancelled`, so every wait ends; a coroutine
/// that waits should therefore not hold a copy itself.
template <typename T = void>
class Completer {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    void complete() const
        requires std::is_void_v<T>
    {
        handle_->state->settle(Value{}, nullptr);
    }
    void complete(Value value) const { handle_->state->settle(std::move(value), nullptr); }
    void fail(std::exception_ptr error) const { handle_->state->settle(std::nullopt, std::move(error)); }
    bool isCompleted() const { return handle_->state->isSettled(); }

    /// Waits for the answer. Any number of tasks may wait.
    Task<T> task() const { return await(handle_->state); }

private:
    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        bool isSettled() const { return value || error; }
        void settle(std::optional<Value> answer, std::exception_ptr failure) {
            if (isSettled())
                return;
            if (answer)
                value.emplace(std::move(*answer));
            error = std::move(failure);
            for (const auto waiter : std::exchange(waiters, {}))
                post([waiter] { waiter.resume(); });
        }
    };

    struct Handle {
        std::shared_ptr<State> state = std::make_shared<State>();
        ~Handle() {
            if (!state->isSettled())
                state->settle(std::nullopt, std::make_exception_ptr(Cancelled()));
        }
    };

    struct Awaiter {
        State* state;
        bool await_ready() const noexcept { return state->isSettled(); }
        void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };

    static Task<T> await(std::shared_ptr<State> state) {
        co_await Awaiter{state.get()};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (state.use_count() > 1)
                    co_return T(*state->value);
            }
            co_return std::move(*state->value);
        }
    }

    std::shared_ptr<Handle> handle_ = std::make_shared<Handle>();
};

/// Hands the outcome of `task`, value or failure, to `completer`.
template <typename T>
Task<> forwardTo(Task<T> task, Completer<T> completer) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            completer.complete();
        } else {
            completer.complete(co_await task);
        }
    } catch (...) {
        completer.fail(std::current_exception());
    }
}

} // namespace sv
