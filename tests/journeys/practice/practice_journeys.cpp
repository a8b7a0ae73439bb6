/*
 * Walks the practice pages through their buttons against a sandbox server: a dance check-in and
 * its take sent for coaching, a coaching status request, and a vocal session shown in its archived
 * view. The fixture signs in, and checkIn leaves the check-in's result open for the test to go on
 * from. Posted jobs are read by their order, survey first and take second, so another job sent
 * between them would shift the indices. Both imports take the one clip that the fixture writes.
 */
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "routes/coach_routes.h"
#include "routes/film_routes.h"
#include "routes/practice_routes.h"
#include "sandbox/media/picture.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

// The id ties this session to the review seeded in the vocal test, whose sceneSessionId must stay
// the same. The title and the coach's name are the words that test looks for on the page.
const Json vocal = {{"id", "interest-vocal"},
                    {"field", "vocal"},
                    {"coachName", "HANA"},
                    {"title", "고음 연습"},
                    {"created", "2026-03-07T10:00:00"}};

struct PracticeJourney : Journey {
    PracticeJourney() { signIn(); }

    /// Walks a check-in to its result; its practice opens the practice flow, whose record button stands in
    /// for the shoot page: it imports `clip` for the session and opens its review.
    void checkIn() {
        navigator().open(CoachCheckInRoute{
            .field = "dance",
            .coachId = "coach_d01",
            .coachName = "SORA",
            .onOpenPractice = [this](const Json& session) {
                // The inner callback takes the session by value: it runs when the record button is
                // pressed, long after this callback's reference parameter has gone.
                navigator().open(CoachingFlowRoute{
                    .session = session, .onRecord = [this, session] {
                        const Json take = await(store().importTake(clip, Json{{"session", session}}));
                        navigator().open(SceneReviewRoute{.session = session, .take = take});
                    }});
            }});
        writeFileAtomically(machine.path("me.png"),
                            QByteArray::fromStdString(sandbox::samplePicture({300, 400})));
        // The file is queued before the press, because the press is what opens the dialog that
        // takes it.
        machine.dialogs->filesToChoose << QStringList{machine.path("me.png")};
        press("intake-photo");
        item("intake-photo-view");
        type("intake-goal", "카메라 앞에서 자연스럽게 자기소개하기");
        press("intake-consent");
        press("intake-continue");
        // Three rounds of two questions: round 2 presses intake-r2q1-calm and then
        // intake-r2q2-mirror. The round is over once its first answer is no longer shown, and only
        // then are the next round's keys pressed.
        for (int round = 1; round <= 3; ++round) {
            const QString first = QString("intake-r%1q1-calm").arg(round);
            press(first);
            press(QString("intake-r%1q2-mirror").arg(round));
            press("intake-continue");
            ASSERT_EVENTUALLY(!shows(first));
        }
        press("intake-skip");
        item("intake-result");
    }
    // Index 0 is the survey and index 1 the scene review, in the order the coaching test sends
    // them.
    Json jobBody(size_t index) { return Json::parse(sandbox.requests("POST", "/v1/jobs").at(index).body); }

    // Member initialisers run after the Journey base is built and before the constructor's body,
    // so machine can be used here and the clip exists before signIn runs.
    const QString clip = writeColorClip(machine.path("take.mp4"));
};

