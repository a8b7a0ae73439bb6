/*
 * Answers from the shared sign-in state, which it follows only from completion on; changed is sent
 * once at that point so that bindings read earlier are evaluated again.
 */
#include "ui/glam/access/member_gate.h"

#include "core/auth/sign_in_state.h"
#include "routes/account_routes.h"

namespace sv {

void MemberGate::componentComplete() {
    ScreenPart::componentComplete();
    connect(&services().get<SignInState>(), &SignInState::changed, this, &MemberGate::changed);
    emit changed();
}

bool MemberGate::isMember() const {
    return isComponentComplete() && services().get<SignInState>().member();
}

void MemberGate::signIn() {
    if (screen())
        screen()->open(LoginRoute{});
}

} // namespace sv
