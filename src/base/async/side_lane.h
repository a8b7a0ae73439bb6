#pragma once

#include "base/async/task.h"

#include <functional>

namespace sv {

/// As `inBackground`, for work that comes in heaps, such as a wall of pictures. It queues for a few workers
/// of its own, so the store and uploads never wait behind it, and one piece follows another without the UI
/// thread.
Task<> inSideLane(std::function<void()> work);

} // namespace sv
