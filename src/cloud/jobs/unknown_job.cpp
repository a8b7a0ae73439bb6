/*
 * Counts the failures classified as `Unknown` and gives the job up only when both their number and
 * the time since the first one suffice.
 */
#include "cloud/jobs/unknown_job.h"

#include "cloud/jobs/failure_case.h"

#include <algorithm>

namespace sv {

// The division rounds up and the first read is added: 5 s gives 12 + 1 = 13 reads, 7 s gives 9 + 1
// = 10. An interval below one tick is raised to one, which avoids dividing by zero.
UnknownJob::UnknownJob(const Clock& clock, Duration interval)
    : clock_(clock),
      needed_(
          int((window + std::max(interval, Duration(1)) - Duration(1)) / std::max(interval, Duration(1))) +
          1) {}

bool UnknownJob::failed(const std::exception& failure) {
    if (classifyFailure(failure) == FailureCase::Unknown) {
        if (!since_)
            since_ = clock_.elapsed();
        ++heard_;
    }
    return isGivenUp();
}

bool UnknownJob::failed(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return failed(error);
    } catch (...) {
        return isGivenUp();
    }
}

bool UnknownJob::readPast(const std::exception& failure) {
    const bool unknown = classifyFailure(failure) == FailureCase::Unknown;
    return !failed(failure) && unknown;
}

bool UnknownJob::isGivenUp() const {
    // Both conditions are needed: a burst of quick reads lacks the time, and a few reads far apart
    // lack the number.
    return since_ && heard_ >= needed_ && clock_.elapsed() - *since_ >= window;
}

} // namespace sv
