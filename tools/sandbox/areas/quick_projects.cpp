// The quick studio's side of the beauty service: quick briefs, and a project's creation and operations. The
// capabilities, briefs and creation share their paths with the makeup studio (beauty_requests.cpp); reading a
// project and the list of projects belong to the makeup records.
#include "sandbox/areas/beauty_requests.h"
#include "sandbox/world/projects.h"

namespace sv::sandbox {
namespace {

// Creation and the later lookup must use the same kind, or projectFor would not find what
// quickProject started.
constexpr auto projectKind = "beauty-project";

Json steps() {
    return Json::array({{{"label", "피부 바탕"}, {"guide", "톤업 크림을 얇게 펴 바르고 결을 정돈해요."}},
                        {{"label", "눈매"}, {"guide", "은은한 음영으로 눈꼬리를 길게 빼요."}},
                        {{"label", "마무리"}, {"guide", "촉촉한 립으로 분위기를 완성해요."}}});
}

} // namespace

// Issues a brief and remembers it with its owner. The client must later send back its id, look and
// version, which quickProject compares with the stored brief. The creationContext is accepted but
// not kept.
Response quickBrief(World& world, const Request& request) {
    using namespace shape;
    const Json body =
        request.json({{"mode", is("quick")},
                      {"preferences", object({{"mood", oneOf({"rose", "nude", "chic"})},
                                              {"change", oneOf({"natural", "editorial", "fantasy"})},
                                              {"wish", text(0, 240)},
                                              {"field", text(0, 40)},
                                              {"coachId", text(0, 80)},
                                              {"creationContext", optional(any())}})}});
    const Json& preferences = body["preferences"];
    const std::string id = randomId();
    Json made{
        {"id", id},
        {"version", "quick-2026-12"},
        {"mode", "quick"},
        {"look",
         {{"mood", preferences["mood"]}, {"change", preferences["change"]}, {"wish", preferences["wish"]}}},
        {"answers", {{"field", preferences["field"]}, {"coachId", preferences["coachId"]}}},
        {"freeAvailable", !world.section("quickBriefs").value("paidOnly", false)},
        {"notice", "사진 한 장으로 만드는 가상 스타일링입니다. 원본은 바꾸지 않아요."},
        {"dataScope", "업로드한 사진과 결과는 서비스 개선 기록으로 활용됩니다."},
        {"dataDays", world.section("quickBriefs").value("dataDays", Json(30))},
        {"steps", steps()}};
    // The section holds the settings read above, such as paidOnly, next to the issued briefs, so
    // replacing it as a whole would lose both.
    world.section("quickBriefs")["issued"][id] = {{"owner", request.member}, {"brief", made}};
    return Response::json(made, 201);
}

namespace {

// Returns a reference into the section, not a copy. Before the first brief "issued" is null, which
// contains nothing, so the lookup ends in the 404. A brief of another member gets the same answer.
const Json& issuedBrief(World& world, const std::string& owner, const std::string& id) {
    const Json& issued = world.section("quickBriefs")["issued"];
    if (!issued.contains(id) || issued[id]["owner"] != owner)
        throw Refusal(404, "제작 안내를 찾을 수 없습니다. 다시 시작해 주세요.");
    return issued[id]["brief"];
}

} // namespace

Response quickProject(World& world, const Request& request) {
    using namespace shape;
    // The fields that take just true must be sent as true. For videoOnly this means it is either
    // absent or true; an explicit false is refused.
    const Json body =
        request.json({{"videoOnly", optional(is(true))},
                      {"requestId", id()},
                      {"sourceId", id()},
                      {"look", object({{"mood", text()}, {"change", text()}, {"wish", text()}})},
                      {"budget", integer(1)},
                      {"consent", is(true)},
                      {"briefId", id()},
                      {"policyVersion", text(1, 40)},
                      {"guidanceAccepted", is(true)},
                      {"dataConsent", is(true)}});
    const Json& made = issuedBrief(world, request.member, body["briefId"]);
    // The comparison is exact, so a changed wish or another version needs a new brief.
    if (made["look"] != body["look"] || made["version"] != body["policyVersion"])
        throw Malformed("the look or policy version is not the brief's");
    if (!world.assets.get(request.member, body["sourceId"]).mime.starts_with("image/"))
        throw Malformed("sourceId is no picture");
    // An account without maxProjectBudget has a limit of 0. As the smallest valid budget is 1,
    // each project is then refused.
    if (body["budget"].get<std::int64_t>() > beautyCapabilities(world).value("maxProjectBudget", 0))
        throw Refusal(422, "전체 제작 예산이 계정 한도를 넘었습니다.");

    // Must be asked before startJob, since afterwards the request would be found in any case.
    const bool existed = world.jobs.findByRequest(request.member, projectKind, body["requestId"]);
    Job& job = world.startJob({.owner = request.member,
                               .kind = projectKind,
                               .requestId = body["requestId"],
                               .input = body,
                               .points = 0});
    // Filled in for a new project alone. On a repeated request this would replace the operations
    // with an empty object and lose the work done so far.
    if (!existed) {
        Json& project = projectOf(job);
        project["requestId"] = body["requestId"];
        project["videoOnly"] = body.value("videoOnly", false);
        project["sourceId"] = body["sourceId"];
        project["policy"] = {
            {"brief", made}, {"mode", "free"}, {"dataConsent", true}, {"benefit", "first_image"}};
        project["operations"] = Json::object();
    }
    // Runs before the answer is put together, so the client sees the record as it stands now.
    advanceProject(world, job);
    Json answer{{"id", job.id}, {"created", isoTime(job.started)}};
    answer.update(projectOf(job));
    // A repeated request gets 200 and the same form of answer, a new one 201.
    return Response::json(answer, existed ? 200 : 201);
}

namespace {

// Each handler below fetches its project here, so it judges the record after advanceProject has
// run and not as the last request left it.
Job& projectFor(World& world, const Request& request) {
    Job& job = world.jobs.get(request.member, projectKind, request.captures[0]);
    advanceProject(world, job);
    return job;
}

Response snapshot(Job& job) {
    Json answer{{"id", job.id}, {"created", isoTime(job.started)}};
    // Fields of the record are laid over id and created and would win if they had the same names.
    answer.update(projectOf(job));
    return Response::json(answer);
}

// Builds the shape from the unchecked body, because the fields allowed depend on the kind. An
// unknown or missing kind adds none and is then refused by oneOf. The kind "coach" passes with the
// three common fields, and generate turns it down.
shape::Fields generateShape(const Json& body) {
    using namespace shape;
    Fields fields{{"revision", integer(1)},
                  {"requestId", id()},
                  {"kind", oneOf({"candidate", "film", "voice", "coach"})}};
    const std::string kind = body.value("kind", "");
    if (kind == "film") {
        fields.emplace_back("film", oneOf({"magazine", "pop", "metal"}));
        // A film comes in two forms. With filmInputMode it is made from a single image, with a
        // length and a prompt; without it, a reference film and a lookbook are required. Fields of
        // one form are not part of the other's shape.
        if (body.contains("filmInputMode")) {
            fields.emplace_back("filmInputMode", is("single-image"));
            fields.emplace_back("filmMode", oneOf({"director", "prompt"}));
            fields.emplace_back("seconds", oneOf({5, 8, 10, 12}));
            fields.emplace_back("prompt", text(0, 500));
        } else {
            fields.emplace_back("referenceId", id());
            fields.emplace_back("lookbookId", text(1, 120));
        }
    } else if (kind == "candidate") {
        fields.emplace_back("correction", oneOf({"fresh", "glam", "natural", "different"}));
    } else if (kind == "voice") {
        fields.emplace_back("audioId", id());
        fields.emplace_back("voiceConsent", is(true));
    }
    return fields;
}

Response generate(World& world, const Request& request) {
    // The body is read twice: first as it came, to choose the shape, then against that shape.
    const Json body = request.json(generateShape(request.json()));
    Job& project = projectFor(world, request);
    Json& record = projectOf(project);
    if (body["kind"] == "coach")
        throw Refusal(403, "이번 버전에서는 이 훈련을 새로 실행할 수 없습니다. 기존 기록은 볼 수 있어요.");

    Json input = body;
    input.erase("revision"); // A request that is sent again carries the revision of its day.
    // Comes before the revision check. If a request carrying revision 3 raised the project to 4,
    // sending it again would otherwise end in a conflict. No operation is added and the revision
    // stays as it is.
    if (world.jobs.findByRequest(request.member, operationKind, body["requestId"])) {
        world.startJob(
            {.owner = request.member, .kind = operationKind, .requestId = body["requestId"], .input = input});
        return snapshot(project);
    }
    // The client must have seen the current record. After another request has raised the revision,
    // it has to load the project again.
    if (body["revision"] != record["revision"])
        throw Refusal(409, "프로젝트가 그사이 바뀌었습니다. 다시 불러온 뒤 시도해 주세요.");
    // The entry "selected" is set when review accepts a candidate, so a film normally follows an
    // accepted image. A project with videoOnly skips that step.
    if (body["kind"] == "film" && !record.value("videoOnly", false) && !record.contains("selected"))
        throw Refusal(409, "영상으로 만들 이미지를 먼저 골라 주세요.");
    if (body["kind"] == "voice") {
        // The entry "filmAsset" is written by review, so a finished film has to be accepted before
        // it can get a voice.
        if (!record.contains("filmAsset"))
            throw Refusal(409, "목소리를 넣을 영상이 아직 없습니다.");
        world.assets.get(request.member, body["audioId"]);
    }
    // Films from a single image carry no referenceId and pass by this check.
    if (body.contains("referenceId") &&
        world.assets.get(request.member, body["referenceId"]).mime != "video/mp4")
        throw Malformed("referenceId is no film");

    Job& job = world.startJob(
        {.owner = request.member,
         .kind = operationKind,
         .requestId = body["requestId"],
         .input = input,
         .points = 0,
         .duration = body["kind"] == "candidate" ? std::chrono::seconds(8) : std::chrono::seconds(12)});
    // The first 24 characters of the job's id name the operation. The client sends this shorter id
    // to review and refresh.
    const std::string operationId = job.id.substr(0, 24);
    Json operation{{"id", operationId},
                   {"kind", body["kind"]},
                   {"state", "queued"},
                   {"requestId", body["requestId"]},
                   {"created", isoTime(job.started)}};
    if (body.contains("film"))
        operation["film"] = body["film"];
    if (body.contains("audioId"))
        operation["audioId"] = body["audioId"];
    // The mood comes from the brief stored with the project, not from this request. A candidate
    // with the mood "chic" gets the headline "MY chic LOOK"; other kinds get a fixed one.
    const std::string mood = record["policy"]["brief"]["look"].value("mood", "rose");
    operation["direction"] = {
        {"headline", body["kind"] == "candidate" ? "MY " + mood + " LOOK" : "MY IDOL FILM"}};
    record["operations"][operationId] = operation;
    // Uses up the revision the client sent, so a second new request with the same number is
    // refused.
    record["revision"] = record["revision"].get<int>() + 1;
    return snapshot(project);
}

Json& operationIn(Json& record, const std::string& id) {
    // Checked first, because indexing an unknown id would add an empty operation to the project.
    if (!record["operations"].contains(id))
        throw Refusal(404, "작업을 찾을 수 없습니다.");
    return record["operations"][id];
}

Response review(World& world, const Request& request) {
    using namespace shape;
    const Json body = request.json({{"revision", integer(1)},
                                    {"operationId", text(1, 64)},
                                    {"accept", boolean()},
                                    {"preferToOriginal", boolean()}});
    // Both fields express the same verdict, so a request in which they differ is refused before
    // the project is touched.
    if (body["accept"] != body["preferToOriginal"])
        throw Malformed("accept and preferToOriginal differ");
    Job& project = projectFor(world, request);
    Json& record = projectOf(project);
    Json& operation = operationIn(record, body["operationId"]);
    // An operation takes one verdict: it leaves the state "review" below, so a second attempt ends
    // in this conflict.
    if (operation["state"] != "review")
        throw Refusal(409, "확인할 결과가 없습니다.");
    const bool accept = body["accept"];
    operation["state"] = accept ? "accepted" : "rejected";
    if (accept) {
        const std::string kind = operation["kind"];
        // An accepted candidate opens the way to a film and an accepted film the way to a voice,
        // since generate looks for these entries. A later acceptance replaces the earlier asset,
        // while a rejection leaves it in place.
        record[kind == "candidate" ? "selected"
               : kind == "film"    ? "filmAsset"
                                   : "voicedAsset"] = operation["assetId"];
    }
    record["revision"] = record["revision"].get<int>() + 1;
    return snapshot(project);
}

Response refresh(World& world, const Request& request) {
    const Json body = request.json({{"operationId", shape::text(1, 64)}});
    Job& project = projectFor(world, request);
    // Called for its 404 alone; the result is not used. The refreshing itself is done by
    // projectFor above, and the revision is not raised here.
    operationIn(projectOf(project), body["operationId"]);
    return snapshot(project);
}

// The {id} in these paths is the project's, which projectFor reads as the first capture. The
// operation is named in the body.
const Area area([](Routes& routes) {
    routes.post("/v1/beauty/projects/{id}/generate", generate);
    routes.post("/v1/beauty/projects/{id}/review", review);
    routes.post("/v1/beauty/projects/{id}/refresh", refresh);
});

} // namespace
} // namespace sv::sandbox