TEST_F(PracticeJourney, ACheckInsAnswersAndItsTakeAreCoachedAndTheTakeLeadsToAFilm) {
    checkIn();
    press("survey-coaching-consent");
    press("survey-coaching-request");
    item("survey-coaching-check");
    ASSERT_TRUE(advanceUntil([&] { return shows("survey-coaching-summary"); }));
    // The result is fetched by asking for the job. One request is enough for the test; an exact
    // count would tie it to the timing of the wait.
    EXPECT_GE(sandbox.requests("GET", "/v1/jobs/*").size(), 1u);
    // Of four recommendations, one names no template of ours and one repeats a template.
    EXPECT_TRUE(shows("recommend-cover-star") && shows("recommend-metal-icon"));
    EXPECT_FALSE(shows("recommend-studio-unknown"));
    const Json survey = jobBody(0);
    EXPECT_EQ(survey["survey"]["coachingIntakeId"].is_string(), true);
    const Json filed = store().value("aiReviews");
    // aiReviews is an object keyed by id, so its one entry is reached through begin(). The size is
    // asserted first, since an empty object has no entry to read.
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed.begin().value()["coachName"], "SORA");

    press("intake-continue");
    item("coaching-flow");
    press("coaching-flow-record");
    item("scene-review");
    press("scene-review-consent");
    press("scene-review-action");
    ASSERT_TRUE(advanceUntil([&] { return shows("scene-review-summary"); }));
    const Json review = jobBody(1);
    // The take travels as base64 inside the job's JSON. Decoded, it must equal the clip byte for
    // byte.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(review["source"]["data"])), readFile(clip));
    const Json kept = store().value("sceneReviews");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept.begin().value().contains("body"));
    // One charge for the survey and one for the take's review.
    EXPECT_EQ(sandbox.charges().size(), 2u);

    navigator().back();
    const QString take = textForm(listAt(*store().data(), "takes").at(0)["id"]);
    item("take-summary-" + take);
    press("take-film-" + take);
    // The route's name is awaited before the cast below, which throws when the last request holds
    // another type.
    ASSERT_EVENTUALLY(!requested.isEmpty() && requested.last().first == CloudStudioRoute::name);
    const auto studio = std::any_cast<CloudStudioRoute>(requested.last().second);
    EXPECT_EQ(studio.task, "video");
    EXPECT_EQ(studio.plan["seconds"], 8);
    EXPECT_EQ(textAt(studio.plan, "sourceTakeId"), take);
    EXPECT_FALSE(textAt(studio.survey, "productionDirection").isEmpty());
    item("film-screen");
    // Still the survey and the review alone: opening the studio with a filled plan must not add a
    // third job.
    EXPECT_TRUE(sandbox.requests("POST", "/v1/jobs").size() == 2u)
        << "the film studio sends no film by itself";
}

TEST_F(PracticeJourney, TheConnectionIsAskedForOnlyWhenPressed) {
    navigator().open(CoachingFlowRoute{
        .session = {{"id", "s1"}, {"field", "dance"}, {"coachId", "coach_d01"}, {"coachName", "SORA"}}});
    item("coaching-flow");
    press("coaching-flow-coach-header");
    item("coaching-status-check");
    // Unfolding the coach header only brings up the button. The count goes from zero to one with
    // the press that follows.
    EXPECT_TRUE(sandbox.requests("GET", "/v1/coaching/status").empty());
    press("coaching-status-check");
    ASSERT_EVENTUALLY(
        showsText(koEn("코칭 연결 설정을 확인했습니다. 실제 피드백은 요청 후 표시됩니다.",
                       "Coaching connection settings are ready. Feedback appears after your request.")));
    EXPECT_EQ(sandbox.requests("GET", "/v1/coaching/status").size(), 1u);
}

TEST_F(PracticeJourney, AVocalRecordOpensTheArchivedViewFromTheFlowAndTheReviewAlike) {
    const Json take = await(store().importTake(clip, Json{{"session", vocal}}));
    await(store().change([](Json& state) {
        // Replaces the whole of aiReviews with one entry, j1. The doubled braces matter: a list of
        // key and value pairs becomes a JSON object, while a lone pair of strings would become an
        // array.
        state["aiReviews"] = {{"j1",
                               {{"sceneSessionId", "interest-vocal"},
                                {"created", "2026-03-08T09:00:00Z"},
                                {"analysis", {{"summary", "호흡이 안정적입니다."}}}}}};
    }));
    // Pass 0 enters through the coaching flow and pass 1 through the scene review; both must show
    // the same archived page. The two back() calls at the end leave the video and then the
    // archive, so the second pass starts where the first did.
    for (int page = 0; page < 2; ++page) {
        if (page == 0)
            navigator().open(CoachingFlowRoute{.session = vocal});
        else
            navigator().open(SceneReviewRoute{.session = vocal, .take = take});
        item("archived-training");
        EXPECT_TRUE(showsText("고음 연습"));
        EXPECT_TRUE(showsText("호흡이 안정적입니다."));
        EXPECT_TRUE(showsText(koEn("코치", "Coach") + " · HANA"));
        press("archive-play-0");
        item("video-page");
        navigator().back();
        navigator().back();
    }
    EXPECT_TRUE(sandbox.requests("POST", "/v1/jobs").empty());
}

} // namespace
} // namespace sv::test
