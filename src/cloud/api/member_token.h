#pragma once

#include <memory>

namespace sv {

class CloudApi;
class MemberAuth;

/// From the moment the sign-in service is ready, `cloud` sends the signed-in member's ID token.
void installTokenProvider(CloudApi& cloud, const std::shared_ptr<MemberAuth>& auth);

} // namespace sv
