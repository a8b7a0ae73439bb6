/*
 * Answers a member's point history and the state of the welcome gift, reading the ledger and the
 * profile without changing them.
 */
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

Response history(World& world, const Request& request) {
    // The opening grant is written here, not taken from the charges. It stays last, as each charge
    // is put in front of the earlier events.
    Json events = Json::array({{{"type", "sandbox_grant"}, {"units", Ledger::openingBalance}}});
    for (const Charge& charge : world.ledger.charges()) {
        // The ledger's list holds the charges of all members together.
        if (charge.owner == request.member)
            events.insert(
                events.begin(),
                Json{{"type", charge.kind}, {"units", charge.points}, {"created", isoTime(charge.time)}});
    }
    const Json balance{{"available", true}, {"balance", world.ledger.balance(request.member)}};
    return Response::json({{"balance", balance}, {"events", events}});
}

/// An area that spends the gift sets the profile's "welcome" to "reserved" and then "consumed".
Response welcome(World& world, const Request& request) {
    // A profile that has no "welcome" yet counts as "available".
    return Response::json(
        {{"state", world.members.get(request.member).profile.value("welcome", "available")}});
}

const Area area([](Routes& routes) {
    routes.get("/v1/points/history", history);
    routes.get("/v1/welcome", welcome);
});

} // namespace
} // namespace sv::sandbox
