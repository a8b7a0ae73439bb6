/*
 * Shows the coaching and review pages on top of takes and analyses placed in the store. One
 * session and one analysis are shared as constants, and `seed` combines them into two takes with a
 * review of the newer. Samples that show a finished review start from stored records, while those
 * about asking for one import a bare take and press the consent. In each case the store is filled
 * before the route opens.
 */
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "routes/practice_routes.h"
#include "sandbox/server/faults.h"
#include "shot/sample.h"
#include "support/basics/test_clips.h"

namespace sv::shot {
namespace {

using test::RunningApp;

// The id ties everything together: takes carry this session, and reviews refer to it. In these
// braces a list of pairs that each begin with a string becomes an object, such as `scene`, while
// the plain strings of `focus` form an array.
const Json session = {{"id", "interest-sample"},
                      {"field", "dance"},
                      {"coachId", "coach_d01"},
                      {"coachName", "DOA JIN"},
                      {"scene",
                       {{"title", "첫 무대의 설렘"},
                        {"brief", "조명 아래로 걸어 나와 정면을 봅니다."},
                        {"reference", "무대 위로 걸어 나오는 첫 장면"},
                        {"challenge", "여덟 박자 동안 시선을 정면에 두고 미소를 유지해 보세요."},
                        {"focus", {"시선", "호흡", "어깨"}}}}};

// Serves as the result of each stored review here, and its `recommendations` array is also shown
// alone by the first sample.
const Json analysis = {
    {"summary", "후렴에서 시선이 또렷해졌고, 첫 동작의 무게 이동이 안정적입니다."},
    {"recommendations",
     {{{"templateId", "cover-star"}, {"reason", "밝은 조명 아래 첫 무대를 담기 좋아요."}},
      {{"templateId", "my-arrival"}, {"reason", "걸어 들어오는 장면의 분위기와 맞아요."}},
      {{"templateId", "metal-icon"}, {"reason", "강한 동작을 또렷하게 보여 줍니다."}}}},
    {"observations", {"첫 동작의 시선 처리가 안정적입니다.", "팔 동작의 끝맺음이 조금 빠릅니다."}},
    {"nextSteps", {"마지막 동작을 한 박자 더 유지해 보세요.", "정면에서 한 번 더 찍어 보세요."}},
    {"limitations", "영상 한 편만 보고 정리한 의견입니다."},
    {"productionPrompt", "Soft pink stage light, slow push-in, confident smile."},
    {"coaching",
     {{"basis", "media"},
      {"criteria",
       {{{"name", "시선"}, {"evidence", "0:03 정면 응시"}},
        {{"name", "자세"}, {"evidence", "0:08 어깨 정렬"}}}}}}};

// The styles that an analysis recommends, as the coaching pages show them.
const Sample recommendations("style-recommendations", [](RunningApp& app) {
    app.navigator().open(StyleRecommendationsRoute{.recommendations = analysis.at("recommendations")});
});

/// Two takes of the sample session, the newer one reviewed.
Json seed(RunningApp& app) {
    // The same clip is imported twice, which gives two takes with equal content. Only the second
    // result is kept, and the review is attached to it.
    const QString clip = test::writeColorClip(app.machine.path("take.mp4"));
    test::await(app.store().importTake(clip, Json{{"session", session}}));
    const Json take = test::await(app.store().importTake(clip, Json{{"session", session}}));
    // The key joins session and take: a take with the id 7 would give `interest-sample:7`. The
    // prefix repeats the id of `session`, so the two have to change together.
    const std::string key = "interest-sample:" + textForm(take["id"]).toStdString();
    // Both records are written in one change and share the job id and the analysis. `aiReviews` is
    // keyed by job, `sceneReviews` by session and take. Assigning the whole object replaces
    // whatever either entry held before.
    test::await(app.store().change([&](Json& state) {
        state["aiReviews"] = {{"job-sample",
                               {{"id", "job-sample"},
                                {"status", "succeeded"},
                                {"task", "analyze"},
                                {"sceneSessionId", session["id"]},
                                {"sourceTakeId", take["id"]},
                                {"sourceKind", "video"},
                                {"sourceAnalyzed", true},
                                {"created", "2026-03-07T10:00:00Z"},
                                {"analysis", analysis}}}};
        state["sceneReviews"] = {
            {key, {{"id", "job-sample"}, {"status", "succeeded"}, {"analysis", analysis}}}};
    }));
    return take;
}

// The take returned by `seed` is not needed, because this page is given only the session.
const Sample flow("coaching-flow", [](RunningApp& app) {
    app.signIn();
    seed(app);
    app.navigator().open(CoachingFlowRoute{.session = session, .onChangeScene = [] {}});
    app.item("coaching-flow");
});

const Sample review("scene-review", [](RunningApp& app) {
    app.signIn();
    // Uses the take that `seed` returns, the one with the review; the older take has none.
    const Json take = seed(app);
    app.navigator().open(SceneReviewRoute{.session = session, .take = take});
    app.item("scene-review-summary");
});

// Imports a take without any review, so the page is still at the point of asking for consent.
const Sample request("scene-review-request", [](RunningApp& app) {
    app.signIn();
    const QString clip = test::writeColorClip(app.machine.path("take.mp4"));
    const Json take = test::await(app.store().importTake(clip, Json{{"session", session}}));
    app.navigator().open(SceneReviewRoute{.session = session, .take = take});
    app.press("scene-review-consent");
});

/// The service is down when the member asks for the review.
const Sample requestDown("scene-review-down", [](RunningApp& app) {
    app.signIn();
    const QString clip = test::writeColorClip(app.machine.path("take.mp4"));
    const Json take = test::await(app.store().importTake(clip, Json{{"session", session}}));
    // The fault goes in after the take is imported and before the page opens. The trailing `*`
    // also covers longer paths that begin with `/v1/jobs`.
    app.sandbox.inject("/v1/jobs*", sandbox::Fault::status(503).always());
    app.navigator().open(SceneReviewRoute{.session = session, .take = take});
    app.press("scene-review-consent");
    app.press("scene-review-action");
    // Four steps of five seconds move the app on by 20 seconds before the final settle.
    for (int step = 0; step < 4; ++step)
        app.advance(std::chrono::seconds(5));
    app.settle(1500);
});

const Sample survey("survey-coaching", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(SurveyCoachingRoute{.survey = {{"field", "dance"},
                                                        {"coachId", "coach_d01"},
                                                        {"coachName", "DOA JIN"},
                                                        {"responses", {1, 2}}},
                                             .key = "sample"});
    app.press("survey-coaching-consent");
    app.press("survey-coaching-request");
    app.item("survey-coaching-check");
    // The request takes time to be answered, so the app is advanced until the summary shows.
    std::ignore = app.advanceUntil([&] { return app.shows("survey-coaching-summary"); });
});

const Sample archived("archived-training", [](RunningApp& app) {
    app.signIn();
    // Changes a copy, so the shared session stays a dance session. The copy keeps the id
    // `interest-sample`, which links the review below to this take's session.
    Json vocal = session;
    vocal["field"] = "vocal";
    vocal["title"] = "고음 연습";
    vocal["created"] = "2026-03-07T10:00:00";
    const QString clip = test::writeColorClip(app.machine.path("take.mp4"));
    test::await(app.store().importTake(clip, Json{{"session", vocal}}));
    test::await(app.store().change([&](Json& state) {
        // This review names the session but no take, and is dated one day after the session: 8
        // March against 7 March.
        state["aiReviews"] = {
            {"j1",
             {{"sceneSessionId", vocal["id"]}, {"created", "2026-03-08T09:00:00Z"}, {"analysis", analysis}}}};
    }));
    // Opens the same route as `coaching-flow`, but with the vocal session, and looks for the
    // archived page instead.
    app.navigator().open(CoachingFlowRoute{.session = vocal});
    app.item("archived-training");
});

} // namespace
} // namespace sv::shot
