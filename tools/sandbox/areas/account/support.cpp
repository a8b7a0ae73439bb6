/*
 * Keeps each member's support tickets in the world's "tickets" section and answers them by the
 * clock. No reply is ever stored: describe() decides at each reading whether it is due. The
 * member's documents come from the profile, and the public pages are fixed text.
 */
#include "sandbox/areas/identity/identity.h"

namespace sv::sandbox {
namespace {

constexpr Millis replyTime = std::chrono::minutes(1);

Json& ticketsOf(World& world, const Request& request) {
    Json& tickets = world.section("tickets")[request.member];
    // Indexing with a new member makes a null entry; as an array it can be walked and appended to.
    // The reference leads into the world, so what createTicket() appends stays there.
    if (tickets.is_null())
        tickets = Json::array();
    return tickets;
}

Json describe(World& world, const Json& ticket) {
    const Millis received(ticket["received"].get<std::int64_t>());
    Json described{
        {"created", isoTime(received)}, {"status", "received"}, {"message", ticket["body"]["message"]}};
    // A ticket received at 10:00:00 is still "received" at 10:00:59 and "answered" from 10:01:00
    // on. The update replaces the status set above.
    if (world.now() >= received + replyTime)
        described.update({{"status", "answered"},
                          {"reply", "샌드박스의 자동 답변입니다. / An automatic reply of the sandbox."}});
    return described;
}

Response listTickets(World& world, const Request& request) {
    Json newestFirst = Json::array();
    for (const Json& ticket : ticketsOf(world, request))
        newestFirst.insert(newestFirst.begin(), describe(world, ticket));
    return Response::json({{"tickets", newestFirst}});
}

// A request can be repeated without making a second ticket. The first gives 201; the same
// requestId with an equal body gives 200 and the ticket as it stands now, perhaps already
// answered; with another message or category it is refused. Only the member's own tickets are
// compared, so two members may use the same requestId.
Response createTicket(World& world, const Request& request) {
    const Json body = request.json({{"requestId", shape::id()},
                                    {"category", shape::oneOf({"billing", "image", "account", "other"})},
                                    {"message", shape::text(1, 2000)}});
    Json& tickets = ticketsOf(world, request);
    for (const Json& ticket : tickets) {
        if (ticket["body"]["requestId"] != body["requestId"])
            continue;
        if (ticket["body"] != body)
            throw Malformed("a repeated requestId came with another body");
        return Response::json(describe(world, ticket));
    }
    tickets.push_back({{"body", body}, {"received", world.now().count()}});
    return Response::json(describe(world, tickets.back()), 201);
}

Response documents(World& world, const Request& request) {
    const Json& profile = world.members.get(request.member).profile;
    // A member who has not registered gets null here, and an empty list where no image consents
    // are kept.
    return Response::json({{"registration", profile.value("registration", Json())},
                           {"imageConsents", profile.value("imageConsents", Json::array())}});
}

// The title is copied into the handler, which outlives this call.
Handler publicPage(std::string title) {
    return [title](World&, const Request&) {
        return identity::page(title, "<p>The real service has a document here.");
    };
}

const Area area([](Routes& routes) {
    routes.get("/v1/support/tickets", listTickets);
    routes.post("/v1/support/tickets", createTicket);
    routes.get("/v1/support/documents", documents);
    routes.get("/terms", publicPage("Terms of service"), Access::open);
    routes.get("/privacy", publicPage("Privacy policy"), Access::open);
    routes.get("/account-deletion", publicPage("Account deletion"), Access::open);
});

} // namespace
} // namespace sv::sandbox
