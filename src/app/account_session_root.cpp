#include "app/account_session_root.h"

#include "app/boot/boot_model.h"
#include "base/async/background.h"
#include "cloud/clips/glam_video_pack.h"
#include "core/auth/sign_in_state.h"
#include "idol_stage/showcase/preview_route_observer.h"

namespace sv {

AccountSessionRoot::~AccountSessionRoot() {
    // The program ends: what the pages write as they close, such as a draft still waiting for its pause,
    // is let finish before the account stops taking writes.
    closeSession(finishBackgroundWork);
}

void AccountSessionRoot::start() {
    services_->get<GlamVideoPack>().init();
    connect(&services_->get<SignInState>(), &SignInState::changed, this,
            &AccountSessionRoot::showSignedInAccount);
    showSignedInAccount();
}

void AccountSessionRoot::showSignedInAccount() {
    const QString memberId = services_->get<SignInState>().memberId();
    if (session_ && session_->memberId() == memberId)
        return;
    closeSession();
    session_ = AccountSession::open(services_, memberId);
    // Before the frame's own followers, the desktop's route tracker among them.
    previewRouteObserver().observe(session_->navigator());
    session_->navigator().open(BootRoute{});
    emit sessionChanged();
}

void AccountSessionRoot::closeSession(const std::function<void()>& settle) {
    if (const ScreenContext ended = std::exchange(session_, nullptr)) {
        ended->close(settle);
        emit sessionChanged();
    }
}

} // namespace sv
