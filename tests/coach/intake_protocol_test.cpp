/*
 * Checks the rules of the check-in on plain JSON: which replies are accepted, what is sent, when a
 * record expires and what deletion removes. Further tests cover learner preferences and the texts
 * on coach cards. No service or screen is involved, and the current time is passed in, so results
 * do not depend on the clock. question() and reply() build a small valid record that the tests
 * then spoil one detail at a time, and refusal() turns the check's exception into a message to
 * compare. Functions that change stored state do so in place, on the Json they are given.
 */
#include "base/errors.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/coaching/learner_preferences.h"
#include "coach/checkin/intake_protocol.h"
#include "coach/profile/profile_card_model.h"
#include "ui/coaching/coach_cards.h"

#include <gmock/gmock.h>

namespace sv::test {
namespace {

using namespace intake;

// With no third argument "required" is left out entirely, which is a different case from an
// explicit false.
Json question(const char* id, const char* kind, Json required = nullptr) {
    Json entry = {{"id", id}, {"prompt", "?"}, {"kind", kind}};
    if (!required.is_null())
        entry["required"] = required;
    return entry;
}

// The field and coach match what refusal() passes on, so a reply is refused just for what a test
// changes in it.
Json reply(Json questions, const char* status = "questionnaire") {
    return {{"id", "rec1"},
            {"status", status},
            {"field", "dance"},
            {"coachId", "coach_d01"},
            {"version", surveyVersion},
            {"questionnaire", {{"version", "v1"}, {"questions", std::move(questions)}}}};
}

// An empty result means the reply was accepted. Just CloudFailure is caught; another exception
// type would fail the test. A null held record means there is no earlier one to compare with.
QString refusal(const Json& answer, const Json& held = nullptr) {
    try {
        checkReply(answer, "dance", "coach_d01", held);
    } catch (const CloudFailure& failure) {
        return failure.message();
    }
    return {};
}

TEST(IntakeProtocol, TellsPhotosByTheirFirstBytesOnly) {
    // The WebP cases pass their length because the constructor would otherwise stop at the first
    // zero byte and keep only "RIFF". A format needs its whole signature: two JPEG bytes, or 11 of
    // the 12 WebP ones, give an empty type.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("\xff\xd8\xff"), "image/jpeg"},
        {QByteArray("\xff\xd8"), ""},
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "image/png"},
        {QByteArray("RIFF\0\0\0\0WEBP", 12), "image/webp"},
        {QByteArray("RIFF\0\0\0\0WEBX", 12), ""},
        {QByteArray("RIFF\0\0\0\0WEB", 11), ""},
        {QByteArray(), ""},
    };
    for (const auto& [bytes, mime] : cases)
        EXPECT_EQ(imageMime(bytes), mime) << bytes.toHex().toStdString();
}

TEST(IntakeProtocol, AcceptsOnlyARecordOfThisCheckInWithOneOrTwoSoundQuestions) {
    const QString linkage = "코칭 기록의 연결 정보를 확인하지 못했습니다.";
    const QString questions = "질문을 확인하지 못했습니다. 같은 요청을 확인해 주세요.";
    const Json one = Json::array({question("a", "single")});
    Json otherCoach = reply(one);
    otherCoach["coachId"] = "coach_d02";
    Json noVersion = reply(one);
    noVersion["questionnaire"].erase("version");
    // One or two questions pass, none or three do not. An unknown kind, a numeric id or a missing
    // questionnaire version gets the questions message, while a wrong coach or an unexpected
    // status gets the linkage message.
    const std::pair<Json, QString> cases[] = {
        {reply(one), ""},
        {reply(Json::array({question("a", "single"), question("b", "text")})), ""},
        {reply(Json::array()), questions},
        {reply(Json::array({question("a", "single"), question("b", "text"), question("c", "text")})),
         questions},
        {reply(Json::array({question("a", "choice")})), questions},
        {reply(Json::array({{{"id", 7}, {"prompt", "?"}, {"kind", "text"}}})), questions},
        {noVersion, questions},
        {otherCoach, linkage},
        {reply(one, "pending"), linkage},
    };
    for (const auto& [answer, message] : cases)
        EXPECT_EQ(refusal(answer), message) << answer.dump();
    // The reply is sound in itself, but its id "rec1" differs from the id of the record already
    // held.
    EXPECT_EQ(refusal(reply(one), {{"id", "other"}}), linkage);

    // A completed record also needs an analysis, and that analysis must be based on a self report.
    // The last check passes a held record with the same id, so the linkage holds as well.
    Json completed = reply(one, "completed");
    EXPECT_EQ(refusal(completed), "답변 기반 결과를 확인하지 못했습니다.");
    completed["analysis"] = {{"basis", "material"}};
    EXPECT_EQ(refusal(completed), "답변 기반 결과를 확인하지 못했습니다.");
    completed["analysis"]["basis"] = "self_report";
    EXPECT_EQ(refusal(completed, reply(one)), "");
}

