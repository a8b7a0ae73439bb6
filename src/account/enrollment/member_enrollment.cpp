#include "account/enrollment/member_enrollment.h"

#include "cloud/api/cloud_api.h"
#include "routes/account_routes.h"

namespace sv {

Task<bool> MemberEnrollment::ensure(ScreenModel* from, std::optional<QDate> initialBirth) {
    const auto alive = from->shared_from_this();
    if (!from->isMember()) {
        // A sign-in replaces the guest's pages, so there is no caller left to go on.
        co_await from->open(LoginRoute{.requireEnrollment = false});
        co_return false;
    }

    MemberEnrollmentRoute page{.initialBirth = initialBirth};
    try {
        page.access = co_await from->service<CloudApi>().call("GET", "/v1/member/access");
    } catch (const std::exception&) {
        page.failure = std::current_exception();
    }
    if (!from->isCurrent())
        co_return false;
    if (page.access && textAt(*page.access, "state") == "active")
        co_return true;
    const std::optional<bool> active = co_await from->open(std::move(page));
    co_return active.value_or(false) && from->isCurrent();
}

} // namespace sv
