#pragma once

#include <chrono>
#include <functional>

namespace sv::test {

/// The processor time that the calling thread spends in `work`. Unlike the time on the wall, it does not grow
/// while other processes hold the cores, so a bound on it holds on a busy machine too.
std::chrono::milliseconds processorTimeOf(const std::function<void()>& work);

} // namespace sv::test
