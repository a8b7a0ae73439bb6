/*
 * Pins down the data rules around practice coaching: the text key that identifies a survey
 * request, the filtering of recommended styles, the connection message, what an archived record
 * may show, and how a review answer is merged into stored state. Most inputs are small JSON
 * values, and many rows differ from a valid one in a single respect. The key tests compare exact
 * text, because stored records are found through that text. The filing test runs one state object
 * through several answers, so each step builds on the one before.
 */
#include "practice/archive/archived_record.h"
#include "practice/recommendations/style_recommendations.h"
#include "practice/review/scene_review_protocol.h"
#include "practice/status/coaching_status.h"
#include "practice/survey/survey_protocol.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

// Builds a valid survey; an extra entry replaces a base entry of the same name or is added beside
// it.
Json survey(Json extra = Json::object()) {
    Json survey = {{"field", "dance"},
                   {"coachId", "coach_d01"},
                   {"responses", {{"q1", "a"}}},
                   {"learnerContext", {{"tone", "warm"}}}};
    for (const auto& [key, value] : extra.items())
        survey[key] = value;
    return survey;
}

TEST(SurveyCoachingKey, NamesTheRequestInItsOrderAndKeepsOnlyTheSixAdviceKeys) {
    // The comparison is on encoded text, so a changed key order fails here even when the values
    // are equal.
    EXPECT_EQ(surveyCoachingKey(survey(), "ko").toStdString(),
              R"({"field":"dance","coachId":"coach_d01","responses":{"q1":"a"},"responseLanguage":"ko",)"
              R"("learnerContext":{"tone":"warm"},"profileVersion":"coach-respect-20261012-v1"})");
    // "coach" wins over "coachId"; a creation context is cut to its advice keys.
    const Json creation =
        survey({{"coach", "coach_d02"}, {"creationContext", {{"mood", "fresh"}, {"extra", 1}}}});
    EXPECT_EQ(surveyCoachingKey(creation, "en").toStdString(),
              R"({"field":"dance","coachId":"coach_d02","responses":{"q1":"a"},"responseLanguage":"en",)"
              R"("learnerContext":{"tone":"warm"},"profileVersion":"coach-respect-20261012-v1",)"
              R"("creationContext":{"draftId":null,"purpose":null,"coachId":null,"mood":"fresh",)"
              R"("personalRequest":null,"tasteImages":null}})");
}

TEST(SurveyCoachingKey, FindsARecordKeptUnderALongerCreationContextButNotOneOfAnotherVersion) {
    const Json asked = survey({{"creationContext", {{"draftId", "d1"}, {"mood", "fresh"}}}});
    Json older = parseJson(surveyCoachingKey(asked, "ko").toUtf8()).value();
    // The kept context has an additional photo key and lacks the null entries, so its text differs
    // from the key built for the same request. An exact text lookup would miss it; the advice keys
    // have to be compared by value.
    older["creationContext"] = {{"draftId", "d1"}, {"mood", "fresh"}, {"photo", "kept before"}};
    Json otherVersion = parseJson(surveyCoachingKey(asked, "ko").toUtf8()).value();
    otherVersion["profileVersion"] = "coach-respect-20250101-v1";
    // Each record key is the member id, a colon and the request text. The record of another
    // version comes first in the list, and the m2 record has the same request under another
    // member, so ignoring either part could return the wrong record.
    const Json records = {{"m1:" + encodeJson(otherVersion).toStdString(), {{"id", "old-version"}}},
                          {"m1:" + encodeJson(older).toStdString(), {{"id", "longer"}}},
                          {"m2:" + encodeJson(older).toStdString(), {{"id", "another member"}}}};
    EXPECT_EQ(findSurveyCoachingRecord(records, "m1", asked, "ko").value()["id"], "longer");
    // The language is part of the request, so advice kept for ko does not answer a request for en.
    EXPECT_FALSE(findSurveyCoachingRecord(records, "m1", asked, "en"));
    EXPECT_FALSE(findSurveyCoachingRecord(records, "m3", asked, "ko"));
}

