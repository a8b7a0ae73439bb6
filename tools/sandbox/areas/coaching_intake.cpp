// The coach check-in: a goal, the photo's digest and consent open a record; the coach's questions come in
// rounds of two, then an optional final note; the record then holds a self-report analysis. Kept 30 days.
#include "sandbox/area.h"

namespace sv::sandbox {
namespace {

// Serves the five routes of the coach check-in out of one JSON section of the world. Creating
// stores an entry that keeps the request's body beside the record the client sees. Each accepted
// answer replaces the record's questionnaire with the next one, and the answer to the note
// replaces the last with the analysis. A request repeated with the same requestId and body changes
// nothing and gets the record as it stands now. Entries are keyed by member and record id
// together, so a member reaches only their own.
constexpr auto version = "coaching-intake-choice-v2";
// Create and answer both demand exactly this string, so changing it turns away clients that still
// send the old one.
constexpr auto consentVersion = "coaching-intake-r64-v1";
// The rounds of choices alone. The note adds one more round with one question, so a record
// announces 3 + 1 = 4 rounds and 3 * 2 + 1 = 7 questions.
constexpr int choiceRounds = 3;

Json& records(World& world) {
    return world.section("coachingIntake");
}

// The prompt numbers questions across rounds, the id within a round: round 2, index 1 reads as
// question 2 * 2 - 2 + 1 = 3 and has the id r2q1.
Json choice(int round, int index) {
    const std::string id = "r" + std::to_string(round) + "q" + std::to_string(index);
    return {{"id", id},
            {"prompt", "질문 " + std::to_string(round * 2 - 2 + index) + " · 지금 가장 편한 연습 방식은?"},
            {"kind", "single"},
            {"required", true},
            {"options",
             {{{"id", "calm"}, {"label", "천천히 나눠서"}},
              {{"id", "bold"}, {"label", "크게 한 번에"}},
              {{"id", "mirror"}, {"label", "거울을 보며"}}}}};
}

// Rounds up to choiceRounds get two choices, a later one the note. The note is not required, yet
// it still needs its entry in the answer, if only with an empty text.
Json questionnaireFor(int round) {
    Json questions = Json::array();
    if (round <= choiceRounds) {
        questions.push_back(choice(round, 1));
        questions.push_back(choice(round, 2));
    } else {
        questions.push_back({{"id", "note"},
                             {"prompt", "코치에게 더 전하고 싶은 말이 있나요?"},
                             {"kind", "text"},
                             {"required", false},
                             {"hint", "비워 두어도 괜찮아요."}});
    }
    // answer() compares this version with the one the client sends, which is how it notices a
    // reply to a round already passed.
    return {{"version", "round-" + std::to_string(round)}, {"questions", questions}};
}

// Hands out the record alone; the owner, the create body and the bodies of past answers stay
// inside the entry.
Json describe(const Json& stored) {
    Json record = stored["record"];
    return record;
}

// Returns a reference into the section, so what a caller changes through it is kept. Another
// member's record gives the same 404 as an unknown id, because the member is part of the key.
Json& find(World& world, const Request& request) {
    Json& all = records(world);
    const std::string key = request.member + ":" + request.captures[0];
    // Tested first because operator[] would insert a null entry under a missing key.
    if (!all.contains(key))
        throw Refusal(404, "코칭 기록을 찾지 못했습니다.");
    return all[key];
}

Response status(World&, const Request& request) {
    request.expectNoBody();
    return Response::json({{"supportedVersions", {"coaching-intake-r64", version}}});
}

Response create(World& world, const Request& request) {
    // The photo is described by type, digest and size, at most 6 * 1024 * 1024 bytes; no field
    // carries the picture itself. Consent to its analysis has to be false.
    const Json body = request.json(
        {{"requestId", shape::id()},
         {"surveyVersion", shape::is(version)},
         {"field", shape::oneOf({"dance", "acting"})},
         {"coachId", shape::text(1, 64)},
         {"responseLanguage", shape::oneOf({"ko", "en"})},
         {"goal", shape::text(1, 500)},
         {"photo", shape::object({{"mime", shape::oneOf({"image/jpeg", "image/png", "image/webp"})},
                                  {"sha256", shape::matching("[a-f0-9]{64}")},
                                  {"byteLength", shape::integer(1, 6'291'456)}})},
         {"learnerContext",
          shape::object(
              {{"ageBand", shape::oneOf({"undisclosed", "under18", "18_29", "30_44", "45_59", "60_plus"})},
               {"tone", shape::oneOf({"warm", "concise", "detailed"})},
               {"experience", shape::oneOf({"unspecified", "beginner", "returning", "experienced"})}})},
         {"consent", shape::object({{"version", shape::is(consentVersion)},
                                    {"coaching", shape::is(true)},
                                    {"photoAnalysis", shape::is(false)},
                                    {"dataCollection", shape::is(true)}})}});
    Json& all = records(world);
    // Entries are keyed by record id, not by requestId, so finding an earlier create means walking
    // the whole section.
    for (auto& [key, stored] : all.items()) {
        if (stored["owner"] == request.member && stored["createRequest"] == body["requestId"]) {
            if (stored["createBody"] != body)
                throw Malformed("the same requestId with another body");
            // The record may have moved on since it was created, so a late retry sees its current
            // round and not round 1.
            return Response::json(describe(stored));
        }
    }
    const std::string id = randomId();
    Json record = {{"id", id},
                   {"status", "questionnaire"},
                   {"field", body["field"]},
                   {"coachId", body["coachId"]},
                   {"version", version},
                   {"questionnaire", questionnaireFor(1)},
                   {"round", 1},
                   {"totalRounds", choiceRounds + 1},
                   {"answeredCount", 0},
                   {"totalQuestionCount", choiceRounds * 2 + 1},
                   {"expires", isoTime(world.now() + std::chrono::hours(24 * 30))},
                   {"answers", Json::array()}};
    // find() and remove() build this same key from the member and the id in the path; the three
    // must agree.
    all[request.member + ":" + id] = {{"owner", request.member},
                                      {"createRequest", body["requestId"]},
                                      {"createBody", body},
                                      {"answerRequests", Json::object()},
                                      {"record", record}};
    return Response::json(record);
}

// Ends the record. Its new status makes answer() refuse every new request, and the questionnaire
// goes because nothing is left to ask. The analysis is fixed text that does not depend on the
// answers given.
void complete(Json& record) {
    record["status"] = "completed";
    record.erase("questionnaire");
    record["analysis"] = {
        {"basis", "self_report"},
        {"summary", "답변을 보면 천천히 나눠 연습할 때 가장 편안함을 느낍니다."},
        {"observations", {"짧게 나눈 연습을 선호합니다.", "거울 앞 확인을 함께 쓰면 좋습니다."}},
        {"limitations", "자기 보고 답변만으로 정리했습니다."},
        {"nextPractice",
         {{"title", "8카운트 나눠 연결하기"},
          {"instructions", {"첫 4카운트를 천천히 반복합니다.", "다음 4카운트와 이어 봅니다."}}}}};
}

Response answer(World& world, const Request& request) {
    Json& stored = find(world, request);
    const Json body = request.json({{"requestId", shape::id()},
                                    {"questionnaireVersion", shape::text(1, 64)},
                                    {"answers", shape::list(shape::any(), 1, 2)},
                                    {"consentVersion", shape::is(consentVersion)}});
    const std::string requestId = body["requestId"];
    // Looked up before the round is checked: a retry comes after the record has moved on, and the
    // version check below would refuse it with 409.
    if (stored["answerRequests"].contains(requestId)) {
        if (stored["answerRequests"][requestId] != body)
            throw Malformed("the same requestId with another body");
        return Response::json(describe(stored));
    }
    Json& record = stored["record"];
    // The status is tested first because a completed record has no questionnaire, and reading its
    // version through operator[] would put one back.
    if (record["status"] != "questionnaire" ||
        body["questionnaireVersion"] != record["questionnaire"]["version"])
        throw Refusal(409, "이미 다음 질문으로 넘어갔습니다.");
    // Refers into the record, so it may be used only until the questionnaire is replaced or erased
    // below.
    const Json& questions = record["questionnaire"]["questions"];
    // The list's shape admits one or two answers; the round decides which: two for choices, one
    // for the note.
    if (body["answers"].size() != questions.size())
        throw Malformed("one answer a question");
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const Json& question = questions[index];
        const Json& given = body["answers"][index];
        if (question["kind"] == "single") {
            // Answers have to come in the order of the questions, as each is checked against the
            // id of the question at its own position.
            shape::object({{"questionId", shape::is(question["id"])}, {"optionId", shape::text(1, 64)}})
                .check(given, "answers");
            const bool known = std::ranges::any_of(
                question["options"], [&](const Json& option) { return option["id"] == given["optionId"]; });
            if (!known)
                throw Malformed("an option of another question");
        } else {
            shape::object({{"questionId", shape::is(question["id"])}, {"text", shape::text(0, 500)}})
                .check(given, "answers");
        }
        record["answers"].push_back(given);
    }
    stored["answerRequests"][requestId] = body;
    const int round = record["round"].get<int>();
    record["answeredCount"] = record["answers"].size();
    // Answering round 3 leads to round 4, the note, since 3 is not above choiceRounds; answering
    // round 4 completes the record, whose round stays 4.
    if (round > choiceRounds) {
        complete(record);
    } else {
        record["round"] = round + 1;
        record["questionnaire"] = questionnaireFor(round + 1);
    }
    return Response::json(record);
}

Response read(World& world, const Request& request) {
    request.expectNoBody();
    return Response::json(describe(find(world, request)));
}

Response remove(World& world, const Request& request) {
    request.expectNoBody();
    // Called only for its 404, so deleting a record twice is refused the second time.
    find(world, request);
    records(world).erase(request.member + ":" + request.captures[0]);
    return Response::json({{"deleted", true}});
}

const Area area([](Routes& routes) {
    routes.get("/v1/coaching/intake/status", status);
    routes.post("/v1/coaching/intake", create);
    routes.post("/v1/coaching/intake/{id}", answer);
    routes.get("/v1/coaching/intake/{id}", read);
    routes.add("DELETE", "/v1/coaching/intake/{id}", remove);
});

} // namespace
} // namespace sv::sandbox
