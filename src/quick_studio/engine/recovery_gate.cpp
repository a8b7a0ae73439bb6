/*
 * Keeps one UnknownJob per project and blocks the project once failed() returns true.
 */
#include "quick_studio/engine/recovery_gate.h"

#include "cloud/api/cloud_failure.h"

namespace sv {

void BeautyRecoveryGate::recordFailure(const QString& projectId, const std::exception& failure) {
    const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure);
    if (!refusal || (refusal->status != 404 && refusal->status != 410))
        return;
    // try_emplace keeps a count already begun and constructs only for a new project.
    UnknownJob& heard = heard_.try_emplace(projectId, clock_, interval_).first->second;
    if (heard.failed(failure))
        blocked_.insert(projectId);
}

} // namespace sv
