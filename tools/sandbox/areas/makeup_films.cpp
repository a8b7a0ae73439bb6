// Step-by-step makeup films from one photo: capabilities, quotes, jobs, a job by its request and its
// recovery.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

constexpr auto kind = "makeup-film";
// Points for one film. Both the quote and the job use this constant, so the two cannot drift
// apart.
constexpr int price = 180;
constexpr Millis quoteLasts = std::chrono::minutes(10);
// The order is that of the catalog and of the cuts. The describe function reads entries 0 to 5, so
// the list must keep at least six.
const std::vector<std::string> motions = {"compact", "blush", "brow", "liner", "lipstick", "mirror"};

Response capabilities(World& world, const Request& request) {
    request.expectNoBody();
    // A section without settings means enabled, at revision 0 and with no published samples.
    const Json settings = world.section("makeup-film");
    // From the first revision on, the service publishes its own samples, which "templates/<id>/preview"
    // serves.
    const int revision = settings.value("revision", 0);
    Json templates = Json::array();
    for (const std::string& motion : motions) {
        Json entry = {{"id", motion}, {"ready", true}, {"start", 0}, {"end", 2}, {"title", {{"en", motion}}}};
        // At revision 3 the compact template gets the sourceId "compact-3", so the id changes with
        // every revision.
        if (revision > 0) {
            entry["published"] = true;
            entry["sourceId"] = motion + "-" + std::to_string(revision);
        }
        templates.push_back(entry);
    }
    return Response::json(
        {{"enabled", settings.value("enabled", true)},
         {"background", true},
         {"catalog", {{"revision", revision}, {"templates", templates}, {"guides", Json::object()}}}});
}

// Used for the quote and for the job, so an orbit that passed one has the same form in the other
// and the two can be compared directly.
shape::Shape orbitShape() {
    return shape::object({{"jobId", shape::id()},
                          {"sourceDigest", shape::matching("[0-9a-f]{64}")},
                          {"startCamera", shape::integer(1, 4)}});
}

/// The orbit must name one of the member's own camera-stills jobs of that very photo.
void checkOrbit(World& world, const Request& request, const Json& body) {
    const Job& stills = world.jobs.get(request.member, "camera-stills", body["orbit"]["jobId"]);
    // A stills job without a sourceId yields null here, which equals no id and is therefore
    // refused.
    if (stills.input.value("sourceId", Json()) != body["sourceId"])
        throw Malformed("sourceId is not the photo of the orbit's stills");
    world.assets.get(request.member, body["sourceId"]);
}

// Takes no points. A quote is issued even when the balance is too low; canAfford merely reports
// that, and create checks the balance again.
Response quote(World& world, const Request& request) {
    const Json body = request.json({{"sourceId", shape::id()}, {"orbit", orbitShape()}});
    checkOrbit(world, request, body);
    const std::string id = randomId();
    const int balance = world.ledger.balance(request.member);
    Json answer = {{"id", id},
                   {"userCharge", price},
                   {"currency", "POINTS"},
                   {"expires", (world.now() + quoteLasts).count()},
                   {"canAfford", balance >= price},
                   {"pointsBalance", balance},
                   {"publicSharingRequired", false},
                   {"zeroChargeVerified", false}};
    // Keeps what create compares later. The expiry is in milliseconds: a quote made at 1000000
    // ends at 1600000, ten minutes on.
    world.section("makeup-film-quotes")[id] = {{"owner", request.member},
                                               {"sourceId", body["sourceId"]},
                                               {"orbit", body["orbit"]},
                                               {"expires", answer["expires"]}};
    return Response::json(answer);
}

