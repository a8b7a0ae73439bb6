#include "cloud/jobs/failure_case.h"

#include "cloud/api/cloud_failure.h"

namespace sv {
namespace {

FailureCase byStatus(int status) {
    if (status == 404 || status == 410)
        return FailureCase::Unknown;
    if (status == 408)
        return FailureCase::MayHaveArrived;
    if (status == 429 || status >= 500)
        return FailureCase::Trouble;
    return FailureCase::Refused;
}

} // namespace

FailureCase classifyFailure(const std::exception& failure) {
    if (const auto* cloud = dynamic_cast<const CloudFailure*>(&failure)) {
        if (cloud->code == "timeout" || cloud->code == "network" || cloud->code == "invalid_response")
            return FailureCase::MayHaveArrived;
        // The client names a 404 "service_unavailable" too: the status is what the service said.
        if (cloud->status)
            return byStatus(*cloud->status);
        if (cloud->code == "service_unavailable")
            return FailureCase::Trouble;
        if (cloud->code.isEmpty())
            return FailureCase::MayHaveArrived;
        return FailureCase::Refused;
    }
    if (const auto* beauty = dynamic_cast<const BeautyApiException*>(&failure))
        return byStatus(beauty->status);
    if (dynamic_cast<const ArgumentError*>(&failure) || dynamic_cast<const StateError*>(&failure))
        return FailureCase::Refused;
    // Transport breaks, time limits, unreadable or oversized answers and plain HTTP errors: whatever happened
    // on the service is not known here.
    return FailureCase::MayHaveArrived;
}

FailureCase classifyFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return classifyFailure(error);
    } catch (...) {
        return FailureCase::MayHaveArrived;
    }
}

} // namespace sv
