/*
 * Drives the coach chat model against a sandbox service and a clock moved by hand, then checks
 * both the model's state and the requests that reached the sandbox. The fixture signs a member in,
 * and the tests open a model through it; talkedThrough() also plays the conversation to its end
 * for tests that start from a finished one. Time on the page moves just when a test advances the
 * clock, so anything that waits needs settle() or a loop like it. A fault has to be injected
 * before the call that is meant to meet it. The stored session id outlives a dismissed model, and
 * reopening depends on that.
 */
#include "base/files.h"
#include "coach/coach_module.h"
#include "coach/engine/engine_model.h"
#include "core/store/corvel_store.h"
#include "sandbox/media/picture.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

#include <QBuffer>
#include <QMovie>

namespace sv::test {
namespace {

constexpr auto sessionsPath = "/v1/coach-engine/sessions";

struct CoachEngine : ScreenTest {
    CoachEngine() {
        connectToSandbox(*services, sandbox);
        registerCoachRoutes(routes());
        openAccount(sandbox.memberId());
    }

    /// Opens the chat and lets the page's time pass until it has settled.
    std::shared_ptr<CoachEngineModel> open() {
        auto model = ScreenTest::open<CoachEngineModel>(CoachEngineRoute{.coachId = "coach_d01"});
        settle(*model);
        return model;
    }
    // Each step gives the model up to 50 ms of real time and then moves the page's clock one
    // second, so the limit is 300 seconds of page time in about 15 real ones. The wait comes
    // first, so a model that is already settled uses no page time.
    void settle(const CoachEngineModel& model) {
        const auto settled = [&] { return !model.isLoading() && !model.isBusy(); };
        for (int second = 0; second < 300 && !waitUntil(settled, 50ms); ++second)
            machine.clock->advance(1s);
        // The loop ends on success and on running out of steps alike, so the state is checked once
        // more.
        EXPECT_TRUE(settled());
    }
    // Answers with the first chip, or with a padded free text where a question has none, until
    // next() is empty. The closing wait means callers start with the picture already loaded, not
    // with its fetch still under way.
    std::shared_ptr<CoachEngineModel> talkedThrough() {
        auto model = open();
        model->setConsent(true);
        model->begin();
        EXPECT_TRUE(waitUntil([&] { return model->hasSession() && !model->isBusy(); }));
        while (model->next()) {
            const qint64 n = *model->next();
            await(model->answer(model->chips().value(0, "  제 답이에요  ")));
            EXPECT_NE(model->next(), n);
        }
        EXPECT_TRUE(waitUntil([&] { return model->mediaRevision() > 0; }));
        return model;
    }
    std::string sessionPath(const CoachEngineModel& model) const {
        return std::string(sessionsPath) + "/" + model.session()["id"].get<std::string>();
    }
    // Read from the store and not from a model, so it also works after the chat is dismissed.
    std::string storedId() const { return textAt(store().value(key), "id").toStdString(); }

    // Must stay above key: members are built in the order they are declared, and key's initializer
    // asks the sandbox for the member id.
    TestSandbox sandbox;
    const std::string key = "coachEngineV1:" + sandbox.memberId().toStdString() + ":coach_d01";
};

TEST_F(CoachEngine, FiveAnswersAndOneBodilessRequestForThePictureAfterTheThird) {
    const auto model = open();
    ASSERT_TRUE(model->offersStart());
    // Without consent a start does nothing. Once consent is given, two starts in a row must still
    // send a single request.
    model->begin();
    EXPECT_FALSE(model->hasSession());
    model->setConsent(true);
    model->begin();
    model->begin();
    ASSERT_EVENTUALLY(model->hasSession() && !model->isBusy());
    EXPECT_EQ(sandbox.requests("POST", sessionsPath).size(), 1u);
    // The session is stored under the request id that the client itself sent.
    EXPECT_EQ(Json(storedId()), Json::parse(sandbox.requests("POST", sessionsPath)[0].body)["requestId"]);

    // A blank answer leaves question 1 open and sends nothing. The check on answers[1] below
    // relies on that: had the blank been sent, the trimmed second answer would sit at index 2.
    await(model->answer("   "));
    EXPECT_EQ(model->next(), 1);
    for (const QString& answer : {"설렜어요", "  직접 쓴 답  ", "반짝임"})
        await(model->answer(answer));
    ASSERT_EVENTUALLY(sandbox.requests("POST", sessionPath(*model) + "/gif").size() == 1u);
    const auto gifs = sandbox.requests("POST", sessionPath(*model) + "/gif");
    EXPECT_TRUE(gifs[0].body.empty() && gifs[0].header("content-type").empty());
    EXPECT_EQ(Json::parse(sandbox.requests("POST", sessionPath(*model) + "/answers")[1].body)["text"],
              "직접 쓴 답");
    ASSERT_EVENTUALLY(model->mediaRevision() == 1);

    const QByteArray picture = model->media(textAt(model->session()["gif"], "mediaId"));
    // QMovie reads from the buffer without owning it, so the buffer is declared first and
    // destroyed last.
    QBuffer buffer;
    buffer.setData(picture);
    QMovie movie(&buffer);
    EXPECT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 3);

