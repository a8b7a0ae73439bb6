// The theater's template films: the catalogue that says whether a member may make one, the job that renders
// a film of an approved source in one of the three main templates, and the job read by its request id.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

constexpr auto kind = "template-film";

// `create` accepts a fixed list of templates and `describe` looks their titles up with `at`, which
// throws for a missing key. A new template therefore has to be added both here and to that list.
const std::map<std::string, std::string> titles = {
    {"cover-star", "COVER STAR"}, {"my-arrival", "MY ARRIVAL"}, {"metal-icon", "METAL ICON"}};

/// `world.section("template-films")` may say {"allowed": false, "maxSeconds": 10, "message": "…"}.
Response catalog(World& world, const Request&) {
    const Json& settings = world.section("template-films");
    Json answer = {{"allowed", settings.value("allowed", true)},
                   {"maxSeconds", settings.value("maxSeconds", 15)}};
    if (settings.contains("message"))
        answer["message"] = settings["message"];
    return Response::json(answer);
}

/// Only a picture that the service approved as the member's own may star in a film.
void checkApproved(World& world, const Request& request, const std::string& sourceId) {
    // The source must be the result of one of the member's makeover jobs, and that job must carry
    // the note "approved". A missing note counts as not approved, so a fresh upload or an
    // unreviewed makeover is refused.
    for (Job* makeover : world.jobs.of(request.member, "makeover")) {
        if (makeover->result == sourceId && makeover->notes.value("approved", false))
            return;
    }
    throw Refusal(403, "승인된 이미지만 영상에 사용할 수 있습니다.");
}

// Both the answer to `create` and the later reads by request id come from here, so a client sees
// one form throughout. Only a finished job has an "assetId", and only then is `filmOf` asked for
// the film; a failed job carries no message.
Json describe(World& world, Job& job) {
    Json answer = {{"id", job.id},
                   {"requestId", job.requestId},
                   {"template", job.input["template"]},
                   {"seconds", job.input["seconds"]},
                   {"title", titles.at(job.input["template"].get<std::string>())}};
    switch (job.phase(world.now())) {
    case Job::Phase::queued:
        answer["status"] = "queued";
        answer["message"] = "대기열에서 순서를 기다리고 있어요.";
        break;
    case Job::Phase::running:
        answer["status"] = "rendering";
        answer["message"] = "템플릿 영상을 만들고 있어요.";
        break;
    case Job::Phase::failed:
        answer["status"] = "failed";
        break;
    case Job::Phase::done:
        answer["status"] = "completed";
        answer["assetId"] = world.filmOf(job, job.input["sourceId"]);
        break;
    }
    return answer;
}

Response create(World& world, const Request& request) {
    const Json body = request.json({{"requestId", shape::id()},
                                    {"template", shape::oneOf({"cover-star", "my-arrival", "metal-icon"})},
                                    {"seconds", shape::oneOf({5, 10, 15})},
                                    {"caption", shape::text(0, 40)},
                                    {"consent", shape::is(true)},
                                    {"sourceId", shape::id()}});
    // The shape limits the length but lets blanks at the ends through, so they are refused here.
    // The emptiness test guards `front` and `back`, and the cast is needed because `std::isspace`
    // is undefined for negative values, which the bytes of Korean text can be where `char` is
    // signed.
    const std::string caption = body["caption"];
    if (!caption.empty() && (std::isspace(static_cast<unsigned char>(caption.front())) ||
                             std::isspace(static_cast<unsigned char>(caption.back()))))
        throw Malformed("caption is not trimmed");
    // The shape admits 5, 10 and 15 seconds, and the section may lower the limit: with
    // "maxSeconds" 10, a request for 15 is refused with 400. The default must match the one in
    // `catalog`, or the catalogue would offer lengths that are refused here.
    if (body["seconds"].get<int>() > world.section("template-films").value("maxSeconds", 15))
        throw Refusal(400, "선택한 길이는 지금 만들 수 없습니다.");
    if (!world.section("template-films").value("allowed", true))
        throw Refusal(403, "지금은 템플릿 영상을 만들 수 없습니다.");
    // Approval is required only when the request id is new. A repeated request goes on to
    // `startJob` without it, so it can still be answered if the approval has changed since.
    if (!world.jobs.findByRequest(request.member, kind, body["requestId"]))
        checkApproved(world, request, body["sourceId"]);
    Job job{request.member, kind, body["requestId"], body, 40};
    // A job takes twice the length of its film: 15 seconds of film are done after 30 seconds of
    // the world's time.
    job.duration = std::chrono::seconds(body["seconds"].get<int>() * 2);
    return Response::json(describe(world, world.startJob(std::move(job))));
}

const Area area([](Routes& routes) {
    routes.get("/v1/template-films/catalog", catalog);
    routes.post("/v1/template-films/jobs", create);
    routes.get("/v1/template-films/jobs/{id}", readJob(kind, describe));
});

} // namespace
} // namespace sv::sandbox
