/*
 * Follows a learner's answers from the check-in to a completed practice record. Answers are option
 * numbers, one slot per question, and an empty slot is a skipped question. They turn into a
 * profile and a list of responses, and a stored profile can be read back into answers. A draft
 * holds the answers, and completing it adds a scene, a look and a framing. The record test feeds
 * each returned record into a later call, so its steps depend on their order.
 */
#include "base/errors.h"
#include "practice/interest/interest_checkin.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

const QString answersMessage = "관심사 세 가지를 다시 선택해 주세요.";
const QString sceneMessage = "연습 예문과 촬영 설정을 다시 확인해 주세요.";
const Json context = {{"ageBand", "adult"}, {"tone", "gentle"}, {"experience", "beginner"}};

// An empty result means that nothing was thrown. Exceptions of another type pass through and fail
// the test, so they cannot pass for the expected refusal.
template <typename Call>
QString failureOf(Call call) {
    try {
        call();
    } catch (const FormatError& error) {
        return error.message();
    }
    return {};
}

const Json& danceScene(size_t index) {
    return interestScenesOf("dance").at(index);
}

TEST(InterestCheckIn, TurnsAnswersIntoAProfileAndResponses) {
    // The skipped second question gets no key under choices and no response, so the third answer
    // is found at responses[1].
    const InterestAnswers answers{0, std::nullopt, 1};
    EXPECT_EQ(interestProfileFor(answers),
              Json::parse(R"({"version": "interest-checkin-20261014-v1", "source": "self_report",
                              "choices": {"idol": "stage", "appearance": "styling"},
                              "tags": ["performance", "stage", "outfit", "pose"]})"));
    const Json responses = interestResponsesFor(answers);
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0]["answer"], "춤이나 노래로 나만의 무대를 만들어보고 싶어요.");
    EXPECT_EQ(responses[1]["optionId"], "styling");
    EXPECT_EQ(responses[1]["topic"], "외모·스타일");
}

TEST(InterestCheckIn, RefusesAnswersThatDoNotFit) {
    // The flag asks for a complete set. Two or four slots, option 2 in the second question and a
    // negative option fail without it; the gap in the last row is refused because the flag is set.
    const std::pair<InterestAnswers, bool> cases[] = {{{0, 1}, false},
                                                      {{0, 1, 0, 1}, false},
                                                      {{0, 2, 1}, false},
                                                      {{-1, 0, 1}, false},
                                                      {{0, std::nullopt, 1}, true}};
    for (const auto& [answers, complete] : cases)
        EXPECT_EQ(failureOf([&] { validateInterestAnswers(answers, complete); }), answersMessage);
    // Three slots must be present even when nothing is answered yet, and without the flag they may
    // all be empty.
    EXPECT_EQ(failureOf([] { validateInterestAnswers({std::nullopt, std::nullopt, std::nullopt}); }), "");
}

TEST(InterestCheckIn, RestoresOnlyAProfileOfThisCheckIn) {
    Json session = {{"interestProfile", interestProfileFor({1, 0, 1})}};
    EXPECT_EQ(restoredInterestAnswers(session), (InterestAnswers{1, 0, 1}));
    // An option id that the question does not know empties that slot alone; the answers on either
    // side are still restored.
    session["interestProfile"]["choices"]["variety"] = "dance-off";
    EXPECT_EQ(restoredInterestAnswers(session), (InterestAnswers{1, std::nullopt, 1}));
    // Parentheses matter here: they make three empty slots, where braces would make one slot that
    // holds option 3.
    const InterestAnswers none(3);
    for (const char* broken : {R"({"version": "interest-checkin-20250101-v1"})", R"({"source": "coach"})",
                               R"({"choices": ["stage"]})"}) {
        Json other = session;
        // update replaces whole top-level keys, so each copy differs from a restorable profile in
        // one key: the version, the source, or choices as an array. One such fault is enough to
        // lose all three answers.
        other["interestProfile"].update(Json::parse(broken));
        EXPECT_EQ(restoredInterestAnswers(other), none) << broken;
    }
}

