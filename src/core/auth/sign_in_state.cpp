/*
 * Stores the member before signalling, and stays silent when no field differs.
 */
#include "core/auth/sign_in_state.h"

namespace sv {

void SignInState::publish(std::optional<Member> member) {
    if (member_ == member)
        return;
    member_ = std::move(member);
    emit changed();
}

} // namespace sv
