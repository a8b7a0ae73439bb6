#pragma once

#include "base/async/task.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace sv {

namespace detail {
Task<> runOnWorker(std::function<void()> work);
}

/// Runs `work` on a worker thread and resumes on the UI thread with its result or its exception.
/// For whatever blocks: files, hashing, decoding, scaling, Base64, large JSON.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
Task<Result> inBackground(Work work) {
    if constexpr (std::is_void_v<Result>) {
        co_await detail::runOnWorker([&work] { work(); });
    } else {
        std::optional<Result> result;
        co_await detail::runOnWorker([&work, &result] { result.emplace(work()); });
        co_return std::move(*result);
    }
}

/// Lets workers and the tasks that wait for them run until none is left. For the end of the process.
void finishBackgroundWork();

} // namespace sv
