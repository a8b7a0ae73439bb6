/*
 * Sorts a failure into the kind of trouble that a taste screen can explain, and gives the Korean
 * or English text for it. The status is judged before most codes, so the order of the checks
 * decides the result.
 */
#include "cloud/api/taste_issue.h"

#include "cloud/api/cloud_failure.h"

namespace sv {

TasteIssue tasteIssue(const std::exception& failure, const QString& stage) {
    using enum TasteIssue;
    const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
    // Any other exception type counts as a matter of the input.
    if (!cloud)
        return Input;
    // Without an answer the status is 0, which matches none of the status checks and leaves the
    // decision to the code.
    const int status = cloud->status.value_or(0);
    if (status == 401 || cloud->code == "authentication" || cloud->code == "authentication_token")
        return Authentication;
    if (status == 403)
        return Forbidden;
    // A 404 while asking for a request means that the request is unknown; at any other stage the
    // path itself is taken to be missing.
    if (status == 404)
        return stage == "request" ? RequestMissing : RouteMissing;
    if (status == 410)
        return RequestExpired;
    // A 503 ends here as `Server`, although its code is "service_unavailable".
    if (status >= 500)
        return Server;
    if (cloud->code == "network" || cloud->code == "timeout")
        return Network;
    // What is left is `Input`, such as a 409 with the code "http_error" or a failure without
    // status or code.
    return cloud->code == "invalid_response" ? InvalidResponse : Input;
}

QString tasteIssueMessage(TasteIssue issue, bool korean) {
    using enum TasteIssue;
    switch (issue) {
    case Authentication:
        return korean ? "로그인 상태를 확인해 주세요. 고른 취향은 보관돼요."
                      : "Check your sign-in. Your choices are saved.";
    case Forbidden:
        return korean ? "이 계정의 이용 권한을 확인해 주세요. 운영자에게 문의할 수 있어요."
                      : "Check this account’s access with support.";
    case Disabled:
    case RouteMissing:
        return korean
                   ? "지금은 이미지 제작을 이용할 수 없어요. 고른 이미지와 의견은 그대로 보관돼요."
                   : "Image creation is unavailable right now. Your chosen images and preferences are saved.";
    case RequestMissing:
        return korean ? "저장된 요청을 서버에서 찾지 못했어요. 새로 만들지 말고 운영자에게 확인해 주세요."
                      : "The saved request was not found. Check with support before creating another.";
    case RequestExpired:
        return korean ? "요청 보관 기간이 끝났어요." : "This request’s retention period has ended.";
    case Server:
        return korean ? "제작 서버가 응답하지 못했어요. 잠시 후 다시 확인해 주세요."
                      : "The creation server could not respond. Please check again shortly.";
    case Network:
        return korean ? "인터넷 연결을 확인한 뒤 다시 시도해 주세요."
                      : "Check your connection and try again.";
    case InvalidResponse:
        return korean ? "서버 정보를 확인하지 못했어요. 다시 확인해 주세요."
                      : "The server information could not be verified. Please check again.";
    // Leaves the switch for the shared text at the end, which also covers a value outside the
    // enumeration.
    case Input:
        break;
    }
    return korean ? "선택한 5장과 의견을 확인해 주세요. 저장한 내용은 유지돼요."
                  : "Check your five selections and preferences. Your saved choices are unchanged.";
}

} // namespace sv
