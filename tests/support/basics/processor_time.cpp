/*
 * Reads the calling thread's processor clock before and after the work and gives the difference in
 * whole milliseconds, rounded down: 2.9 ms counts as 2. Work handed to other threads is not
 * counted.
 */
#include "support/basics/processor_time.h"

#include <ctime>

namespace sv::test {
namespace {

std::chrono::nanoseconds threadTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

std::chrono::milliseconds processorTimeOf(const std::function<void()>& work) {
    const auto before = threadTime();
    work();
    return std::chrono::duration_cast<std::chrono::milliseconds>(threadTime() - before);
}

} // namespace sv::test
