/*
 * Finds out whether the operator entry may show, and takes an operator from a fresh proof of
 * identity to the web console. refresh() asks the service at the start. verifyAndOpen() opens the
 * verify page, reauthenticates, forces a new token and calls handOver(), which asks about access
 * again before it requests the ticket and passes it to the platform. The order matters: no ticket
 * is requested before the proof has succeeded.
 */
#include "account/operator/operator_entry_model.h"

#include "account/operator/operator_verify_model.h"
#include "base/text.h"
#include "core/auth/member_auth.h"
#include "platform/platform.h"

namespace sv {

std::optional<ConsoleTicket> ConsoleTicket::verified(const Json& answer, const QString& serviceHost) {
    const QUrl url(textAt(answer, "url"), QUrl::StrictMode);
    const QString ticket = textAt(answer, "ticket");
    // Each part is compared whole, so a path of "/operator/" is refused just as a query or a
    // fragment is.
    const bool isConsole = url.isValid() && url.scheme() == "https" && url.host() == serviceHost &&
                           url.path() == "/operator" && !url.hasQuery() && !url.hasFragment();
    if (!isConsole || !isLowerHex(ticket, 64) || textAt(answer, "transport") != "post")
        return std::nullopt;
    return ConsoleTicket{url.toString(QUrl::FullyEncoded), ticket};
}

Task<> OperatorEntryModel::refresh() {
    try {
        // For a guest the right side is not evaluated, so no request goes out.
        allowed_ = isMember() && co_await askService();
        emit changed();
    } catch (const Failure&) {
        // The entry stays hidden.
    }
}

Task<bool> OperatorEntryModel::askService() {
    co_return isTrueAt(co_await cloud().call("GET", "/v1/operator/access"), "allowed");
}

Task<> OperatorEntryModel::verifyAndOpen() {
    if (!mayRequest())
        co_return;
    const auto busy = occupy();
    auto& auth = service<MemberAuth>();
    // A copy, so the proof is checked for the member who began, even if the sign-in changes while
    // the page is open.
    const Member member = *auth.member();
    const auto proof = co_await open(OperatorVerifyRoute{member.providers});
    // Leaving the page is no failure and ends without the notice below.
    if (!proof)
        co_return;

    try {
        if (proof->google)
            co_await auth.reauthenticateGoogle(member);
        else if (member.email.isEmpty() || proof->password.isEmpty())
            throw AuthFailure("invalid-credential");
        else
            co_await auth.reauthenticate(member, proof->password);
        // A token issued before the reauthentication cannot reflect it, so a new one is fetched
        // before handOver().
        co_await auth.idToken(MemberAuth::Refresh::Forced);
        if (co_await handOver())
            co_return;
    } catch (const std::exception&) {
        // Whichever step failed, the operator is told the same.
    }
    notify({koEn("관리자 연결을 완료하지 못했어요. 다시 인증해 주세요.",
                 "Could not open administrator tools. Verify again.")});
}

Task<bool> OperatorEntryModel::handOver() {
    if (!isSameUser() || !co_await askService())
        co_return false;
    const Json answer = co_await cloud().call("POST", "/v1/admin/session-ticket");
    const auto ticket = ConsoleTicket::verified(answer, cloud().uri("/").host());
    const auto console = platform().operatorConsole;
    // The user is checked again because requests were awaited since the last check.
    if (!ticket || !isSameUser() || !console)
        co_return false;
    co_await console->openOperator(ticket->url, ticket->ticket, languageCode());
    co_return true;
}

} // namespace sv