TEST(IntakeProtocol, ASkippedNoteIsSentEmptyAndOnlyOptionalQuestionsNeverBlock) {
    Json record = reply(Json::array({question("note", "text", false)}));
    EXPECT_TRUE(isOptionalFinal(record));
    EXPECT_TRUE(canAnswer(record, Json::object()));
    // The last argument skips the note: its text goes out empty although something had been
    // written.
    const Json skipped = answersBody("r", record, {{"note", {{"text", "쓴 말"}}}}, true);
    EXPECT_EQ(skipped["answers"], Json::parse(R"([{"questionId":"note","text":""}])"));
    EXPECT_EQ(skipped["questionnaireVersion"], "v1");

    record = reply(Json::array({question("a", "single"), question("b", "text")}));
    EXPECT_FALSE(isOptionalFinal(record));
    // Spaces alone do not answer a text question, and one open question is enough to block the
    // whole record.
    EXPECT_FALSE(canAnswer(record, {{"a", {{"optionId", "x"}}}, {"b", {{"text", "   "}}}}));
    const Json answers = {{"a", {{"optionId", "x"}}}, {"b", {{"text", "좋아요"}}}};
    EXPECT_TRUE(canAnswer(record, answers));
    // Skipping is asked for here too, but these questions are not optional, so both answers are
    // sent as given.
    EXPECT_EQ(answersBody("r", record, answers, true)["answers"],
              Json::parse(R"([{"questionId":"a","optionId":"x"},{"questionId":"b","text":"좋아요"}])"));
}

TEST(IntakeProtocol, TheCreateBodySendsThePhotosDigestNeverItsFile) {
    // "file" is a name on this device. It must not turn up in the body, which carries the type,
    // digest and length.
    const Json photo = {
        {"file", "coaching-photo-x.png"}, {"mime", "image/png"}, {"sha256", "ab"}, {"byteLength", 3}};
    // The language "fr" goes out as "en", and the goal loses the spaces around it.
    const Json body =
        createBody("id", "acting", "coach_a01", "fr", "  목표  ", photo, {{"ageBand", "undisclosed"}});
    // Both sides are compared as dumped text, so the order of the keys counts as well as their
    // values.
    EXPECT_EQ(body.dump(), Json::parse(R"({"requestId":"id","surveyVersion":"coaching-intake-choice-v2",
        "field":"acting","coachId":"coach_a01","responseLanguage":"en","goal":"목표",
        "photo":{"mime":"image/png","sha256":"ab","byteLength":3},"learnerContext":{"ageBand":"undisclosed"},
        "consent":{"version":"coaching-intake-r64-v1","coaching":true,"photoAnalysis":false,"dataCollection":true}})")
                               .dump());
}

TEST(IntakeProtocol, ExpiresOnlyAtAReadableMomentThatHasCome) {
    const QDateTime now = QDateTime::fromString("2026-12-29T10:00:00Z", Qt::ISODate);
    // The moment itself counts as expired: 10:00:00.000Z equals now. A text that is no date, a
    // number or null never expires a record.
    const std::pair<Json, bool> cases[] = {
        {"2026-12-29T09:59:59Z", true},
        {"2026-12-29T10:00:00.000Z", true},
        {"2026-12-30T00:00:00Z", false},
        {"soon", false},
        {12, false},
        {nullptr, false},
    };
    for (const auto& [expires, expired] : cases)
        EXPECT_EQ(isExpired({{"expires", expires}}, now), expired) << expires.dump();
    // A time without a zone must be read as local. At UTC+9, now is 19:00 and the text says
    // 18:59:59, which is past; read as UTC it would lie almost nine hours ahead and not be
    // expired.
    EXPECT_TRUE(isExpired({{"expires", now.toLocalTime().addSecs(-1).toString("yyyy-MM-ddTHH:mm:ss")}}, now));
}