TEST(StyleRecommendations, KeepOnlyOurTemplatesWithAReasonTheFirstOfEachAndAtMostThree) {
    // A refused entry does not use up its template: my-arrival fails with a blank and then a
    // numeric reason, and is still accepted at the end. The second cover-star is dropped because
    // the first was already accepted.
    const Json given = {{{"templateId", "cover-star"}, {"reason", " 밝은 무대 "}},
                        {{"templateId", "other"}, {"reason", "x"}},
                        {{"templateId", "my-arrival"}, {"reason", "  "}},
                        {{"templateId", "my-arrival"}, {"reason", 3}},
                        {{"templateId", "cover-star"}, {"reason", "두 번째"}},
                        {{"templateId", "metal-icon"}, {"reason", "강렬함"}, {"extra", true}},
                        {{"templateId", "my-arrival"}, {"reason", "도착"}}};
    // Spaces around a usable reason are kept, although a reason of nothing but spaces is refused.
    // The extra field of metal-icon does not reach the result.
    EXPECT_EQ(verifiedStyleRecommendations(given),
              Json::parse(R"([{"templateId":"cover-star","reason":" 밝은 무대 "},)"
                          R"({"templateId":"metal-icon","reason":"강렬함"},)"
                          R"({"templateId":"my-arrival","reason":"도착"}])"));
    // Input that is not an array gives an empty array and no exception.
    for (const Json& nothing : {Json(), Json("cover-star"), Json::object()})
        EXPECT_EQ(verifiedStyleRecommendations(nothing), Json::array());
}

TEST(CoachingConnection, ReadyPreparingOrNotConnected) {
    // A coach may be listed in either roster, and the field must match as well as the id. So
    // coach_d01 is found for dance but not for acting.
    const Json roster = {{"staff", {{{"field", "dance"}, {"id", "coach_d01"}}}},
                         {"publishedRoster", {{{"field", "acting"}, {"id", "coach_a02"}}}}};
    // Copies the roster for each row, so one row's ready value cannot leak into another. The value
    // must be the boolean true; the text "true" still reads as preparing.
    const auto with = [&](Json ready) {
        Json status = roster;
        status["ready"] = ready;
        return status;
    };
    const struct {
        Json status;
        const char* field;
        const char* coach;
        const char* korean;
    } cases[] = {
        {with(true), "dance", "coach_d01",
         "코칭 연결 설정을 확인했습니다. 실제 피드백은 요청 후 표시됩니다."},
        {with(true), "acting", "coach_a02",
         "코칭 연결 설정을 확인했습니다. 실제 피드백은 요청 후 표시됩니다."},
        {with("true"), "dance", "coach_d01",
         "코칭 연결을 준비 중입니다. 원본 촬영과 저장은 계속할 수 있습니다."},
        {with(true), "acting", "coach_d01", "선택한 코치의 연결 정보가 없습니다. 다시 선택해 주세요."},
        {Json::object(), "dance", "coach_d01", "선택한 코치의 연결 정보가 없습니다. 다시 선택해 주세요."},
    };
    for (const auto& row : cases)
        EXPECT_EQ(coachingConnectionMessage(row.status, row.field, row.coach).korean.toStdString(),
                  row.korean)
            << row.field << ' ' << row.coach;
}

