// The AI film studio: the member's profile and what the service offers, its jobs (films, analyses and music),
// asking again about a job, and deleting a job's data. A job's kind is "film"; its output is
// job_output.cpp's. The section "filmStudio" may hold "capabilities" that replace the offered ones, key by
// key.
#include "sandbox/area.h"

#include <QCryptographicHash>

namespace sv::sandbox {
namespace {

// Runs films, analyses and music as jobs of one kind and describes them to a client that polls.
// create() checks the body and starts the job; from then on its status follows the world's clock,
// unless the job's notes hold a status, which wins. Deleting writes such a status and leaves the
// job in place. The capabilities are served as they are and also decide whether a reference
// preview is given.
constexpr auto kind = "film";

Json capabilities(World& world) {
    Json offered = {{"video", true},
                    {"analyze", true},
                    {"music", true},
                    {"polish", false},
                    {"magazineTemplate", "magazine-v1"},
                    {"videoRemakeMode", "video-remake-v1"},
                    {"videoEngine", "minimax"},
                    {"maxVideoSeconds", 12},
                    {"videoImageOnly", false},
                    {"videoReferenceEnabled", true},
                    {"surveyOnly", false},
                    {"analysisSurveyOnly", false},
                    {"selectedReferenceMode", "selected-reference-v1"},
                    {"responseLanguages", Json::array({"ko", "en", "es", "pt", "hi", "fr"})},
                    {"retentionHours", 24}};
    // value() returns a temporary, which this const reference keeps alive through the loop.
    const Json& changed = world.section("filmStudio").value("capabilities", Json::object());
    // Replaces whole values at the top level only: a given "responseLanguages" takes the place of
    // the full list, and a key not offered above is added.
    for (const auto& [key, value] : changed.items())
        offered[key] = value;
    return offered;
}

// A status in the notes hides the job's phase: remove() writes "deleted" there, and resume() takes
// "unknown" away. Without one, the phase at the world's present time decides.
std::string statusOf(World& world, const Job& job) {
    if (job.notes.contains("status"))
        return job.notes["status"];
    switch (job.phase(world.now())) {
    case Job::Phase::queued:
        return "queued";
    case Job::Phase::running:
        return "polling";
    case Job::Phase::done:
        return "succeeded";
    case Job::Phase::failed:
        return "failed";
    }
    // Reached only for a phase without a case above; it keeps the function from ending without a
    // value.
    return "unknown";
}

// Task and status together decide what is added. A finished film or piece of music gets its
// output's type, a finished analysis its text instead, a failed job a message; in any other state
// the common fields stand alone.
Json describe(World& world, const Job& job) {
    const std::string task = job.input["task"];
    const std::string status = statusOf(world, job);
    Json answer = {{"id", job.id},
                   {"requestId", job.requestId},
                   {"task", task},
                   {"status", status},
                   {"field", job.input["field"]},
                   {"seconds", job.input["seconds"]},
                   {"created", isoTime(job.started)},
                   {"createdAt", isoTime(job.started)},
                   {"aiApplied", true}};
    if (status == "failed")
        answer["message"] = "샌드박스에서 작업을 마치지 못했습니다.";
    if (status == "succeeded" && task != "analyze")
        answer["outputMime"] = "video/mp4";
    if (status == "succeeded" && task == "analyze")
        answer["analysis"] = {
            {"summary", "SANDBOX 분석 · 동작의 흐름이 안정적입니다."},
            {"observations", {"시선 처리가 자연스럽습니다."}},
            {"nextSteps", {"후렴 구간의 동작을 더 크게 해 보세요."}},
            {"limitations", "샌드박스는 실제 분석을 하지 않습니다."},
            {"recommendations", {{{"templateId", "cover-star"}, {"reason", "밝은 무대에 어울립니다."}}}},
            {"productionPrompt", "MY DEBUT"}};
    // A test may give the analysis a coaching part of its own.
    if (status == "succeeded" && task == "analyze" && job.notes.contains("coaching"))
        answer["analysis"]["coaching"] = job.notes["coaching"];
    return answer;
}

Response list(World& world, const Request& request) {
    Json jobs = Json::array();
    // Each job goes to the front, so the list comes out in the reverse of the order jobs.of()
    // gives.
    for (Job* job : world.jobs.of(request.member, kind))
        jobs.insert(jobs.begin(), describe(world, *job));
    return Response::json({{"jobs", jobs}});
}

// A file carried inside the JSON body. The shape asks only that type and data are not empty;
// whether the data can be decoded is not looked at here.
shape::Shape material() {
    return shape::optional(shape::object({{"mime", shape::text(1, 40)}, {"data", shape::text(1)}}));
}

Response create(World& world, const Request& request) {
    const Json body = request.json(
        {{"requestId", shape::id()},
         {"responseLanguage", shape::oneOf({"ko", "en", "es", "pt", "hi", "fr"})},
         {"task", shape::oneOf({"video", "analyze", "music"})},
         {"field", shape::oneOf({"dance", "acting"})},
         {"seconds", shape::integer(4, 90)},
         {"prompt", shape::text(0, 1800)},
         {"creationMode",
          shape::optional(shape::oneOf({"magazine-v1", "video-remake-v1", "selected-reference-v1"}))},
         {"filmTemplate", shape::optional(shape::text(1, 40))},
         {"lookbookScene", shape::optional(shape::text(1, 40))},
         {"lookbookId", shape::optional(shape::text(1, 200))},
         {"recommendationTemplateId", shape::optional(shape::text(1, 200))},
         {"survey", shape::any()},
         {"rightsAccepted", shape::is(true)},
         {"consentVersion", shape::is("member-media-v1")},
         {"source", material()},
         {"reference", material()},
         {"referenceBinding", shape::optional(shape::any())},
         {"referenceRouteConsent", shape::optional(shape::any())}});
    // shape::any() admits every JSON value, so that the survey is an object has to be checked
    // apart.
    if (!body["survey"].is_object())
        throw Malformed("body.survey is no object");
    // Compares two truths, so it refuses both a film without a creationMode and an analysis or
    // music with one.
    if ((body["task"] == "video") != body.contains("creationMode"))
        throw Malformed("body.creationMode belongs to films alone");
    Job& job = world.startJob({request.member, kind, body["requestId"], body});
    return Response::json(describe(world, job));
}

// Lifts only a noted "unknown". The clock then decides again, so a job whose time has passed
// meanwhile is reported as finished at once. Any other noted status, "deleted" among them, stays.
Response resume(World& world, const Request& request) {
    request.expectNoBody();
    Job& job = world.jobs.get(request.member, kind, request.captures[0]);
    if (job.input["task"] != "video")
        throw Refusal(409, "영상 작업만 다시 조회할 수 있습니다.");
    if (job.notes.value("status", "") == "unknown")
        job.notes.erase("status");
    return Response::json(describe(world, job));
}

Response remove(World& world, const Request& request) {
    request.expectNoBody();
    Job& job = world.jobs.get(request.member, kind, request.captures[0]);
    // statusOf() puts this above the job's phase, so the job is described as deleted even if it
    // was still running. Deleting it again gives the same answer.
    job.notes["status"] = "deleted";
    return Response::json({{"deleted", true}});
}

Response me(World& world, const Request& request) {
    const Member& member = world.members.get(request.member);
    return Response::json({{"uid", request.member}, {"email", member.email}});
}

Response offered(World& world, const Request&) {
    return Response::json(capabilities(world));
}

/// Which part of a lookbook clip a selected-reference film would follow.
Response referencePreview(World& world, const Request& request) {
    const Json body = request.json();
    // A null for this key in the section's capabilities switches the preview off, which lets a
    // client's handling of the 409 be tried.
    if (!capabilities(world)["selectedReferenceMode"].is_string())
        throw Refusal(409, "선택 영상 제작이 준비되지 않았습니다.");
    // The body is const, and operator[] on a const object needs the key to exist, so each
    // contains() has to come before the lookup.
    if (!body.is_object() || !body.contains("referenceBinding") || !body["referenceBinding"].is_object() ||
        !body.contains("reference") || !body["reference"].is_object())
        throw Malformed("body.referenceBinding and body.reference are required");
    // Decoded before hashing, so that the digest is that of the clip's own bytes and equals one
    // taken of the file; the Base64 text would give another. Characters outside the Base64
    // alphabet are skipped, not refused.
    const std::string clip =
        QByteArray::fromBase64(QByteArray::fromStdString(body["reference"].value("data", ""))).toStdString();
    const std::string hash =
        QCryptographicHash::hash(QByteArray::fromStdString(clip), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    // The range is the same for every clip: all of it, taken as eight seconds long. Only the hash
    // depends on what was sent.
    return Response::json(
        {{"mode", "selected-reference-v1"},
         {"providerReady", true},
         {"engine", "minimax"},
         {"referenceSourceHash", hash},
         {"referenceRange",
          {{"startSeconds", 0.0}, {"endSeconds", 8.0}, {"sourceDuration", 8.0}, {"entireSource", true}}}});
}

const Area area([](Routes& routes) {
    routes.get("/v1/me", me);
    routes.get("/v1/capabilities", offered);
    routes.get("/v1/jobs", list);
    routes.post("/v1/jobs", create);
    routes.post("/v1/jobs/{id}/resume", resume);
    routes.add("DELETE", "/v1/jobs/{id}", remove);
    routes.post("/v1/video/reference-preview", referencePreview);
});

} // namespace
} // namespace sv::sandbox