TEST(IntakeProtocol, DeletionLeavesNoAnswerOfTheCheckInButKeepsTheTakes) {
    // The id "gone" appears as a draft's record, as a map key, deep inside a survey body, in a
    // session and in a take's settings. Each place has to be found by its own path.
    Json state = Json::parse(R"({"version":1,
        "coachingIntakeDrafts":{"dance:a":{"record":{"id":"gone"}},"dance:b":{"record":{"id":"kept"}}},
        "coachingIntakes":{"gone":{"record":{"id":"gone"}}},
        "surveyCoaching":{"k1":{"body":{"survey":{"coachingIntakeId":"gone","responses":["answer"]}}},
                          "k2":{"body":{"survey":{"coachingIntakeId":"kept"}}}},
        "aiReviews":{"job":{"field":"dance"}},
        "sessions":[{"id":"coaching-gone","coachingIntakeId":"gone"},{"id":"other"}],
        "takes":[{"id":"1","file":"take-1.mp4","settings":{"session":{"id":"coaching-gone","field":"dance",
                  "coachId":"c","scene":{"title":"x"},"coachingIntakeId":"gone"}}},
                 {"id":"2","settings":{}}]})");
    removeLocalData(state, "gone");
    // The quotes are part of the search: "coaching-gone" may stay as the id of the take's session,
    // but the bare id may not remain as a key or a value.
    EXPECT_THAT(state.dump(), testing::Not(testing::HasSubstr("\"gone\"")));
    EXPECT_EQ(state["coachingIntakeDrafts"].size(), 1u);
    EXPECT_EQ(state["surveyCoaching"].size(), 1u);
    EXPECT_EQ(state["aiReviews"].size(), 1u);
    EXPECT_EQ(state["sessions"], Json::parse(R"([{"id":"other"}])"));
    // The take keeps its file, and its session shrinks to id, field and coach plus a mark that the
    // check-in was deleted. The scene goes, since it came from the answers.
    EXPECT_EQ(
        state["takes"][0]["settings"]["session"],
        Json::parse(R"({"id":"coaching-gone","field":"dance","coachId":"c","coachingIntakeDeleted":true})"));
    EXPECT_EQ(state["takes"][0]["file"], "take-1.mp4");

    // Sections that are absent must not be created by the removal.
    Json bare = {{"version", 1}};
    removeLocalData(bare, "gone");
    EXPECT_EQ(bare, Json({{"version", 1}}));
}

TEST(IntakeProtocol, APracticeNeedsACompletedSelfReport) {
    // The raw string is closed and reopened to put a title of 130 letters between spaces. The
    // number among the instructions is there to be passed over.
    const Json record = Json::parse(R"({"id":"r9","status":"completed","field":"dance","coachId":"c",
        "analysis":{"basis":"self_report","nextPractice":{"title":"  )" +
                                    std::string(130, 'x') + R"(  ",
        "instructions":["one", 2, "two"]}}})");
    const Json session = practiceSession(record, "코치");
    EXPECT_EQ(session["id"], "coaching-r9");
    // The title is trimmed to its 130 letters, while the focus made from it is cut at 120. The
    // challenge joins the text instructions by line, and the cue is the first of them.
    EXPECT_EQ(session["scene"]["title"].get<std::string>().size(), 130u);
    EXPECT_EQ(session["scene"]["focus"][0].get<std::string>().size(), 120u);
    EXPECT_EQ(session["scene"]["challenge"], "one\ntwo");
    EXPECT_EQ(session["scene"]["cue"], "one");

    Json bare = record;
    // A blank title with no instructions falls back to a fixed title, which then serves as the cue
    // too; the challenge stays empty.
    bare["analysis"]["nextPractice"] = {{"title", " "}};
    EXPECT_EQ(practiceSession(bare, "")["scene"]["title"], "MY PRACTICE");
    EXPECT_EQ(practiceSession(bare, "")["scene"]["cue"], "MY PRACTICE");
    EXPECT_EQ(practiceSession(bare, "")["scene"]["challenge"], "");
    // Only the status changes here, and that alone makes the practice fail with an exception
    // instead of falling back.
    bare["status"] = "questionnaire";
    EXPECT_THROW(practiceSession(bare, ""), FormatError);
}