TEST(ArchivedRecord, HidesPathsAddressesCoachIdsAndIdentifiers) {
    const struct {
        Json value;
        const char* shown;
    } cases[] = {
        {"  연습 결과  ", "연습 결과"},
        {R"(C:\Users\me\take.mp4)", ""},
        {"/home/me/take.mp4", ""},
        {"file:///tmp/a", ""},
        {"https://example.test/a", ""},
        {"HTTPS://example.test/a", "HTTPS://example.test/a"},
        {"결과는 https://example.test 에 있습니다", "결과는 https://example.test 에 있습니다"},
        {"coach_d01 note", ""},
        {"coach_D01 note", "coach_D01 note"},
        {"0123abcd-0123-4567-89ab-0123456789ab", ""},
        {"0123ABCD-0123-4567-89ab-0123456789ab", "0123ABCD-0123-4567-89ab-0123456789ab"},
        {12, ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(archived::text(row.value).toStdString(), row.shown) << row.value.dump();
}

TEST(ArchivedRecord, ReadsTheFirstDateFieldThatIsGiven) {
    const struct {
        Json record;
        const char* shown;
    } cases[] = {
        {{{"created", "2026-03-07T10:00:00"}}, "2026-03-07"},
        {{{"created", "2026-03-07T23:30:00-05:00"}}, "2026-03-08"},
        {{{"created", "someday"}, {"createdAt", "2026-01-05T00:00:00Z"}}, ""},
        {{{"createdAt", "2026-01-05T00:00:00Z"}}, "2026-01-05"},
        {{{"date", "2026-02-01"}}, "2026-02-01"},
        {Json::object(), ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(archived::date(row.record).toStdString(), row.shown) << row.record.dump();
}

TEST(ArchivedRecord, ListsEachLineOnceInTheOrderFirstSeen) {
    // The path in result and the address in limitations vanish under the text rule above, the
    // repeated sentence in observations is dropped, and the number 3 among the exercises is
    // skipped. The saved review's lines come last.
    const Json record = {
        {"result", "/tmp/result.json"},
        {"summary", "같은 문장"},
        {"analysis",
         {{"observations", {"같은 문장", "시선이 안정적입니다."}},
          {"nextPractice", {{"title", "다음 연습"}, {"instructions", {"거울 앞에서 8박자"}}}},
          {"coaching",
           {{"exercises", {{{"title", "호흡"}, {"steps", {"들이쉬기"}}, {"successCheck", "흔들림 없음"}}, 3}},
            {"nextCapture", "정면 촬영"}}},
          {"limitations", "https://example.test/only-an-address"}}},
        {"savedReview", {{"analysis", {{"nextSteps", {"마무리 유지"}}}}}}};
    EXPECT_EQ(archived::results(record),
              QStringList({"같은 문장", "시선이 안정적입니다.", "다음 연습", "거울 앞에서 8박자", "호흡",
                           "들이쉬기", "흔들림 없음", "정면 촬영", "마무리 유지"}));
}

// The review's record carries the take until its job has succeeded; the service's answers come without it.
TEST(SceneReviewFiling, AnAnswerKeepsTheFiledTakeUntilTheJobHasSucceeded) {
    Json state = {{"sceneReviews", {{"other", {{"status", "unconfirmed"}, {"body", "theirs"}}}}}};
    // fileSceneReview returns a change that is then applied to the state. Without an entry, null
    // is passed and no AI review is checked for.
    const auto file = [&](Json record, Json entry = nullptr) {
        fileSceneReview("mine", std::move(record), std::move(entry))(state);
    };

    file({{"status", "unconfirmed"}, {"body", "video"}});
    file({{"id", "job"}, {"status", "processing"}});
    EXPECT_EQ(state["sceneReviews"]["mine"],
              Json({{"id", "job"}, {"status", "processing"}, {"body", "video"}}));
    // A failed job keeps the take too; reaching an end is not enough to drop it.
    file({{"id", "job"}, {"status", "failed"}});
    EXPECT_EQ(state["sceneReviews"]["mine"]["body"], "video");

    // Success removes the body and files the entry under the job's id, not under the scene key
    // mine.
    file({{"id", "job"}, {"status", "succeeded"}}, {{"id", "job"}, {"task", "analyze"}});
    EXPECT_FALSE(state["sceneReviews"]["mine"].contains("body"));
    EXPECT_EQ(state["aiReviews"]["job"]["task"], "analyze");
    EXPECT_EQ(state["sceneReviews"]["other"]["body"], "theirs");
}

} // namespace
} // namespace sv::test