TEST(InterestCheckIn, StartsANewRecordOnlyWhenACompletedOneChanges) {
    const Json fresh = {{"id", "s1"}, {"field", "dance"}, {"coachName", "DOA JIN"}};
    const Json draft = interestDraftFor(fresh, {0, std::nullopt, std::nullopt}, 10);
    EXPECT_EQ(draft["id"], "s1");
    EXPECT_FALSE(draft.contains("previousSessionId"));
    EXPECT_EQ(draft["answers"], Json::parse("[0, null, null]"));
    EXPECT_EQ(interestDraftFor(draft, {0, std::nullopt, std::nullopt}, 11)["id"], "s1");

    // More answers on an unfinished draft keep its id, which is why the completed record below is
    // still s1.
    Json withDirection = interestDraftFor(draft, {0, 1, 1}, 12);
    // A direction made for earlier choices must not survive completion, as the check below on the
    // completed record shows.
    withDirection["productionDirection"] = "old";
    const Json complete =
        completeInterestSceneSession(withDirection, {0, 1, 1}, danceScene(0), "soft", "full", context, 13);
    EXPECT_EQ(complete["id"], "s1");
    EXPECT_EQ(complete["complete"], true);
    EXPECT_EQ(complete["scene"], danceScene(0));
    EXPECT_FALSE(complete.contains("productionDirection"));
    EXPECT_EQ(complete["coachName"], "DOA JIN");

    // The same choices again keep the record; any change makes a new one beside it.
    EXPECT_EQ(
        completeInterestSceneSession(complete, {0, 1, 1}, danceScene(0), "soft", "full", context, 14)["id"],
        "s1");
    // The framing alone changes from full to half. The new id takes the last argument, so 15 gives
    // interest-15.
    const Json framed =
        completeInterestSceneSession(complete, {0, 1, 1}, danceScene(0), "soft", "half", context, 15);
    EXPECT_EQ(framed["id"], "interest-15");
    EXPECT_EQ(framed["previousSessionId"], "s1");
    const Json answeredAgain = interestDraftFor(complete, {1, 1, 1}, 16);
    EXPECT_EQ(answeredAgain["id"], "interest-16");
    EXPECT_EQ(answeredAgain["previousSessionId"], "s1");
    EXPECT_EQ(answeredAgain["complete"], false);
    // The draft already received its own id when the answers changed, so completing it at 17 keeps
    // interest-16 and does not branch again.
    EXPECT_EQ(completeInterestSceneSession(answeredAgain, {1, 1, 1}, danceScene(1), "bold", "face", context,
                                           17)["id"],
              "interest-16");

    // This record has no complete flag, but its three answers are filled in. Changing them still
    // starts a new record that points back to it.
    const Json legacy = {{"id", "old"}, {"field", "dance"}, {"answers", {1, 0, 1}}};
    EXPECT_EQ(interestDraftFor(legacy, {0, 0, 0}, 18)["previousSessionId"], "old");
}

TEST(InterestCheckIn, RefusesASceneLookOrFramingThatDoesNotFit) {
    const Json dance = {{"id", "s1"}, {"field", "dance"}};
    const InterestAnswers answers{0, 0, 0};
    const Json acting = interestScenesOf("acting").at(0);
    // A dance scene relabelled as acting matches neither field as it stands, so the scene has to
    // agree with the session in more than its id.
    Json foreign = danceScene(0);
    foreign["field"] = "acting";
    const std::tuple<Json, Json, QString, QString> cases[] = {
        {dance, acting, "soft", "half"},
        {dance, foreign, "soft", "half"},
        {dance, danceScene(0), "loud", "half"},
        {dance, danceScene(0), "soft", "wide"},
        {{{"field", "magic"}}, danceScene(0), "soft", "half"}};
    for (const auto& [session, scene, look, framing] : cases)
        EXPECT_EQ(failureOf([&] {
                      completeInterestSceneSession(session, answers, scene, look, framing, context, 1);
                  }),
                  sceneMessage);
    // Scene, look and framing all fit here, so the gap in the answers is what fails, and it has
    // its own message.
    EXPECT_EQ(failureOf([&] {
                  completeInterestSceneSession(dance, {0, std::nullopt, 0}, danceScene(0), "soft", "half",
                                               context, 1);
              }),
              answersMessage);
}

} // namespace
} // namespace sv::test
