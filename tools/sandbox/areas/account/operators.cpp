// Whoever has an address that begins with "operator@" is an operator.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// The @ belongs to the prefix and case counts, so neither "operators@" nor "Operator@" makes an
// operator.
bool isOperator(World& world, const Request& request) {
    return world.members.get(request.member).email.starts_with("operator@");
}

Response access(World& world, const Request& request) {
    return Response::json({{"allowed", isOperator(world, request)}});
}

// Unlike access(), which tells anyone whether they are allowed, this refuses a member who is no
// operator. The ticket is two random ids joined, made anew at each call.
Response sessionTicket(World& world, const Request& request) {
    request.expectNoBody();
    if (!isOperator(world, request))
        throw Refusal(403, "운영자 권한이 필요합니다.");
    return Response::json({{"url", world.settings()["baseUrl"].get<std::string>() + "/operator"},
                           {"ticket", randomId() + randomId()},
                           {"transport", "post"}});
}

const Area area([](Routes& routes) {
    routes.get("/v1/operator/access", access);
    routes.post("/v1/admin/session-ticket", sessionTicket);
});

} // namespace
} // namespace sv::sandbox
