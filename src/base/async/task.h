#pragma once

#include <qcorotask.h>

#include <functional>

namespace sv {

/// An asynchronous result. A task starts when it is called and always resumes on the UI thread.
/// Coroutine parameters are values, and no capturing lambda is a coroutine.
template <typename T = void>
using Task = QCoro::Task<T>;

/// Runs `call` from the UI thread's event loop. May be called on any thread.
void post(std::function<void()> call);

/// Resumes in a later turn of the event loop.
Task<> nextTurn();

} // namespace sv
