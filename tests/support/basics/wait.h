#pragma once

#include "base/async/completer.h"

#include <QString>

#include <gmock/gmock.h>

#include <chrono>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace sv::test {

/// Runs the event loop until `condition` holds. False when real time runs out first. Test time does not move.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = std::chrono::seconds(30));

/// Runs the event loop until `task` ends, and gives its result or throws its exception.
template <typename T>
T await(Task<T> task) {
    if (!waitUntil([&] { return task.isReady(); }))
        throw std::logic_error("The task did not end.");
    return task.operator co_await().await_resume();
}

/// The message of the `Error` with which `task` fails; empty when it succeeds.
template <typename Error = Failure, typename T>
QString failureOf(Task<T> task) {
    try {
        await(std::move(task));
    } catch (const Error& error) {
        return messageOf(error);
    }
    return {};
}

} // namespace sv::test

#define ASSERT_EVENTUALLY(...)                                                                               \
    ASSERT_TRUE(::sv::test::waitUntil([&] { return bool(__VA_ARGS__); })) << #__VA_ARGS__