TEST(IntakeProtocol, ExpiryFindsTheOwnersOverdueCheckInsOfEveryCoach) {
    const QDateTime now = QDateTime::fromString("2026-12-29T10:00:00Z", Qt::ISODate);
    // Four of the drafts are both overdue and owned by "m", across two fields. The others belong
    // to someone else, expire later or have no expiry at all.
    const Json state = Json::parse(R"({
        "coachingIntakeDrafts":{
          "dance:a":{"owner":"m","record":{"id":"old","expires":"2026-12-01T00:00:00Z"},
                     "photo":{"file":"coaching-photo-1.png"}},
          "acting:b":{"owner":"m","record":{"id":"old2","expires":"2026-12-01T00:00:00Z"},
                      "photo":{"file":"mine.png"}},
          "dance:c":{"owner":"other","record":{"id":"theirs","expires":"2026-12-01T00:00:00Z"}},
          "dance:d":{"owner":"m","record":{"id":"later","expires":"2027-01-01T00:00:00Z"}},
          "dance:e":{"owner":"m","record":{"id":"none"}},
          "dance:f":{"owner":"m","record":{"id":"climbs","expires":"2026-12-01T00:00:00Z"},
                     "photo":{"file":"coaching-photo-../../elsewhere.png"}},
          "dance:g":{"owner":"m","record":{"id":"nested","expires":"2026-12-01T00:00:00Z"},
                     "photo":{"file":"coaching-photo-2/x.png"}}}})");
    const Expired expired = expiredEntries(state, "m", now);
    EXPECT_EQ(expired.ids, QSet<QString>({"old", "old2", "climbs", "nested"}));
    // A photo is listed only under a plain name with the expected prefix. "mine.png" lacks the
    // prefix, and the names with "../" or a slash could point outside the photo folder. Their
    // check-ins still count as expired above; just the file is left out.
    EXPECT_EQ(expired.photos, QSet<QString>({"coaching-photo-1.png"}));
}

TEST(LearnerPreferences, EveryStoredValueOutsideItsTableReadsAsItsDefault) {
    const Json defaults = {{"ageBand", "undisclosed"}, {"tone", "warm"}, {"experience", "unspecified"}};
    // The cases run from no preferences at all, through a text where an object belongs and values
    // of the wrong kind, to a valid set. Each bad value falls back by itself and none is an error.
    const std::pair<Json, Json> cases[] = {
        {Json::object(), defaults},
        {{{"coachPreferences", "no object"}}, defaults},
        {{{"coachPreferences", {{"ageBand", "ancient"}, {"tone", 3}, {"experienceByField", Json::array()}}}},
         defaults},
        {{{"coachPreferences",
           {{"ageBand", "30_44"}, {"tone", "concise"}, {"experienceByField", {{"dance", "returning"}}}}}},
         {{"ageBand", "30_44"}, {"tone", "concise"}, {"experience", "returning"}}},
    };
    for (const auto& [state, context] : cases)
        EXPECT_EQ(coachLearnerContext(state, "dance"), context) << state.dump();
    // Experience is kept per field: the valid case sets it for dance alone, so acting reads the
    // default.
    EXPECT_EQ(coachLearnerContext(cases[3].first, "acting")["experience"], "unspecified");
}

TEST(LearnerPreferences, ASaveKeepsOtherFieldsAndAResetOnlyThisOnesExperience) {
    Json state = Json::parse(R"({"coachPreferences":{"ageBand":"18_29","note":"x",
                                  "experienceByField":{"acting":"beginner","dance":"experienced"}}})");
    // The save replaces the age band, tone and dance experience, keeps acting's "beginner" and
    // drops the unknown "note". The expected text also fixes the order of the keys.
    storeCoachPreferences(state, "dance",
                          {{"ageBand", "45_59"}, {"tone", "detailed"}, {"experience", "returning"}}, false);
    EXPECT_EQ(
        state["coachPreferences"].dump(),
        R"({"ageBand":"45_59","tone":"detailed","experienceByField":{"acting":"beginner","dance":"returning"}})");
    // A reset needs no values. Age band and tone are shared by all fields and return to their
    // defaults, but only dance loses its experience.
    storeCoachPreferences(state, "dance", {}, true);
    EXPECT_EQ(
        state["coachPreferences"].dump(),
        R"({"ageBand":"undisclosed","tone":"warm","experienceByField":{"acting":"beginner","dance":"unspecified"}})");
}

TEST(CoachCards, ShowWhatAProfileLacksFromItsOtherTexts) {
    // The intro fills in only when there is no motto; with both present the motto wins.
    EXPECT_EQ(CoachCards::staffRow({{"id", "c"}, {"intro", "소개"}}).value("line"), "소개");
    EXPECT_EQ(CoachCards::staffRow({{"motto", "모토"}, {"intro", "소개"}}).value("line"), "모토");
    EXPECT_TRUE(CoachCards::portraitShownWhole("assets/images/coach-kai-d03.png"));
    EXPECT_TRUE(CoachCards::portraitShownWhole("assets/images/category-dance-ravo-d02.png"));
    EXPECT_FALSE(CoachCards::portraitShownWhole("assets/images/coach-d01-r64.jpg"));
    // The full stop stays with the sentence, and a text without one is returned whole.
    EXPECT_EQ(firstSentence("하나. 둘."), "하나.");
    EXPECT_EQ(firstSentence("마침표 없음"), "마침표 없음");
    EXPECT_EQ(olderCoachProfiles().size(), 12u);
    EXPECT_EQ(olderCoachProfiles()["a2"]["field"], "acting");
}

} // namespace
} // namespace sv::test
