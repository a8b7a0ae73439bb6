// What the login page says at each step.
#include "account/enrollment/age_rule.h"
#include "account/login/login_model.h"
#include "core/auth/member_auth.h"

namespace sv {

// Membership is asked first, so a signed-in member sees the account title even while signingUp_ is
// still true.
QString LoginModel::title() const {
    return isMember() ? tr("내 계정") : signingUp_ ? tr("회원가입") : tr("로그인");
}

QString LoginModel::headline() const {
    // A new Step needs a case here and in guide(): control that leaves the switch reaches
    // Q_UNREACHABLE(), which is undefined behaviour in a release build.
    switch (step()) {
    case Step::Entry:
        return koEn("이메일로 로그인", "Sign in with email");
    case Step::New:
        return tr("나의 첫 아이돌 모먼트.");
    case Step::Verify:
        return tr("메일 한 번 확인하면,\n다음 장면으로.");
    case Step::Ready:
        return tr("준비된 나로, 계속하기.");
    }
    Q_UNREACHABLE();
}

QVariantMap LoginModel::guide() const {
    // Both languages go out together with a key, so whoever reads the map picks the language.
    const auto saying = [](const char* key, const char* korean, const char* english) {
        return QVariantMap{{"key", key}, {"korean", korean}, {"english", english}};
    };
    switch (step()) {
    case Step::Entry:
        return saying("login-entry",
                      "가입한 이메일로 로그인해 주세요. 처음 오셨다면 아래 ‘새 계정 만들기’를 누르세요.",
                      "Sign in with the email you registered. If this is your first visit, choose the "
                      "sign-up option below.");
    case Step::New:
        return saying("login-new",
                      "생년월일과 가입 정보를 차례로 입력해 주세요. 가입 후 이메일을 확인할 수 있어요.",
                      "Enter your date of birth and account details. After signing up, check your email.");
    case Step::Verify:
        return saying(
            "login-verify", "받은 편지함에서 인증 링크를 열고 이 화면의 이메일 인증 확인을 눌러 주세요.",
            "Open the verification link in your inbox, then come back and check your email verification.");
    case Step::Ready:
        return saying("login-ready", "인증된 계정이에요. 계속하기를 눌러 방금 보던 화면으로 돌아가세요.",
                      "Your email is verified. Tap Continue to return to the previous screen.");
    }
    Q_UNREACHABLE();
}

QString LoginModel::address() const {
    const auto& member = auth().member();
    // A missing member and a member with an empty email get the same label, so the page has text
    // in either case.
    return member && !member->email.isEmpty() ? member->email : translatable("내 계정");
}

QString LoginModel::birthLabel() const {
    // The sv:: is needed. Without it the name finds this method, which takes no argument, and the
    // call does not compile.
    return sv::birthLabel(birth_);
}

} // namespace sv
