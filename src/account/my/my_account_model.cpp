/*
 * Puts the sign-in state into words for the account card and opens the login page. The texts tell
 * three cases apart: a member, a guest once MemberAuth is ready, and a connection not yet
 * confirmed. start() follows both services that the texts draw on.
 */
#include "account/my/my_account_model.h"

#include "core/auth/member_auth.h"
#include "routes/account_routes.h"

namespace sv {

void MyAccountModel::start() {
    follow(service<SignInState>(), &SignInState::changed);
    follow(service<MemberAuth>(), &MemberAuth::becameReady);
}

bool MyAccountModel::isConfirmed() const {
    return service<MemberAuth>().ready();
}

QString MyAccountModel::status() const {
    // Membership comes first, so a member reads as signed in whatever isConfirmed() says.
    return isMember()      ? tr("로그인됨")
           : isConfirmed() ? tr("게스트 · 로그인 전")
                           : tr("로그인 연결 확인 필요");
}

QString MyAccountModel::heading() const {
    const auto& member = service<SignInState>().member();
    if (!member)
        return tr("나의 스타베일");
    // A name made only of spaces counts as no name.
    const QString name = member->displayName.trimmed();
    return name.isEmpty() ? tr("내 계정") : name;
}

QString MyAccountModel::email() const {
    return service<SignInState>().member().value_or(Member()).email.trimmed();
}

QString MyAccountModel::description() const {
    if (isMember())
        return tr("내 계정과 저장한 작품을 관리합니다.");
    return isConfirmed() ? tr("로그인하면 회원 전용 AI 작업을 이용할 수 있습니다.")
                         : tr("계정 연결 상태를 확인할 수 없습니다. 계정 화면에서 안내를 확인해 주세요.");
}

Task<> MyAccountModel::visitLogin() {
    if (isBusy())
        co_return;
    // Held until the login page closes, so a second enter() meanwhile returns above.
    const auto busy = occupy();
    co_await open(LoginRoute{});
}

} // namespace sv