/// Queued, generating one motion after another, editing, then completed with its master.
Json describe(World& world, Job& job) {
    const Millis elapsed = world.now() - job.started;
    // The share of the duration that has passed. It is not capped and grows beyond 1 after the
    // end.
    const double done = double(elapsed.count()) / double(job.duration.count());
    // The revision starts at 1, rises each second and stops at 1000: after 2500 ms it is 3.
    Json answer = {{"id", job.id},
                   {"sourceId", job.input["sourceId"]},
                   {"revision", std::min<std::int64_t>(elapsed.count() / 1000 + 1, 1000)},
                   {"templateVersion", world.section("makeup-film").value("revision", 0)}};
    Json cuts = Json::array();
    // The six cuts finish one by one between 20% and 80% of the time. In a job of 30 seconds, 13
    // seconds are about 0.433, which gives 2.33 and so two finished cuts. The clamp is needed at
    // both ends: the formula gives -2 at the start and about 8 at the end.
    const int finished = std::clamp(int((done - 0.2) / 0.6 * 6), 0, 6);
    for (int n = 0; n < 6; ++n) {
        Json cut = {{"id", motions[n]}, {"state", n < finished ? "completed" : "generating"}};
        if (n < finished)
            cut["assetId"] = world.filmOf(job, job.input["sourceId"]);
        cuts.push_back(cut);
    }
    answer["cuts"] = cuts;
    // The steps are tested from the earliest on, so a job that is going to fail looks like any
    // other until its time is up. Its cuts then still read as completed.
    if (done < 0.2)
        answer["state"] = "queued";
    else if (done < 0.8)
        answer["state"] = "generating";
    else if (done < 1)
        answer["state"] = "editing";
    else if (job.fails)
        answer["state"] = "failed";
    else {
        answer["state"] = "completed";
        answer["master"] = world.filmOf(job, job.input["sourceId"]);
    }
    return answer;
}

Response create(World& world, const Request& request) {
    const Json body = request.json({{"sourceId", shape::id()},
                                    {"quoteId", shape::id()},
                                    {"orbit", orbitShape()},
                                    {"requestId", shape::id()},
                                    {"consent", shape::is(true)},
                                    {"sharing", shape::boolean()}});
    // Comes before the checks of the quote and balance, so a request sent again gets its job even
    // if the quote has since expired or the points are spent.
    if (Job* known = world.jobs.findByRequest(request.member, kind, body["requestId"]))
        return Response::json(describe(world, *known));
    Json& quotes = world.section("makeup-film-quotes");
    const std::string quoteId = body["quoteId"];
    // The test with contains must come first, because indexing an unknown id would add an empty
    // quote. Another member's quote gets the same answer as an unknown one.
    if (!quotes.contains(quoteId) || quotes[quoteId]["owner"] != request.member)
        throw Refusal(404, "견적을 찾을 수 없습니다.");
    const Json& quoted = quotes[quoteId];
    // The price was given for one photo and one orbit, so a job with another of either is
    // malformed.
    if (quoted["sourceId"] != body["sourceId"] || quoted["orbit"] != body["orbit"])
        throw Malformed("the job differs from its quote");
    // The moment of expiry itself is already too late.
    if (world.now().count() >= quoted["expires"].get<std::int64_t>())
        throw Refusal(409, "견적이 만료되었습니다. 비용을 다시 확인해 주세요.");
    // A balance of exactly 180 is enough.
    if (world.ledger.balance(request.member) < price)
        throw Refusal(402, "포인트가 부족합니다.");
    Job job{request.member, kind, body["requestId"], body, price};
    // With the shares in describe, 30 seconds mean 6 queued, 18 generating and 6 editing.
    job.duration = std::chrono::seconds(30);
    return Response::json(describe(world, world.startJob(std::move(job))));
}

// Looks the job up by the client's own request id, which it knows even if the answer to create was
// lost.
Response readByRequest(World& world, const Request& request) {
    request.expectNoBody();
    Job* job = world.jobs.findByRequest(request.member, kind, request.captures[0]);
    if (!job)
        throw Refusal(404, "요청을 찾을 수 없습니다.");
    return Response::json(describe(world, *job));
}

/// A request that never arrived may be made again; one that did is answered with its job.
Response recover(World& world, const Request& request) {
    request.json(shape::Fields{});
    if (Job* job = world.jobs.findByRequest(request.member, kind, request.captures[0]))
        return Response::json({{"job", describe(world, *job)}});
    // Nothing is started here; the client has to post the job again itself.
    return Response::json({{"recoverable", true}});
}

// The paths under jobs/request take the client's request id, while the last route goes through
// readJob. Both ways of reading use the same describe.
const Area area([](Routes& routes) {
    routes.get("/v1/beauty/makeup-film/capabilities", capabilities);
    routes.post("/v1/beauty/makeup-film/quotes", quote);
    routes.post("/v1/beauty/makeup-film/jobs", create);
    routes.get("/v1/beauty/makeup-film/jobs/request/{id}", readByRequest);
    routes.post("/v1/beauty/makeup-film/jobs/request/{id}/recover", recover);
    routes.get("/v1/beauty/makeup-film/jobs/{id}", readJob(kind, describe));
});

} // namespace
} // namespace sv::sandbox
