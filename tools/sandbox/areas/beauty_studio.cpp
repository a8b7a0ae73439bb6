// The makeup studio's paths: the templates, the survey results, the sharing grant, the brief and the project
// request. The capabilities and the last two share their paths with the quick studio (beauty_requests.cpp);
// a project is read back through the makeup records.
//
// Tests steer it through the section "beautyStudio": "capabilities" and "sharing" replace the answers, and
// "priceKrw" the brief's price.
#include "sandbox/areas/beauty_requests.h"

namespace sv::sandbox {
namespace {

// The points handed to the job of a makeup project. The won price in the brief is a separate
// figure and is not derived from it.
constexpr int projectPoints = 30;

// Returns a reference into the world's section, so writes through it last beyond the request.
// Besides the test settings it holds "briefs", which makeupBrief fills and makeupProject reads.
Json& settingsOf(World& world) {
    return world.section("beautyStudio");
}

Response listTemplates(World&, const Request&) {
    return Response::json(
        {{"templates", {{{"id", "rose"}, {"title", "ROSE GLOW"}}, {{"id", "nude"}, {"title", "ICY AURA"}}}}});
}

// Answers one result whose id comes from the first eight characters of the member, so it stays the
// same from call to call, while "created" moves with the world's clock.
Response listSurveyResults(World& world, const Request& request) {
    Json results = Json::array();
    results.push_back({{"id", "survey-" + request.member.substr(0, 8)},
                       {"field", "dance"},
                       {"created", isoTime(world.now())}});
    return Response::json({{"results", results}});
}

Response readSharing(World& world, const Request&) {
    // The null default is no object, so an unset section falls through to the plain refusal below.
    // A set object is sent whole, with its own keys.
    if (const Json& set = settingsOf(world).value("sharing", Json()); set.is_object())
        return Response::json(set);
    return Response::json({{"eligible", false}});
}

} // namespace

Response makeupBrief(World& world, const Request& request) {
    // "surveyJobId" and "conceptPlan" are admitted but have no influence on the answer; the survey
    // itself is checked only for being an object.
    const Json body = request.json({{"survey", shape::any()},
                                    {"surveyJobId", shape::nullable(shape::text(1, 80))},
                                    {"conceptPlan", shape::optional(shape::any())}});
    if (!body["survey"].is_object())
        throw Malformed("the survey is not an object");
    const std::string id = "brief-" + randomId().substr(0, 12);
    Json& briefs = settingsOf(world)["briefs"];
    // Records whom the brief was issued to. makeupProject compares this entry with the requesting
    // member before it starts anything.
    briefs[id] = request.member;
    const Json sharing = settingsOf(world).value("sharing", Json{{"eligible", false}});
    // The look, the texts and the version are constant. What varies is the id, "dataDays" (30
    // unless set), "priceKrw" (9900 unless set) and the sharing eligibility, where a missing
    // "version" is sent as null.
    return Response::json(
        {{"id", id},
         {"version", "makeup-policy-3"},
         {"look", "rose"},
         {"sourceSurvey", {{"analysis", {{"summary", "맑은 피부 표현과 또렷한 눈매가 잘 어울려요."}}}}},
         {"reasons", {"무대 조명에서도 자연스러운 피부 표현을 유지합니다."}},
         {"steps",
          {{{"guide", "피부 톤을 고르게 정돈합니다."}}, {{"guide", "눈매에 은은한 포인트를 더합니다."}}}},
         {"notice", "예시는 AI로 연출한 스타일입니다."},
         {"dataScope", "제작 결과와 설문은 서비스 개선에 활용될 수 있습니다."},
         {"dataDays", settingsOf(world).value("dataDays", Json(30))},
         {"freeAvailable", true},
         {"priceKrw", settingsOf(world).value("priceKrw", 9900)},
         {"paidScope", "유료 제작은 데이터 활용 없이 진행됩니다."},
         {"sharingEligibility",
          {{"eligible", sharing.value("eligible", false)}, {"version", sharing.value("version", Json())}}}});
}

Response makeupProject(World& world, const Request& request) {
    // "consent" and "guidanceAccepted" must be true for the body to pass, whereas "dataConsent"
    // may be either value, because a refusal of it is answered further down with a status of its
    // own.
    const Json body = request.json(
        {{"sourceId", shape::id()},
         {"compositionResult",
          shape::optional(shape::object({{"projectId", shape::id()}, {"digest", shape::text(64, 64)}}))},
         {"tasteResultRecovery", shape::optional(shape::object({{"requestId", shape::id()},
                                                                {"originalResultAssetId", shape::id()},
                                                                {"digest", shape::text(64, 64)}}))},
         {"filmPlan", shape::optional(shape::any())},
         {"look", shape::oneOf({"rose", "nude", "chic"})},
         {"consent", shape::is(true)},
         {"budget", shape::integer(1)},
         {"briefId", shape::text(1, 80)},
         {"policyVersion", shape::text(1, 80)},
         {"guidanceAccepted", shape::is(true)},
         {"dataConsent", shape::boolean()},
         {"publicSharingConsent", shape::optional(shape::boolean())},
         {"sharingVersion", shape::optional(shape::nullable(shape::text()))},
         {"requestId", shape::id()}});
    world.assets.get(request.member, body["sourceId"]); // refuses another member's photo
    const Json& briefs = settingsOf(world).value("briefs", Json::object());
    // An unknown brief and another member's brief get the same 404. The entry is not removed, so
    // one brief can serve several projects.
    if (briefs.value(body["briefId"].get<std::string>(), std::string()) != request.member)
        throw Refusal(404, "메이크업 안내를 찾을 수 없습니다.");
    // The limit comes from the same capabilities the client reads, including a test's replacement.
    // A budget equal to the limit passes; when the key is absent the limit is 0 and, as budgets
    // start at 1, each project is refused.
    if (body["budget"].get<std::int64_t>() > beautyCapabilities(world).value("maxProjectBudget", 0))
        throw Refusal(422, "전체 제작 예산이 계정 한도를 넘었습니다.");
    if (!body["dataConsent"].get<bool>() && !body.contains("publicSharingConsent"))
        throw Refusal(402, "결제 확인 후 제작됩니다.");
    // Built after all the checks above, so a refused request starts no job.
    Job job{request.member, "beauty-project", body["requestId"],
            body,           projectPoints,    std::chrono::seconds(20)};
    // The policy is noted before the job is moved into the world. The answer reads it back from
    // the job that startJob returned, since the local one has been moved from.
    job.notes["project"] = {
        {"policy", {{"mode", "free"}, {"priceKrw", 0}, {"dataConsent", body["dataConsent"]}}}};
    Job& started = world.startJob(std::move(job));
    return Response::json({{"id", started.id},
                           {"status", "running"},
                           {"revision", 1},
                           {"sourceId", body["sourceId"]},
                           {"policy", started.notes["project"]["policy"]}},
                          201);
}

namespace {

const Area area([](Routes& routes) {
    routes.get("/v1/beauty/templates", listTemplates);
    routes.get("/v1/beauty/survey-results", listSurveyResults);
    routes.get("/v1/beauty/sharing-eligibility", readSharing);
});

} // namespace
} // namespace sv::sandbox
