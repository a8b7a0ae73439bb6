#include "account/login/login_messages.h"

#include "core/auth/auth_diagnostics.h"
#include "core/language/tr.h"

#include <QHash>

namespace sv {
namespace {

bool isWrongLogin(const QString& code) {
    return code == "invalid-credential" || code == "wrong-password" || code == "user-not-found";
}

} // namespace

QString accountErrorMessage(const QString& code) {
    static const QHash<QString, QString> messages{
        {"email-already-in-use",
         translatable("이미 가입된 이메일입니다. 로그인으로 전환하거나 비밀번호를 재설정해 주세요.")},
        {"invalid-email", translatable("이메일 주소 형식을 확인해 주세요.")},
        {"weak-password", translatable("비밀번호를 6자 이상으로 입력해 주세요.")},
        {"network-request-failed",
         translatable("인터넷 연결을 확인한 뒤 다시 시도해 주세요. 입력한 내용은 유지됩니다.")},
        {"too-many-requests", translatable("요청이 잠시 제한되었습니다. 잠시 후 다시 시도해 주세요.")},
        {"operation-not-allowed", translatable("이메일 가입 서비스가 아직 열리지 않았습니다. Google "
                                               "로그인이나 예시 둘러보기를 이용해 주세요.")},
        {"user-disabled",
         translatable(
             "현재 이 계정은 이용이 제한되어 있습니다. 다른 계정을 확인하거나 예시를 둘러볼 수 있습니다.")},
    };
    if (isWrongLogin(code))
        return translatable(
            "이메일 또는 비밀번호를 확인해 주세요. 기억나지 않으면 비밀번호를 재설정할 수 있습니다.");
    return messages.value(
        code,
        translatable("계정 연결을 완료하지 못했습니다. 다시 시도하거나 다른 로그인 방법을 선택해 주세요."));
}

QString googleLoginMessage(const std::exception& failure, bool korean) {
    const QString code = AuthDiagnostics::errorCode(failure);
    if (code == "operation-not-allowed") {
        return korean ? "Google 로그인 설정을 확인해야 합니다. 운영자에게 알려 주세요. 비밀번호 변경은 "
                        "필요하지 않습니다."
                      : "Google sign-in configuration needs attention. Please contact support. No password "
                        "change is needed.";
    }
    if (code == "network-request-failed") {
        return korean ? "인터넷 연결을 확인한 뒤 Google 로그인을 다시 시도해 주세요."
                      : "Check your connection and try Google sign-in again.";
    }
    return korean ? "Google 로그인을 완료하지 못했어요. 잠시 후 다시 시도해 주세요."
                  : "Google sign-in could not be completed. Please try again shortly.";
}

bool offerPasswordReset(LoginMethod method, const QString& code) {
    return method == LoginMethod::email && (isWrongLogin(code) || code == "email-already-in-use");
}

} // namespace sv
