/*
 * Follows two paid analyses, survey coaching and scene reviews, from the page model through a
 * sandbox service to the store. A request needs consent, is polled until the job is done and is
 * then filed in the store under the job's id. The tests compare the bodies that the sandbox
 * received and count its charges, so a repeated request shows at once. Two clocks are involved:
 * the sandbox's, which finishes jobs, and the machine's, which triggers polls.
 */
#include "account/account_module.h"
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "practice/practice_module.h"
#include "practice/review/scene_review_model.h"
#include "practice/survey/survey_coaching_model.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

const Json practice = {{"id", "interest-1"},
                       {"field", "dance"},
                       {"coachId", "coach_d01"},
                       {"coachName", "SORA"},
                       {"scene", {{"title", "첫 무대"}, {"brief", "조명 아래 걸어 나옵니다."}}}};

struct AnalysisJobs : ScreenTest {
    AnalysisJobs() {
        connectToSandbox(*services, sandbox);
        registerAccountRoutes(routes());
        registerPracticeRoutes(routes());
        openAccount(sandbox.memberId());
    }

    // Survey and key are the same at each call, so a page opened again finds the record that the
    // earlier one left.
    std::shared_ptr<SurveyCoachingModel> openSurvey() {
        return open<SurveyCoachingModel>(SurveyCoachingRoute{.survey = {{"field", "dance"},
                                                                        {"coachId", "coach_d01"},
                                                                        {"coachName", "SORA"},
                                                                        {"responses", {1, 2}}},
                                                             .key = "ai-1"});
    }
    // The file is written outside the store first and then imported, as a newly recorded take
    // would be.
    Json importTake(const QByteArray& bytes, const QString& name = "take.mp4") {
        writeFileAtomically(machine.path(name), bytes);
        return await(store().importTake(machine.path(name), Json{{"session", practice}}));
    }
    std::shared_ptr<SceneReviewModel> openReview(const Json& take) {
        return open<SceneReviewModel>(SceneReviewRoute{.session = practice, .take = take});
    }
    /// Lets the sandbox finish the job and the page read it.
    template <typename Model>
    void finish(Model& model) {
        // The sandbox has to move first. If the poll went out before the job was finished, it
        // would find no analysis and the next one would need another advance of the machine's
        // clock.
        sandbox.advance(std::chrono::seconds(6));
        machine.clock->advance(3s);
        ASSERT_EVENTUALLY(model.hasAnalysis() && !model.isBusy());
    }
    std::vector<Json> jobBodies() {
        std::vector<Json> bodies;
        for (const auto& request : sandbox.requests("POST", "/v1/jobs"))
            bodies.push_back(Json::parse(request.body));
        return bodies;
    }

    TestSandbox sandbox;
};

