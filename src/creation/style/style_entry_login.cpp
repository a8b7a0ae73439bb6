// Photo Select's way through a sign-in. A guest's sign-in rebuilds the application, so the selection is
// parked for the new account; a member who only had to sign in again comes back to the same page, which goes
// on.
#include "core/auth/member_auth.h"
#include "creation/style/style_entry_model.h"
#include "routes/account_routes.h"

#include <QScopeGuard>

namespace sv {

Task<> StyleEntryModel::handOverToLogin() {
    if (busy_ || !canSignIn())
        co_return;
    signingIn_ = true;
    setBusy(true);
    try {
        co_await saveRecord();
        if (isCurrent() && co_await signInKeepingSelection() && isMember())
            co_await resumeAfterLogin();
    } catch (const std::exception&) {
        message_ = translatable("로그인을 완료하지 못했습니다. 선택한 사진은 유지됩니다.");
    }
    signingIn_ = false;
    setBusy(false);
}

/// True when the sign-in was completed and this page is still its account's.
Task<bool> StyleEntryModel::signInKeepingSelection() {
    auto& parked = service<LoginContinuations>().selection;
    std::shared_ptr<SelectionLoginContinuation> capture;
    if (!isMember()) {
        capture = co_await SelectionLoginContinuation::capture(sharedStore());
        if (!isCurrent())
            co_return false;
        parked = capture;
    }
    // Only a new account may take it: one that signs in later, from elsewhere, did not ask for it.
    const auto unpark = qScopeGuard([&] {
        if (parked == capture && service<SignInState>().memberId() == memberId())
            parked.reset();
    });

    setBusy(false);
    const auto completed = std::make_shared<bool>(false);
    co_await open(LoginRoute{.entry = {},
                             .requireEnrollment = false,
                             .skipContinuation = true,
                             .onDone = [completed](std::optional<QDate>) { *completed = true; }});
    co_return *completed&& isCurrent();
}

Task<> StyleEntryModel::resumeAfterLogin() {
    SelectionLoginResume resume;
    try {
        co_await resume.run([this] { return isCurrent(); }, [this] { return save(false); },
                            [this] { return verifyMember(); });
    } catch (const std::exception&) {
        requireLogin();
    }
}

Task<bool> StyleEntryModel::verifyMember() {
    auto& auth = service<MemberAuth>();
    co_await clock().withTimeout(20s, auth.reload());
    if (!isCurrent())
        co_return false;
    if (!auth.member()->emailVerified) {
        requireLogin();
        co_return false;
    }
    co_await clock().withTimeout(20s, auth.idToken(MemberAuth::Refresh::Forced));
    co_return true;
}

} // namespace sv
