/*
 * Takes a member from Vevu's three questions to finished debut photos and checks what the service
 * receives, charges and serves on the way. A photo belongs to a sequence of eight, whose record is
 * stored before the create is answered. That record lets a restart or a later press ask about the
 * same image instead of paying for another. Faults injected into the sandbox hold back, drop or
 * refuse answers, and the bodies of the creates show how the page reacted.
 */
#include "base/files.h"
#include "core/store/corvel_store.h"
#include "creation/consultation/image_consultation.h"
#include "sandbox/area.h"
#include "support/journey/debut_road.h"
#include "support/journey/journey.h"

namespace sv::test {
namespace {

using sandbox::Fault;

// Pairs the steps of DebutRoad with readings of the sandbox's requests and of the member's store.
// Each test calls prepare() first, which signs in, selects the pictures and opens the page.
struct DebutJourney : Journey {
    // Gives the creates in the order in which they arrived, including those whose answer was
    // refused or lost.
    std::vector<Json> creates() {
        std::vector<Json> bodies;
        for (const auto& request : sandbox.requests("POST", DebutRoad::createPath))
            bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    std::size_t uploads() { return sandbox.requests("POST", DebutRoad::uploadPath).size(); }

    /// The sequence's record, which the store keeps under the one key that begins so.
    Json record() {
        // Only the beginning of the key is known here, so the keys are searched. Null comes back
        // while there is no record.
        for (const auto& [key, value] : store().data()->items()) {
            if (key.starts_with("imageSequenceV1:"))
                return value;
        }
        return nullptr;
    }

    // Reads the photo from the service's own world, without a download that would add to the
    // counted requests.
    QByteArray served(const QString& assetId) {
        return QByteArray::fromStdString(sandbox.with([&](sandbox::World& world) {
            return world.assets.bytes(session().memberId().toStdString(), assetId.toStdString());
        }));
    }

    /// Answers each question once it shows, the options at `choices` in question order.
    void consult(std::array<int, 3> choices) {
        // The options have the same keys in each question, so the question's text has to show
        // before the press. Without that wait, the second press could answer the first question
        // again.
        for (int question = 0; question < 3; ++question) {
            const auto& asked = imageConsultationQuestions()[static_cast<size_t>(question)];
            ASSERT_EVENTUALLY(showsText(tr(asked.question)) && item("consultation-option-0")->isEnabled());
            press("consultation-option-" + QString::number(choices[static_cast<size_t>(question)]));
        }
        ASSERT_EVENTUALLY(shows("vevu-answer-2"));
    }

    // With `answered` false the page opens with its questions still unanswered, for tests that
    // call consult() themselves or press too early.
    void prepare(bool answered = true) {
        signIn();
        road.select();
        if (answered)
            road.answer();
        road.open();
    }

    DebutRoad road{*this};
};

TEST_F(DebutJourney, FromTheAnswersToAVerifiedDebutPhoto) {
    prepare(false);
    // Without answers the press brings only a notice: nothing is uploaded or created.
    road.shoot();
    EXPECT_EQ(item("taste-notice")->property("text").toString(), "Please answer Vevu's three questions.");
    EXPECT_TRUE(creates().empty());
    EXPECT_EQ(uploads(), 0u);

    consult({0, 0, 0});

    // The record is on disk while the service holds the create's answer back.
    sandbox.inject(DebutRoad::createPath, Fault::hold());
    press("taste-generate");
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    const Json kept = record();
    ASSERT_TRUE(kept.is_object());
    // The record names index 0 as submitted before the page knows whether the service accepted it.
    EXPECT_EQ(kept["submitted"], 0);
    sandbox.release();
    ASSERT_TRUE(advanceUntil([&] { return shows("taste-status"); }));

    ASSERT_EQ(creates().size(), 1u);
    const Json body = creates()[0];
    EXPECT_EQ(body["sequenceId"], kept["id"]);
    EXPECT_EQ(body["index"], 0);
    // Five references and the portrait make the six uploads counted below.
    EXPECT_EQ(body["plan"]["references"].size(), 5u);
    EXPECT_TRUE(body["plan"]["portrait"].is_object());
    EXPECT_EQ(body["plan"]["answers"], Json::array({"맑고 자연스럽게", "편안한 미소", "정면 클로즈업"}));
    EXPECT_FALSE(body.contains("usePoints"));
    EXPECT_EQ(uploads(), 6u);

    const QString id = road.resultAssetId();
    ASSERT_FALSE(id.isEmpty());
    item("beauty-asset-image");
    const QString file = store().pathFor("taste-result-" + id + ".jpg");
    ASSERT_EVENTUALLY(QFile::exists(file));
    EXPECT_EQ(readFile(file), served(id));
    press("taste-save-" + id);
    ASSERT_EVENTUALLY(!machine.dialogs->suggestedNames.isEmpty());
    EXPECT_TRUE(machine.dialogs->suggestedNames.last().startsWith("Starvale-" + id));
    // The page, its picture, its save button and the vault share one download of the photo.
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/" + id.toStdString()).size(), 1u);
    EXPECT_THAT(repeatedDownloads(), testing::IsEmpty());
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(DebutJourney, EightImagesOfOneSequenceAndThenNoMore) {
    prepare();
    for (int image = 0; image < 8; ++image) {
        road.shoot();
        ASSERT_TRUE(advanceUntil([&] { return shows("taste-status"); })) << image;
    }
    const auto bodies = creates();
    ASSERT_EQ(bodies.size(), 8u);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(bodies[index]["index"], index);
        EXPECT_EQ(bodies[index]["sequenceId"], bodies[0]["sequenceId"]);
    }
    // The images share one set of uploads; sending it again for each would make 6 × 8 = 48.
    EXPECT_EQ(uploads(), 6u);
    EXPECT_EQ(sandbox.charges().size(), 8u);
    settle();
    EXPECT_FALSE(shows("taste-generate"));
    EXPECT_TRUE(shows("taste-survey"));
}

TEST_F(DebutJourney, ALimitOffersPointsForTheNextImageOnce) {
    prepare();
    // The refusal answers one create, so the press on points below gets through. Its 100P matches
    // the price that the guide shows.
    sandbox.inject(DebutRoad::createPath,
                   Fault::status(402, "이번 달 무료 화보를 모두 사용했어요. 1장에 100P가 필요해요."));
    road.shoot();
    item("debut-limit-guide");
    EXPECT_EQ(item("debut-limit-guide")->property("price"), 100);
    press("debut-limit-points");
    ASSERT_TRUE(advanceUntil([&] { return shows("taste-status"); }));
    auto bodies = creates();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["usePoints"], true);
    EXPECT_EQ(bodies[0]["sequenceId"], bodies[1]["sequenceId"]);

