// AI coaching of a survey's answers and of a practice take: analysis jobs under "/v1/jobs" that name a coach
// (the film studio's jobs name none). A survey job sends the answers alone, a take's job the member's video
// as Base64 in "source", at most 12 MiB. Their kind is "coaching-analysis"; each takes five seconds.
//
// The section "coachingAnalysis" may hold "capabilities" that replace the offered ones key by key, and
// "videoBasis" for the basis of the next video analyses ("media" unless set).
#include "sandbox/area.h"

#include <QByteArray>

namespace sv::sandbox {
namespace {

constexpr auto kind = "coaching-analysis";
// 12 x 1024 x 1024 bytes, measured after decoding. The Base64 text of a take this large has
// 16,777,216 characters.
constexpr std::size_t largestTake = 12'582'912;
// Both offered in the capabilities and accepted in a job's "responseLanguage", so the two cannot
// drift apart.
const std::vector<Json> languages = {"ko", "en", "es", "pt", "hi", "fr"};

/// The body as JSON when it is some; null otherwise.
Json bodyOf(const Request& request) {
    // Parses without exceptions, because isCoachingAnalysis also sees bodies meant for others on
    // the shared path and has to answer false for them rather than throw.
    Json body = Json::parse(request.body, nullptr, false);
    return body.is_discarded() ? Json() : body;
}

Json& section(World& world) {
    return world.section("coachingAnalysis");
}

/// Only what coaching reads; the film studio serves the whole offer where it is present.
Response capabilities(World& world, const Request&) {
    Json offered = {{"analyze", true},
                    {"surveyOnly", false},
                    {"analysisSurveyOnly", false},
                    {"responseLanguages", languages},
                    {"coaching", {{"message", "샌드박스 코칭 분석이 준비되어 있습니다."}}}};
    // The replacement is shallow: a changed "coaching" takes the place of the whole object,
    // including its "message", and keys that are not named stay as offered.
    const Json changed = section(world).value("capabilities", Json::object());
    for (const auto& [key, value] : changed.items())
        offered[key] = value;
    return Response::json(offered);
}

// Decides whether this area takes a POST to the shared path. The presence of "coachId" is what
// counts, so a null one qualifies too, in line with the nullable field in common.
bool isCoachingAnalysis(World&, const Request& request) {
    const Json body = bodyOf(request);
    return body.is_object() && body.value("task", "") == "analyze" && body.contains("coachId");
}

// The recommendations include a template described as not being in the list and one that comes
// twice, so whoever reads the answer has to cope with both. The criteria are empty, as there is no
// take to judge.
Json surveyAnalysis() {
    return {{"summary", "SANDBOX 코칭 · 답변에서 무대 위 표현에 대한 관심이 보입니다."},
            {"recommendations",
             {{{"templateId", "cover-star"}, {"reason", "밝은 조명 아래 첫 무대를 담기 좋아요."}},
              {{"templateId", "studio-unknown"}, {"reason", "목록에 없는 스타일입니다."}},
              {{"templateId", "cover-star"}, {"reason", "같은 스타일의 두 번째 제안입니다."}},
              {{"templateId", "metal-icon"}, {"reason", "강한 동작을 또렷하게 보여 줍니다."}}}},
            {"observations", {"표정 연습에 관심이 많습니다.", "짧은 안무부터 시작하려는 답변입니다."}},
            {"coaching",
             {{"basis", "survey"},
              {"focus", "시선과 호흡을 먼저 맞춥니다."},
              {"criteria", Json::array()},
              {"exercises",
               {{{"title", "거울 앞 시선 고정"},
                 {"minutes", 5},
                 {"steps", {"정면을 보고 8박자 동안 시선을 고정합니다.", "호흡을 내쉬며 미소를 유지합니다."}},
                 {"successCheck", "8박자 동안 시선이 흔들리지 않습니다."}}}},
              {"nextCapture", "정면에서 15초 동안 후렴을 촬영해 보세요."}}},
            {"limitations", "설문만으로 실제 실력을 판단하지 않습니다."}};
}

// Unlike the survey's analysis it fills the criteria and adds "nextSteps" and "productionPrompt",
// but has no focus, exercises or next capture. The basis is the one noted when the job started.
Json videoAnalysis(const std::string& basis) {
    return {{"summary", "SANDBOX 리뷰 · 후렴에서 시선이 또렷해졌습니다."},
            {"recommendations",
             {{{"templateId", "my-arrival"}, {"reason", "걸어 들어오는 장면의 분위기와 맞아요."}}}},
            {"observations",
             {"첫 동작의 시선 처리가 안정적입니다.", "팔 동작의 끝맺음이 조금 빠릅니다.", "세 번째 관찰"}},
            {"nextSteps", {"마지막 동작을 한 박자 더 유지해 보세요.", "두 번째 과제"}},
            {"limitations", "샌드박스는 실제 영상을 분석하지 않습니다."},
            {"productionPrompt", "Soft pink stage light, slow push-in on the member, confident smile."},
            {"coaching",
             {{"basis", basis},
              {"criteria",
               {{{"name", "시선"}, {"evidence", "0:03 정면 응시"}},
                {{"name", "자세"}, {"evidence", "0:08 어깨 정렬"}}}}}}};
}

// Translates the job's phase at the world's present time into the words of the protocol. The
// return after the switch covers a value outside the four cases.
std::string statusOf(World& world, const Job& job) {
    switch (job.phase(world.now())) {
    case Job::Phase::queued:
        return "queued";
    case Job::Phase::running:
        return "processing";
    case Job::Phase::done:
        return "succeeded";
    case Job::Phase::failed:
        return "failed";
    }
    return "failed";
}

Response describe(World& world, const Job& job) {
    const std::string status = statusOf(world, job);
    Json answer = {{"id", job.id},     {"requestId", job.requestId},  {"task", "analyze"},
                   {"status", status}, {"field", job.input["field"]}, {"created", isoTime(job.started)}};
    if (status == "failed")
        answer["message"] = "샌드박스에서 분석을 마치지 못했습니다.";
    // The analysis is built at each read and not stored. Which one it is depends on "source" in
    // the job's input, which withoutVideo replaces but does not remove.
    if (status == "succeeded")
        answer["analysis"] = job.input.contains("source") ? videoAnalysis(job.notes.value("basis", "media"))
                                                          : surveyAnalysis();
    return Response::json(answer);
}

// The fields both kinds of job share. start appends "source" to its own copy when the body has
// one, so a survey job is checked without it.
shape::Fields common() {
    return {{"requestId", shape::id()},
            {"task", shape::is("analyze")},
            {"field", shape::oneOf({"dance", "acting"})},
            {"coachId", shape::nullable(shape::text(1, 80))},
            {"seconds", shape::is(15)},
            {"survey", shape::any()},
            {"responseLanguage", shape::oneOf(languages)},
            {"prompt", shape::text(1, 1200)},
            {"rightsAccepted", shape::is(true)},
            {"consentVersion", shape::is("member-media-v1")}};
}

/// Checks a take's video and keeps its digest in place of its bytes.
Json withoutVideo(Json body) {
    const Json& source = body["source"];
    const QByteArray encoded = QByteArray::fromStdString(source.value("data", ""));
    const auto result = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray decoded = result ? *result : QByteArray();
    // Encoding the bytes again and comparing refuses text that is not in the standard form, such
    // as one without its padding. A failed decoding leaves an empty array and is refused by the
    // first test.
    if (decoded.isEmpty() || std::size_t(decoded.size()) > largestTake || decoded.toBase64() != encoded)
        throw Malformed("body.source.data is no Base64 of 1 byte to 12 MiB");
    const Json& survey = body["survey"];
    // The first two keys are asked of a take alone; start has already required "learnerContext"
    // and an object for both kinds of job.
    for (const char* key : {"sceneSessionId", "sourceTakeId", "learnerContext"})
        if (!survey.contains(key))
            throw Malformed(std::string("body.survey.") + key + " is missing");
    // The right side is complete before the assignment, so it can still read "mime" through the
    // reference to the value it replaces.
    body["source"] = {
        {"mime", source["mime"]}, {"sha256", sha256Hex(decoded.toStdString())}, {"bytes", decoded.size()}};
    return body;
}

Response start(World& world, const Request& request) {
    // A body that is no JSON comes back as null, which contains nothing, so it goes on as a survey
    // job and is left to the shape check below.
    const bool video = bodyOf(request).contains("source");
    shape::Fields fields = common();
    if (video)
        fields.emplace_back("source", shape::object({{"mime", shape::oneOf({"video/mp4", "video/quicktime"})},
                                                     {"data", shape::text(1)}}));
    Json body = request.json(fields);
    if (!body["survey"].is_object() || !body["survey"].contains("learnerContext"))
        throw Malformed("body.survey is no object with a learnerContext");
    // Done before startJob, so the job's input holds the digest and size and not up to 12 MiB of
    // video.
    if (video)
        body = withoutVideo(std::move(body));
    Job& job = world.startJob({request.member, kind, body["requestId"], body});
    // Fixes the basis when the job starts: a later change of the section affects new jobs alone,
    // and a basis already noted is kept.
    if (video && !job.notes.contains("basis"))
        job.notes["basis"] = section(world).value("videoBasis", "media");
    return describe(world, job);
}

// Tells whether an id on the shared path is a coaching job of this member. A refused lookup means
// no, not an error, so the request can go to another handler.
bool isCoachingJob(World& world, const Request& request) {
    try {
        world.jobs.get(request.member, kind, request.captures.at(0));
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// Both job paths are shared, so each is claimed with a test that looks at the request first.
const Area area([](Routes& routes) {
    routes.fallback("GET", "/v1/capabilities", capabilities);
    routes.claim("POST", "/v1/jobs", isCoachingAnalysis, start);
    routes.claim("GET", "/v1/jobs/{id}", isCoachingJob, readJob(kind, describe));
});

} // namespace
} // namespace sv::sandbox
