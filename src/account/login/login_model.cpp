#include "account/login/login_model.h"

#include "account/enrollment/age_rule.h"
#include "account/enrollment/member_enrollment.h"
#include "core/auth/auth_diagnostics.h"
#include "core/auth/member_auth.h"

namespace sv {
namespace {

bool speaksToMember(const std::exception& failure) {
    return dynamic_cast<const CloudFailure*>(&failure) || dynamic_cast<const GoogleSignInFailure*>(&failure);
}

} // namespace

void LoginModel::start() {
    follow(service<SignInState>(), &SignInState::changed);
    follow(auth(), &MemberAuth::becameReady);
}

MemberAuth& LoginModel::auth() const {
    return service<MemberAuth>();
}

LoginModel::Step LoginModel::step() const {
    if (!isMember())
        return signingUp_ ? Step::New : Step::Entry;
    return auth().member() && auth().member()->emailVerified ? Step::Ready : Step::Verify;
}

bool LoginModel::isServiceReady() const {
    return auth().ready();
}

bool LoginModel::isAgeAllowed() const {
    return canSubmitAccount(birth_, signingUp_, todayInKorea(clock()));
}

void LoginModel::submitEmail() {
    if (canSubmit())
        launch(authenticate(Attempt::Email));
}

void LoginModel::continueWithGoogle() {
    if (canSubmit())
        launch(authenticate(Attempt::Google));
}

void LoginModel::switchMode() {
    signingUp_ = !signingUp_;
    error_ = errorCode_ = notice_ = {};
    emit changed();
}

void LoginModel::loginInstead() {
    signingUp_ = false;
    error_ = errorCode_ = {};
    emit changed();
}

Task<> LoginModel::authenticate(Attempt attempt) {
    if (isBusy())
        co_return;
    error_ = errorCode_ = notice_ = {};
    method_ = attempt == Attempt::Google ? LoginMethod::google : LoginMethod::email;
    const auto busy = occupy();

    auto& parked = service<LoginContinuations>();
    const bool handsOver = !route_.skipContinuation && attempt != Attempt::SignOut && !isMember();
    const auto armed = handsOver ? parked.arm(route_.entry) : nullptr;
    try {
        co_await perform(attempt);
        if (attempt == Attempt::SignOut) {
            notice_ = translatable("로그아웃되었습니다.");
            birth_.reset();
        } else if (isSameUser()) {
            co_await completeSignIn();
        }
    } catch (const std::exception& failure) {
        AuthDiagnostics::failure(failure);
        if (parked.accountEntry == armed)
            parked.accountEntry.reset();
        explain(failure);
    }
}

Task<> LoginModel::perform(Attempt attempt) {
    if (attempt == Attempt::Email)
        co_await emailLogin();
    else if (attempt == Attempt::Google)
        co_await auth().google(closing_.get_token());
    else if (attempt == Attempt::SignOut)
        co_await auth().signOut();
}

Task<> LoginModel::emailLogin() {
    if (!isAgeAllowed())
        throw CloudFailure(translatable("가입 전에 생년월일을 확인해 주세요."));
    const QString email = email_.trimmed();
    if (!email.contains('@') || password_.size() < 6)
        throw CloudFailure(translatable("이메일과 비밀번호(6자 이상)를 입력해 주세요."));
    if (signingUp_) {
        co_await auth().createAccount(email, password_);
        co_await auth().sendVerificationMail();
    } else {
        co_await auth().signInWithPassword(email, password_);
    }
}

Task<> LoginModel::completeSignIn() {
    AuthDiagnostics::begin(AuthStage::reloadUser);
    co_await auth().reload();
    AuthDiagnostics::complete();
    // The service learns from a fresh token that the address has been verified.
    AuthDiagnostics::begin(AuthStage::tokenRefresh);
    co_await auth().idToken(MemberAuth::Refresh::Forced);
    AuthDiagnostics::complete();
    if (!isCurrent())
        co_return;
    if (step() == Step::Verify) {
        notice_ = translatable("메일함에서 인증 링크를 누른 뒤 아래의 이메일 인증 확인을 눌러 주세요.");
        co_return;
    }

    AuthDiagnostics::begin(AuthStage::memberEnrollment);
    if (route_.requireEnrollment && !co_await MemberEnrollment::ensure(this, birth_))
        co_return;
    AuthDiagnostics::complete();

    AuthDiagnostics::begin(AuthStage::returnToScreen);
    if (route_.onDone)
        route_.onDone(birth_);
    dismiss();
    AuthDiagnostics::complete();
}

void LoginModel::explain(const std::exception& failure) {
    if (const auto* refusal = dynamic_cast<const AuthFailure*>(&failure)) {
        errorCode_ = refusal->code;
        error_ = method_ == LoginMethod::google ? googleLoginMessage(failure, languageCode() == "ko")
                                                : accountErrorMessage(errorCode_);
    } else {
        error_ = speaksToMember(failure) ? messageOf(failure) : accountErrorMessage({});
    }
}

Task<> LoginModel::mail(bool reset) {
    if (isBusy())
        co_return;
    error_ = notice_ = {};
    const auto busy = occupy();
    try {
        if (!reset) {
            co_await auth().sendVerificationMail();
            notice_ = translatable("인증 메일을 보냈습니다. 메일함과 스팸함을 확인해 주세요.");
        } else if (email_.contains('@')) {
            co_await auth().sendPasswordResetMail(email_.trimmed());
            notice_ = translatable(
                "등록된 이메일이면 비밀번호 재설정 안내를 받을 수 있습니다. 스팸함도 확인해 주세요.");
        } else {
            error_ = translatable("먼저 이메일을 입력해 주세요.");
        }
    } catch (const AuthFailure& failure) {
        error_ = accountErrorMessage(failure.code);
    } catch (const std::exception&) {
        error_ = translatable("메일 요청을 완료하지 못했습니다. 잠시 후 다시 시도해 주세요.");
    }
}

Task<> LoginModel::reconnect() {
    if (isBusy())
        co_return;
    error_.clear();
    const auto busy = occupy();
    co_await auth().initialize();
    if (!isServiceReady())
        error_ = translatable(
            "로그인 서비스가 아직 연결되지 않았습니다. 예시를 둘러보고 잠시 후 다시 시도해 주세요.");
}

Task<> LoginModel::pickBirth() {
    if (const auto picked = co_await open(birthPicker(tr("생년월일 확인"), birth_, todayInKorea(clock())))) {
        birth_ = picked;
        emit changed();
    }
}

} // namespace sv
