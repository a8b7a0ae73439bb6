/*
 * Links the sign-in service to the cloud client's token source.
 */
#include "cloud/api/member_token.h"

#include "cloud/api/cloud_api.h"
#include "core/auth/member_auth.h"
#include "core/language/tr.h"

namespace sv {
namespace {

Task<QString> memberToken(std::shared_ptr<MemberAuth> auth) {
    if (!auth->member())
        throw CloudFailure(translatable("회원 로그인이 필요합니다."));
    try {
        co_return co_await auth->idToken();
    } catch (const AuthFailure& failure) {
        // `CloudApi::tokenFor` passes a `NetworkError` on, but would report an `AuthFailure` as a
        // sign-in problem.
        if (failure.code == "network-request-failed")
            throw NetworkError(failure.message());
        throw;
    }
}

} // namespace

void installTokenProvider(CloudApi& cloud, const std::shared_ptr<MemberAuth>& auth) {
    // The connection holds `auth` weakly; the installed provider then shares ownership of it.
    QObject::connect(auth.get(), &MemberAuth::becameReady, &cloud, [&cloud, weak = std::weak_ptr(auth)] {
        cloud.tokenProvider = [auth = weak.lock()] { return memberToken(auth); };
    });
}

} // namespace sv