TEST_F(AnalysisJobs, SurveyCoachingIsPolledEveryThreeSecondsFiledUnderTheReviewsAndNotAskedForAgain) {
    auto model = openSurvey();
    EXPECT_FALSE(model->canRequest());
    model->setConsent(true);
    model->request();
    ASSERT_EVENTUALLY(model->phase() == u"sent" && !model->isBusy());
    EXPECT_TRUE(model->isFollowing());
    // Sending the job does not poll it. The first question goes out only once the 3 s have passed.
    EXPECT_TRUE(sandbox.requests("GET", "/v1/jobs/*").empty());
    machine.clock->advance(3s);
    ASSERT_EVENTUALLY(sandbox.requests("GET", "/v1/jobs/*").size() == 1u && !model->isBusy());
    finish(*model);

    EXPECT_EQ(model->summary(), "SANDBOX 코칭 · 답변에서 무대 위 표현에 대한 관심이 보입니다.");
    EXPECT_EQ(model->observations().size(), 2);
    ASSERT_NE(model->report(), nullptr);
    const QString jobId = textAt(model->record(), "id");
    const Json review = valueAt(store().value("aiReviews"), jobId.toStdString());
    EXPECT_EQ(review["coachName"], "SORA");
    EXPECT_EQ(review["analysis"], model->record()["analysis"]);
    const Json body = jobBodies().at(0);
    // The record keeps the learner context exactly as it was sent.
    EXPECT_EQ(body["survey"]["learnerContext"], model->record()["body"]["survey"]["learnerContext"]);

    model->dismiss();
    // Counted before the page opens again: the finished analysis must come from the store, without
    // a single new request or charge.
    const size_t requests = sandbox.requests().size();
    model = openSurvey();
    EXPECT_TRUE(model->hasAnalysis());
    EXPECT_EQ(sandbox.requests().size(), requests);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(AnalysisJobs, ALostSurveyAnswerIsConfirmedUnderTheSameRequestIdOnlyWhenPressed) {
    // The sandbox receives the job but its answer never arrives, so the page cannot know whether
    // it was accepted.
    sandbox.inject("/v1/jobs", Fault::dropAnswer());
    auto model = openSurvey();
    model->setConsent(true);
    model->request();
    ASSERT_EVENTUALLY(!model->isBusy() && !model->error().isEmpty());
    EXPECT_EQ(model->phase(), "unconfirmed");

    model->dismiss();
    model = openSurvey();
    // Time alone must not send the job again; it takes a press of the member.
    machine.clock->advance(10s);
    EXPECT_EQ(jobBodies().size(), 1u);
    model->request();
    ASSERT_EVENTUALLY(model->phase() == u"sent" && !model->isBusy());
    const auto bodies = jobBodies();
    ASSERT_EQ(bodies.size(), 2u);
    // The second body equals the first, request id included. That lets the service recognise the
    // repeat, and only one charge is made.
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(AnalysisJobs, AReviewSendsTheTakesBytesAndDropsThemFromTheStoreOnceItHasSucceeded) {
    // A pattern that repeats every 251 bytes fills the clip, so a lost or shifted piece would show
    // when the decoded bytes are compared.
    QByteArray clip(700'000, '\0');
    for (int i = 0; i < clip.size(); ++i)
        clip[i] = char(i * 7 % 251);
    const Json take = importTake(clip);
    auto model = openReview(take);
    EXPECT_EQ(model->action(), "review");
    EXPECT_FALSE(model->isActionEnabled());
    model->setConsent(true);
    sandbox.inject("/v1/jobs", Fault::dropAnswer());
    model->review();
    ASSERT_EVENTUALLY(!model->isBusy() && !model->guideLines().isEmpty());
    // After the lost answer the same button changes its meaning from review to confirm.
    EXPECT_EQ(model->action(), "confirm");
    // Reviews in progress are filed under the session id and the take id, joined by a colon;
    // finished ones go under the job's id.
    const std::string key = "interest-1:" + textForm(take["id"]).toStdString();
    EXPECT_EQ(valueAt(store().value("sceneReviews"), key)["status"], "unconfirmed");

    model->review();
    ASSERT_EVENTUALLY(!model->isBusy() && textAt(model->record(), "status") != u"unconfirmed");
    finish(*model);

    const auto bodies = jobBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(bodies[0]["source"]["data"])), clip);
    EXPECT_EQ(bodies[0]["source"]["mime"], "video/mp4");
    EXPECT_EQ(sandbox.charges().size(), 1u);
    // The body holds the whole video as Base64. It was needed to send the identical request again
    // and is dropped once the review has succeeded.
    EXPECT_FALSE(valueAt(store().value("sceneReviews"), key).contains("body"));
    EXPECT_EQ(model->summary(), "SANDBOX 리뷰 · 후렴에서 시선이 또렷해졌습니다.");
    EXPECT_EQ(model->observations().size(), 2);
    EXPECT_TRUE(model->hasMediaReview());
    const Json filed = valueAt(store().value("aiReviews"), textAt(model->record(), "id").toStdString());
    EXPECT_EQ(filed["sourceTakeId"], take["id"]);
    EXPECT_EQ(filed["sourceAnalyzed"], true);
}

TEST_F(AnalysisJobs, ATakeOfTheWrongSizeOrKindIsRefusedBeforeAnythingIsSent) {
    // An empty file and one of 12'582'913 bytes, a single byte over 12 * 1024 * 1024, get the same
    // message. The last is small enough and is refused for its kind.
    const struct {
        qint64 size;
        const char* name;
        const char* message;
    } cases[] = {
        {0, "empty.mp4", "12MB 이하의 짧은 영상으로 촬영해 주세요."},
        {12'582'913, "large.mp4", "12MB 이하의 짧은 영상으로 촬영해 주세요."},
        {100, "clip.webm", "MP4 또는 MOV 영상을 선택해 주세요."},
    };
    for (const auto& row : cases) {
        const QString file = row.name;
        // Written straight into the store's folder without an import, so the checks of the review
        // itself are what refuses the file.
        writeFileAtomically(store().pathFor(file), QByteArray(row.size, 'x'));
        const auto model = openReview({{"id", file}, {"file", file}});
        model->setConsent(true);
        model->review();
        ASSERT_EVENTUALLY(!model->isBusy() && !model->guideLines().isEmpty());
        EXPECT_EQ(model->guideLines().value(0).toStdString(), row.message) << row.name;
        model->dismiss();
    }
    EXPECT_TRUE(sandbox.requests("POST", "/v1/jobs").empty());
}

} // namespace
} // namespace sv::test