    await(model->answer("골드"));
    await(model->answer("함께해요"));
    EXPECT_TRUE(model->isComplete());
    // The fourth and fifth answers must not ask for the picture again.
    EXPECT_EQ(sandbox.requests("POST", sessionPath(*model) + "/gif").size(), 1u);
    QStringList kinds;
    for (const QVariantMap& row : model->conversation()->rows())
        kinds << row["key"].toString();
    // The picture's rows come right after c3, before anything from question 4. Question 2 has no
    // "c" row; rows past the thirteenth are left open.
    EXPECT_EQ(kinds.mid(0, 11),
              QStringList({"q1", "a1", "r1", "c1", "q2", "a2", "r2", "q3", "a3", "r3", "c3"}));
    EXPECT_EQ(kinds.mid(11, 2), QStringList({"gif-intro", "gif"}));
}

TEST_F(CoachEngine, ALostImageAnswerIsFollowedNotSentAgain) {
    const auto model = talkedThrough();
    ASSERT_TRUE(model->isComplete());
    EXPECT_EQ(model->freeRemaining(), 2);
    const std::string images = sessionPath(*model) + "/images";
    // The request reaches the sandbox but its answer is lost, so the client can't tell whether an
    // image was made. A second POST could charge twice.
    sandbox.inject(images, Fault::dropAnswer());
    auto made = model->image("free");
    ASSERT_EVENTUALLY(sandbox.requests("POST", images).size() == 1u &&
                      !sandbox.requests("POST", images)[0].status);
    // Counted before the clock moves, so the difference afterwards is exactly the reads made to
    // follow up the lost answer.
    const size_t before = sandbox.requests("GET", sessionPath(*model)).size();
    for (int second = 0; second < 300 && !made.isReady(); ++second) {
        // Unlike in settle(), the clock moves before the wait.
        machine.clock->advance(1s);
        std::ignore = waitUntil([&] { return made.isReady(); }, 50ms);
    }
    await(std::move(made));

    // One read of the session recovers the image: still one POST and one charge, and the free
    // count goes from 2 to 1.
    EXPECT_EQ(sandbox.requests("GET", sessionPath(*model)).size(), before + 1);
    EXPECT_EQ(sandbox.requests("POST", images).size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
    EXPECT_EQ(model->freeRemaining(), 1);
    ASSERT_EQ(model->images()->rowCount(), 1);
    ASSERT_EVENTUALLY(model->images()->rows()[0]["ready"].toBool());
}

TEST_F(CoachEngine, AFacePhotoGoesUpForEachImageAndAFreeCountOfNoneMakesNothing) {
    const auto model = talkedThrough();
    writeFileAtomically(machine.path("face.png"),
                        QByteArray::fromStdString(sandbox::samplePicture({200, 260})));
    // The choice is queued before pickPhoto() opens the dialog that takes it.
    machine.dialogs->filesToChoose << QStringList{machine.path("face.png")};
    await(model->answer("x"));
    model->pickPhoto();
    ASSERT_EVENTUALLY(model->hasFacePhoto());
    await(model->image("free"));
    await(model->image("free"));
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 2u);
    EXPECT_EQ(model->freeRemaining(), 0);
    // With no free images left this call sends nothing. The three POSTs are the two free ones and
    // the paid one, which is why index 2 below is the paid body.
    model->makeImage("free");
    await(model->image("paid"));
    EXPECT_EQ(sandbox.requests("POST", sessionPath(*model) + "/images").size(), 3u);
    const Json paid = Json::parse(sandbox.requests("POST", sessionPath(*model) + "/images")[2].body);
    EXPECT_EQ(paid["tier"], "paid");
    EXPECT_TRUE(paid.contains("sourceId"));
}

TEST_F(CoachEngine, AStatusThatFailsOffersNothingAndAKeyWithoutAnIdIsLeftAlone) {
    // The id is a number, not text, so it names no session: nothing is fetched with it, and the
    // stored value stays as it was.
    await(store().set(key, {{"id", 7}}));
    // The fault meets one request, so the second open() gets a working status and offers a start.
    sandbox.inject("/v1/coach-engine/status", Fault::status(503));
    auto model = open();
    EXPECT_FALSE(model->offersStart() || model->isLoading());
    EXPECT_FALSE(model->error().isEmpty());
    model->dismiss();

    model = open();
    EXPECT_TRUE(model->offersStart());
    EXPECT_TRUE(sandbox.requests("GET", std::string(sessionsPath) + "/*").empty());
    EXPECT_EQ(store().value(key), Json({{"id", 7}}));
}

// The stored id is the only way back to images that exist only on the service.
TEST_F(CoachEngine, AReopenedChatKeepsItsSessionAlsoWhenTheServiceHasNotKnownItForAMinute) {
    talkedThrough()->dismiss();
    const std::string id = storedId();
    const std::string restorePath = std::string(sessionsPath) + "/" + id;

    sandbox.inject(restorePath, Fault::status(503));
    auto model = open();
    // A failed restore shows an error but offers no start, because the stored session may still
    // exist.
    EXPECT_FALSE(model->hasSession() || model->offersStart());
    EXPECT_FALSE(model->error().isEmpty());
    EXPECT_EQ(storedId(), id);
    model->dismiss();

    sandbox.inject(restorePath, Fault::reset());
    model = open();
    EXPECT_EQ(storedId(), id);
    model->dismiss();

    model = open();
    EXPECT_TRUE(model->isComplete());
    EXPECT_EQ(model->conversation()->rowCount() > 15, true);
    ASSERT_EVENTUALLY(model->mediaRevision() == 1);
    model->dismiss();

    // One "not found" may come from a service that has not caught up: the session is asked for again.
    sandbox.inject(restorePath, Fault::status(404));
    model = open();
    EXPECT_TRUE(model->isComplete());
    EXPECT_EQ(storedId(), id);
    model->dismiss();

    // Only a minute of them gives it up, and no new session is offered meanwhile.
    sandbox.inject(restorePath, Fault::status(404).always());
    const std::size_t before = sandbox.requests("GET", restorePath).size();
    // Opens through ScreenTest directly: the fixture's own open() would settle the model and run
    // the clock past the loading state checked here.
    model = ScreenTest::open<CoachEngineModel>(CoachEngineRoute{.coachId = "coach_d01"});
    ASSERT_EVENTUALLY(sandbox.requests("GET", restorePath).size() == before + 1 && model->isLoading());
    EXPECT_FALSE(model->offersStart());
    EXPECT_EQ(storedId(), id);
    settle(*model);
    EXPECT_GE(sandbox.requests("GET", restorePath).size(), before + 13);
    // Even then the paid session is not forgotten: the page says so, and a new start goes under its id, so a
    // service that knows it again brings the same conversation back.
    EXPECT_TRUE(model->offersStart());
    EXPECT_EQ(model->error(),
              "앞서 나눈 대화를 아직 찾지 못했어요. 다시 시작하면 같은 대화를 먼저 찾아봐요.");
    EXPECT_EQ(storedId(), id);
    // The service knows the session again before the new start, so begin() gets the finished
    // conversation back.
    sandbox.clearFaults();
    model->setConsent(true);
    model->begin();
    ASSERT_EVENTUALLY(model->hasSession() && !model->isBusy());
    EXPECT_TRUE(model->isComplete());
    EXPECT_TRUE(model->error().isEmpty());
    EXPECT_EQ(sandbox.requests("POST", sessionsPath).back().body.find(id) != std::string::npos, true);
    EXPECT_EQ(storedId(), id);
}

} // namespace
} // namespace sv::test