    road.shoot();
    // The status of the image before may still show, so the third create is awaited together with
    // it.
    ASSERT_TRUE(advanceUntil([&] { return creates().size() == 3u && shows("taste-status"); }));
    // Points are agreed to for one image, so the next create goes without `usePoints`.
    EXPECT_FALSE(creates()[2].contains("usePoints"));

    // A 429 names its limit only when it is the glow-up's.
    for (const auto& [message, guide] : {std::pair{"요청이 많아요. 잠시 뒤에 다시 시도해 주세요.", false},
                                         std::pair{"오늘의 글로우업 한도를 모두 사용했어요.", true}}) {
        sandbox.inject(DebutRoad::createPath, Fault::status(429, message));
        road.shoot();
        settle();
        EXPECT_EQ(shows("debut-limit-guide"), guide) << message;
    }
}

TEST_F(DebutJourney, ARestartFollowsTheSameImageWithReadsOnly) {
    prepare();
    // The service makes and charges the image, but its answer never arrives. The page is left with
    // a record of index 0 and has to find the result by reading.
    sandbox.inject(DebutRoad::createPath, Fault::dropAnswer());
    press("taste-generate");
    ASSERT_EVENTUALLY(creates().size() == 1u && record()["submitted"] == 0);
    restart();
    advance(10s);
    road.open();
    ASSERT_EVENTUALLY(shows("taste-status"));
    EXPECT_EQ(creates().size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
    EXPECT_FALSE(road.resultAssetId().isEmpty());

    // An answer whose steps do not add up is not kept, and the page stays usable.
    const Json before = record();
    sandbox.route("GET", "/v1/taste/sequences/{id}/{index}",
                  [](sandbox::World&, const sandbox::Request& request) {
                      return sandbox::Response::json({{"sequenceId", request.captures[0]},
                                                      {"index", 0},
                                                      {"model", "gpt-image-2.6-flare"},
                                                      {"quantity", 1},
                                                      {"total", 8},
                                                      {"state", "submitting"},
                                                      {"next", 0},
                                                      {"steps", Json::array()}});
                  });
    // After this restart the page asks again and gets the answer above, which lists no steps
    // although an image was submitted.
    restart();
    road.open();
    EXPECT_EQ(record(), before);
    EXPECT_FALSE(shows("taste-status"));
    EXPECT_EQ(creates().size(), 1u);
}

// A service that has not caught up says "not found" too: the image is followed for a minute of such answers
// before the page says so, and its record stays for the next press to ask about.
TEST_F(DebutJourney, AnImageIsGivenUpOnlyAfterAMinuteOfNotFound) {
    prepare();
    // Only the reads fail, so the create itself succeeds and is charged once.
    sandbox.inject(DebutRoad::stepPaths, Fault::status(404).only("GET").always());
    press("taste-generate");
    ASSERT_EVENTUALLY(creates().size() == 1u);
    const ScreenModel* page = navigator().top();
    const Duration began = machine.clock->elapsed();
    ASSERT_TRUE(advanceUntil([page] { return !page->property("busy").toBool(); }, 3s));
    EXPECT_GE(machine.clock->elapsed() - began, 60s);
    // With a read every three seconds, a minute holds 20 intervals, which makes 21 reads with the
    // first.
    EXPECT_GE(sandbox.requests("GET", DebutRoad::stepPaths).size(), 21u);
    EXPECT_TRUE(showsText(
        sv::tr("앞서 만든 화보를 아직 찾지 못했어요. 잠시 후 다시 누르면 같은 화보를 다시 찾아봐요.")));
    // The record still names the sequence of the create, so a later press can look for this image
    // and need not pay for a new one.
    EXPECT_EQ(record()["id"], creates()[0]["sequenceId"]);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(DebutJourney, TheConsultationBelongsToTheAccount) {
    prepare(false);
    consult({1, 1, 2});
    EXPECT_EQ(store().value("imageConsultationV1"),
              Json::array({"우아하고 영화처럼", "차분하고 깊은 눈빛", "정면 부감샷"}));
    // Pressing a given answer opens its question again; here the second answer goes from option 1
    // to option 2.
    press("vevu-answer-1");
    ASSERT_EVENTUALLY(showsText(tr(imageConsultationQuestions()[1].question)));
    press("consultation-option-2");
    ASSERT_EVENTUALLY(shows("vevu-answer-1"));
    EXPECT_EQ(store().value("imageConsultationV1")[1], "당당하고 생기 있게");

    signOut();
    signIn(sandbox.addMember("second@example.com"));
    // The second account starts at the questions again, since the answers are read from its own
    // store.
    road.open();
    EXPECT_TRUE(shows("consultation-option-0"));
    EXPECT_TRUE(store().value("imageConsultationV1").is_null());
}

} // namespace
} // namespace sv::test
