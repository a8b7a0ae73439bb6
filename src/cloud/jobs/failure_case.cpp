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

FailureCase ofCloud(const CloudFailure& failure) {
    // The client calls a 404 "service_unavailable" too, so the status is read first.
    if (failure.status)
        return byStatus(*failure.status);
    if (failure.code == "service_unavailable")
        return FailureCase::Trouble;
    // "timeout", "network", "invalid_response", and no code at all: the client's own word that it does not
    // know what became of the request. A token that is missing also has no code; asking again is harmless.
    if (failure.code.isEmpty() || failure.code == "timeout" || failure.code == "network" ||
        failure.code == "invalid_response")
        return FailureCase::MayHaveArrived;
    // "authentication_token", "training_unavailable" and the codes of features: refused before sending.
    return FailureCase::Refused;
}

} // namespace

FailureCase classifyFailure(const std::exception& failure) {
    if (const auto* cloud = dynamic_cast<const CloudFailure*>(&failure))
        return ofCloud(*cloud);
    // A refusal of the beauty client, a download's status, an upload's refusal.
    if (const auto* http = dynamic_cast<const HttpError*>(&failure); http && http->status)
        return byStatus(http->status);
    // An error page is unreadable as JSON, but its status still says what the service did.
    if (const auto* unreadable = dynamic_cast<const UnreadableAnswer*>(&failure))
        return unreadable->status >= 300 ? byStatus(unreadable->status) : FailureCase::MayHaveArrived;
    // Checks of the request or of local files before anything was sent.
    if (dynamic_cast<const ArgumentError*>(&failure) || dynamic_cast<const StateError*>(&failure) ||
        dynamic_cast<const FormatError*>(&failure) || dynamic_cast<const FileError*>(&failure))
        return FailureCase::Refused;
    // Transport breaks, time limits, oversized answers, a wait that was given up, and the unforeseen.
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
