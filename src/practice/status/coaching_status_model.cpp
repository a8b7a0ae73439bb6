/*
 * Runs one status request at a time and leaves behind either the coach's sentence or a failure
 * text, with changed telling the page when to read it.
 */
#include "practice/status/coaching_status_model.h"

#include "cloud/api/cloud_api.h"
#include "practice/status/coaching_status.h"

namespace sv {

Task<> CoachingStatusModel::ask() {
    // The flag is read and set in one step, so a second press during the wait ends here and sends
    // nothing.
    if (std::exchange(busy_, true))
        co_return;
    message_.reset();
    emit changed();
    try {
        const Json status = co_await service<CloudApi>().call("GET", "/v1/coaching/status");
        // An answer for another account, or for a closed page, changes nothing but the busy state.
        if (isCurrent())
            message_ = coachingConnectionMessage(status, field_, coachId_);
    } catch (const std::exception& failure) {
        if (isCurrent()) {
            const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
            // The service's failure text exists in one form only, so it fills both languages.
            message_ = cloud ? KoEnText{cloud->message(), cloud->message()}
                             : KoEnText{"코칭 연결을 확인하지 못했습니다. 다시 눌러 주세요.",
                                        "Could not check the coaching connection. Please try again."};
        }
    }
    busy_ = false;
    if (!isClosed())
        emit changed();
}

} // namespace sv
