/*
 * Takes the makeup studio from survey to finished project against a sandbox service, and checks
 * the rules around payment: one charge per request, a journal entry kept while an answer is
 * missing, and the checks that come before a create. Further tests cover the sharing grant and the
 * request body as plain functions, with no service. The second half links picture files to results
 * by their digest and lets two studios share the same paths. Two clocks are in play: the machine's
 * drives the polling, the sandbox's the work on a project.
 */
#include "base/digest.h"
#include "base/files.h"
#include "beauty/beauty_module.h"
#include "beauty/studio/image_link.h"
#include "beauty/studio/project_request.h"
#include "beauty/studio/sharing_grant.h"
#include "beauty/studio/studio_model.h"
#include "cloud/api/beauty_api.h"
#include "sandbox/media/picture.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

constexpr auto projects = "/v1/beauty/projects";

struct Studio : ScreenTest {
    Studio() {
        connectToSandbox(*services, sandbox);
        registerBeautyRoutes(routes());
        openAccount(sandbox.memberId());
        writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture({240, 320})));
    }

    // A route without a photo gets the fixture's. Waits until the studio has settled, so a test
    // can act on it at once.
    std::shared_ptr<BeautyStudioModel> openStudio(BeautyStudioRoute route = {.resume = true}) {
        if (route.photo.isEmpty())
            route.photo = photo;
        auto studio = open<BeautyStudioModel>(std::move(route));
        EXPECT_TRUE(waitUntil([&] { return !studio->isBusy() && studio->isEnabled(); }));
        return studio;
    }
    /// Survey, brief, guidance, the free usage and the photo consent, as a member gives them.
    void prepare(BeautyStudioModel& studio) {
        // The answer has to come first: a changed answer drops the brief, the guidance and the
        // usage, as the test of the create checks shows.
        studio.answer("tone", "warm");
        studio.prepareBrief();
        ASSERT_EVENTUALLY(!studio.isBusy() && studio.briefHeld());
        studio.setGuidanceAccepted(true);
        studio.chooseUsage(BeautyStudioModel::Free);
        studio.setPhotoConsent(true);
        ASSERT_TRUE(studio.offersCreate() && studio.freeCreationConfirmed());
    }
    // The journal of a create that has no final answer yet, kept per member; null once it is
    // settled.
    Json pending() { return store().value(("makeupPending:" + sandbox.memberId()).toStdString()); }

    TestSandbox sandbox;
    const QString photo = machine.path("me.png");
};

TEST_F(Studio, WithoutResumeItShowsTheMakeupFilmAndAsksNothing) {
    const auto studio = open<BeautyStudioModel>(BeautyStudioRoute{.photo = photo});
    EXPECT_EQ(studio->screen(), BeautyStudioModel::Screen::MakeupFilm);
    EXPECT_NE(studio->makeupFilm(), nullptr);
    EXPECT_TRUE(sandbox.requests("", "/v1/beauty/*").empty());
}

TEST_F(Studio, ALostAnswerIsRecoveredUnderTheSameRequestAndPaidOnce) {
    const auto studio = openStudio();
    EXPECT_EQ(studio->screen(), BeautyStudioModel::Screen::SetUp);
    prepare(*studio);

    // The service gets the request and charges for it, but its answer is lost, so the studio
    // cannot know whether it was accepted.
    sandbox.inject(projects, Fault::dropAnswer());
    studio->create();
    ASSERT_EVENTUALLY(!studio->isBusy());
    EXPECT_EQ(studio->message(), "제작 연결을 완료하지 못했습니다. 다시 연결하거나 계정을 확인해 주세요.");
    EXPECT_TRUE(studio->hasPending());

    // Refused while the journal holds a request: a second create would be a new request and could
    // be charged again.
    studio->create();
    ASSERT_EVENTUALLY(!studio->isBusy());
    EXPECT_EQ(studio->message(), "접수 상태 확인이 필요한 요청을 먼저 복구해 주세요.");

    // Sends the stored body once more. Equal bodies let the service see one request, hence two
    // sends and one charge.
    studio->retryPending();
    ASSERT_EVENTUALLY(studio->screen() == BeautyStudioModel::Screen::Project);
    const auto sent = sandbox.requests("POST", projects);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(sandbox.charges().size(), 1u);
    EXPECT_FALSE(studio->hasPending());
    EXPECT_TRUE(pending().is_null());
    EXPECT_TRUE(sandbox.malformed().empty());
}

TEST_F(Studio, ARefusedFirstSendFreesTheJournal) {
    const auto studio = openStudio();
    prepare(*studio);
    // Unlike a lost answer, a refusal is final: nothing was charged, so the studio may forget the
    // request and a new create is allowed.
    sandbox.inject(projects, Fault::status(402, "포인트가 부족합니다."));
    studio->create();
    ASSERT_EVENTUALLY(!studio->isBusy());
    EXPECT_EQ(studio->message(), "포인트가 부족합니다.");
    EXPECT_FALSE(studio->hasPending());

    studio->create();
    ASSERT_EVENTUALLY(studio->screen() == BeautyStudioModel::Screen::Project);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(Studio, AProjectIsFollowedEveryFourSecondsAndOlderRevisionsAreDropped) {
    const auto studio = openStudio();
    prepare(*studio);
    studio->create();
    ASSERT_EVENTUALLY(studio->screen() == BeautyStudioModel::Screen::Project);
    const std::size_t before = sandbox.requests("GET", "/v1/beauty/projects/*").size();

    // Three ticks of four seconds pass with the window inactive, and none of them polls.
    machine.platform.foreground->setWindowActive(false);
    machine.clock->advance(12s);
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/projects/*").size(), before);

    // Coming back polls at once, without any advance of the clock.
    machine.platform.foreground->setWindowActive(true);
    ASSERT_EVENTUALLY(sandbox.requests("GET", "/v1/beauty/projects/*").size() == before + 1);
    // Lets the project finish on the service's side; the studio learns of it at a later poll.
    sandbox.advance(30s);
    // A tick that finds the last poll still waiting for its answer skips, as it should; so time moves on, a
    // tick at a time, each with a while for its answer.
    const auto tickUntil = [&](const std::function<bool()>& condition) {
        // At most 15 ticks, one minute of the machine's time, with up to two seconds of waiting
        // after each.
        for (int tick = 0; tick < 15 && !condition(); ++tick) {
            machine.clock->advance(4s);
            std::ignore = waitUntil(condition, 2s);
        }
        return condition();
    };
    ASSERT_TRUE(tickUntil([&] { return textAt(studio->project(), "status") == "finished"; }));
    EXPECT_FALSE(textAt(studio->project(), "master").isEmpty());
    EXPECT_EQ(studio->results().size(), 1);

    // From here a poll is answered with revision 6, still running; taking it would turn a finished
    // project back.
    sandbox.route("GET", "/v1/beauty/projects/{id}", [](sandbox::World&, const sandbox::Request& request) {
        return sandbox::Response::json({{"id", request.captures[0]}, {"revision", 6}, {"status", "running"}});
    });
    const std::size_t finished = sandbox.requests("GET", "/v1/beauty/projects/*").size();
    // The second poll goes out after the answer to the first has come, as a waiting poll makes the
    // tick skip. The check below therefore follows at least one old answer.
    ASSERT_TRUE(
        tickUntil([&] { return sandbox.requests("GET", "/v1/beauty/projects/*").size() >= finished + 2; }));
    EXPECT_EQ(textAt(studio->project(), "status"), "finished");
}

TEST_F(Studio, AnIdThatIsNoSegmentIsNeverSent) {
    // Percent encoding leaves dots as they are, so these two would be read as steps in the path
    // and have to be refused before sending.
    for (const QString id : {".", ".."}) {
        const auto studio = open<BeautyStudioModel>(BeautyStudioRoute{.projectId = id, .resume = true});
        ASSERT_EVENTUALLY(!studio->isBusy());
        EXPECT_EQ(studio->message(),
                  "제작 연결을 완료하지 못했습니다. 다시 연결하거나 계정을 확인해 주세요.");
    }
    const auto studio = open<BeautyStudioModel>(BeautyStudioRoute{.projectId = "a/../b?c", .resume = true});
    ASSERT_EVENTUALLY(!studio->isBusy());
    EXPECT_TRUE(sandbox.requests("GET", "/v1/beauty/capabilities").empty());
    // One request in the whole test: the two dot ids sent none, and this id went out as one
    // segment, with / as %2F and ? as %3F.
    ASSERT_EQ(sandbox.requests("GET", "/v1/beauty/projects/*").size(), 1u);
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/projects/*")[0].path, "/v1/beauty/projects/a%2F..%2Fb%3Fc");
}

TEST_F(Studio, TheKeepingLineLeavesOutTheDaysThatTheBriefLacks) {
    const std::pair<Json, QString> cases[] = {
        {30, "데이터 보관: 30일 · 제작 후 활용 동의를 철회할 수 있습니다."},
        {nullptr, "제작 후 활용 동의를 철회할 수 있습니다."},
        {"", "제작 후 활용 동의를 철회할 수 있습니다."}};
    for (const auto& [days, line] : cases) {
        // Set before the studio opens, so that the brief it then asks for carries the value.
        sandbox.with([&](sandbox::World& world) { world.section("beautyStudio")["dataDays"] = days; });
        auto studio = openStudio();
        studio->answer("tone", "warm");
        studio->prepareBrief();
        ASSERT_EVENTUALLY(!studio->isBusy() && studio->briefHeld());
        EXPECT_EQ(studio->keepingLine(), line) << days.dump();
    }
}

TEST_F(Studio, TheCreateChecksComeInTheirOrder) {
    sandbox.with([](sandbox::World& world) { world.section("beautyStudio")["priceKrw"] = 0; });
    auto studio = openStudio();
    studio->create();
    ASSERT_EVENTUALLY(!studio->isBusy());
    EXPECT_EQ(studio->message(), "설문과 메이크업 안내, 이용 방식을 확인해 주세요.");
    studio->prepareBrief();
    ASSERT_EVENTUALLY(studio->briefHeld());
    // A price of 0 counts as not set, so paid work is withheld rather than offered for nothing.
    EXPECT_EQ(studio->paidLabel(), "유료 제작 · 가격 설정 준비 중");
    EXPECT_FALSE(studio->paidAvailable());
    studio->setGuidanceAccepted(true);
    studio->chooseUsage(BeautyStudioModel::Free);
    // The brief was made for the earlier answers, so a new answer drops it together with the
    // guidance and the usage given for it.
    studio->answer("finish", "dewy");
    EXPECT_FALSE(studio->briefHeld() || studio->guidanceAccepted());
    EXPECT_EQ(studio->usage(), BeautyStudioModel::Unset);

    // Two reserves of 0 give a budget of 0, which is below the limit of 10 but counts as not set.
    sandbox.with([](sandbox::World& world) {
        world.section("beautyStudio")["capabilities"] = {
            {"enabled", true}, {"imageReserve", 0}, {"videoReserve", 0}, {"maxProjectBudget", 10}};
    });
    studio = openStudio();
    prepare(*studio);
    studio->create();
    ASSERT_EVENTUALLY(!studio->isBusy());
    EXPECT_EQ(studio->message(),
              "전체 제작 예산이 계정 한도를 넘거나 설정되지 않았습니다. 운영자 설정을 확인해 주세요.");
    EXPECT_TRUE(sandbox.requests("POST", projects).empty());
}

TEST(BeautyGrant, IsConfirmedOnlyWhenFreeCurrentAndOfTheSameVersion) {
    const qint64 now = 1'000'000;
    const Json grant = {
        {"eligible", true}, {"userCharge", 0}, {"currency", "KRW"}, {"version", "s1"}, {"expires", now + 1}};
    EXPECT_TRUE(sharingGrantConfirmed(grant, now));
    // One field is changed at a time, so each is enough to refuse the grant. The text "2000000" is
    // later than now and still fails, because the expiry has to be a number.
    for (const auto& [key, value] : std::vector<std::pair<std::string, Json>>{{"expires", now - 1000},
                                                                              {"expires", "2000000"},
                                                                              {"currency", "USD"},
                                                                              {"version", ""},
                                                                              {"userCharge", 10}}) {
        Json changed = grant;
        changed[key] = value;
        EXPECT_FALSE(sharingGrantConfirmed(changed, now)) << key;
    }
    const Json policy = {{"mode", "free"},
                         {"priceKrw", 0},
                         {"dataConsent", false},
                         {"publicSharing", {{"accepted", true}, {"version", "s1"}}}};
    EXPECT_TRUE(sharingProjectConfirmed(policy, grant, now));
    // null is an unanswered question, not a no; the policy has to say false.
    Json nullConsent = policy;
    nullConsent["dataConsent"] = nullptr;
    EXPECT_FALSE(sharingProjectConfirmed(nullConsent, grant, now));
}

TEST(BeautyProjectRequest, KeepsItsKeysInOrderAndItsBudget) {
    // An image reserve counts 12 times and a video reserve 10 times: 12 * 6 + 10 * 1 = 82. In the
    // third row below each product fits but their sum does not; in the last, 1.5 is not a whole
    // number.
    EXPECT_EQ(projectBudget({{"imageReserve", 6}, {"videoReserve", 1}}), 82);
    // Reserves whose budget does not fit are refused, not wrapped into one that may pass the limit.
    for (const Json& reserves : {Json{{"imageReserve", INT64_MAX}, {"videoReserve", 1}},
                                 Json{{"imageReserve", 1}, {"videoReserve", INT64_MIN}},
                                 Json{{"imageReserve", INT64_MAX / 12}, {"videoReserve", INT64_MAX / 10}},
                                 Json{{"imageReserve", 1.5}, {"videoReserve", 1}}})
        EXPECT_THROW(projectBudget(reserves), FormatError) << reserves.dump();
    const Json selection = {{"compositionProjectId", QString(32, 'c')},
                            {"resultAssetId", QString(32, 'r')},
                            {"filmPlan", {{"seconds", 30}}}};
    const ProjectRequest request{.sourceId = QString(32, 'r'),
                                 .link = {{"sourceKind", "composition"}, {"digest", "d"}},
                                 .selection = selection,
                                 .look = "rose",
                                 .photoConsent = true,
                                 .budget = 82,
                                 .brief = {{"id", "b"}, {"version", "v"}},
                                 .publicSharingConsent = true,
                                 .sharing = {{"version", "s1"}}};
    // Json keeps the order of insertion, which is not alphabetical here. The order is part of the
    // body's text, which a retry has to repeat.
    QStringList keys;
    const Json body = request.body();
    for (const auto& [key, value] : body.items())
        keys << QString::fromStdString(key);
    EXPECT_EQ(keys.join(','), "sourceId,compositionResult,filmPlan,look,consent,budget,briefId,policyVersion,"
                              "guidanceAccepted,dataConsent,publicSharingConsent,sharingVersion");
}

} // namespace
} // namespace sv::test

namespace sv::test {
namespace {

// The proof that a handed-over picture is the member's own result, against manifests that the test serves.
struct ImageLink : ScreenTest {
    ImageLink() {
        connectToSandbox(*services, sandbox);
        openAccount(sandbox.memberId());
        api = std::make_shared<BeautyApi>(services->find<CloudApi>());
    }
    // The handler keeps a copy of the manifest, since it runs after this call has returned.
    void serve(const std::string& path, Json manifest) {
        sandbox.route("GET", path, [manifest](sandbox::World&, const sandbox::Request&) {
            return sandbox::Response::json(manifest);
        });
    }
    // Gives the id of the linked asset, or the refusal's message after a "!", so one text
    // comparison covers both. The member is asked through a function because the account may
    // change while the service is answering.
    QString link(const QByteArray& bytes, Json selection, std::function<QString()> member = {}) {
        writeFileAtomically(photo, bytes);
        if (!member)
            member = [this] { return sandbox.memberId(); };
        try {
            const Json linked = await(linkMakeupImage(api, member, photo, sandbox.memberId(), selection));
            return textAt(linked, "recoveredSourceAssetId");
        } catch (const StateError& refused) {
            return "!" + refused.message();
        }
    }

    TestSandbox sandbox;
    std::shared_ptr<BeautyApi> api;
    const QString photo = machine.path("result.jpg");
    const QByteArray jpeg = QByteArray::fromStdString(sandbox::samplePicture({64, 64}, "jpg"));
    const QString projectId = QString(32, 'c');
    const QString resultId = QString(32, 'r');
};

TEST_F(ImageLink, ACompositionResultMustBeTheVeryFile) {
    const Json selection = {{"compositionProjectId", projectId}, {"resultAssetId", resultId}};
    const Json manifest = {{"compositionResultVersion", 1},
                           {"resultAssetId", resultId},
                           {"digest", sha256Hex(jpeg)},
                           {"mime", "image/jpeg"}};
    serve("/v1/beauty/composition/projects/" + projectId.toStdString() + "/result-manifest", manifest);
    // This manifest names no recovered asset, so the result's own id is given back.
    EXPECT_EQ(link(jpeg, selection), resultId);
    EXPECT_EQ(link(jpeg + "x", selection), "!source_mismatch");

    // The member is the owner at the first question and someone else from the second on, so the
    // refusal shows that the owner is checked more than once.
    int asked = 0;
    EXPECT_EQ(
        link(jpeg, selection, [&] { return ++asked > 1 ? QString("someone-else") : sandbox.memberId(); }),
        "!owner_changed");

    // A malformed id is refused before anything is sent.
    const std::size_t sent = sandbox.requests().size();
    EXPECT_EQ(link(jpeg, {{"compositionProjectId", "not-an-id"}}), "!source_missing");
    EXPECT_EQ(sandbox.requests().size(), sent);
}

TEST_F(ImageLink, ATasteResultMustBeAJpegOfItsDigest) {
    // A sourceRequestId leads to the taste manifest, a compositionProjectId to the composition one
    // above.
    const Json selection = {{"sourceRequestId", QString(32, 'a')}, {"resultAssetId", resultId}};
    const QString recovered = QString(32, 'e');
    serve("/v1/taste/jobs/request/" + std::string(32, 'a') + "/result-manifest",
          {{"cacheRecoveryVersion", 1},
           {"originalResultAssetId", resultId},
           {"digest", sha256Hex(jpeg)},
           {"mime", "image/jpeg"},
           {"recoveredSourceAssetId", recovered}});
    EXPECT_EQ(link(jpeg, selection), recovered);
    EXPECT_TRUE(sandbox.requests("POST").empty()) << "a recovered image is not restored again";
    // The first is the start of a JPEG with nothing after it, the second a picture of another
    // format. Their digests would not match either, so invalid_image shows that the format is
    // checked before the digest.
    for (const QByteArray& bad :
         {QByteArray("\xFF\xD8\xFF"), QByteArray::fromStdString(sandbox::samplePicture())})
        EXPECT_EQ(link(bad, selection), "!invalid_image");
    // The id has to be text; the number 7 counts as missing.
    EXPECT_EQ(link(jpeg, {{"sourceRequestId", 7}, {"resultAssetId", resultId}}), "!source_missing");
}

// The makeup studio and the quick studio call the same beauty paths; each body is answered by its own studio.
// A body that fits neither is malformed, which fails any test that sends one.
struct SharedPaths : ScreenTest {
    SharedPaths() {
        connectToSandbox(*services, sandbox);
        openAccount(sandbox.memberId());
        api = std::make_shared<BeautyApi>(services->find<CloudApi>());
    }

    TestSandbox sandbox;
    std::shared_ptr<BeautyApi> api;
};

TEST_F(SharedPaths, EachStudioIsAnsweredByItsOwnProtocol) {
    const Json capabilities = await(api->request("capabilities"));
    EXPECT_TRUE(capabilities.value("enabled", false) && capabilities.value("quickEnabled", false));
    // A survey marks the makeup studio's brief; the mode marks the quick studio's below.
    const Json makeup =
        await(api->request("briefs", Json{{"survey", {{"tone", "warm"}}}, {"surveyJobId", nullptr}}));
    EXPECT_EQ(textAt(makeup, "version"), "makeup-policy-3");
    const Json preferences = {
        {"mood", "rose"}, {"change", "natural"}, {"wish", ""}, {"field", "dance"}, {"coachId", ""}};
    const Json quick = await(api->request("briefs", Json{{"mode", "quick"}, {"preferences", preferences}}));
    EXPECT_EQ(textAt(quick, "mode"), "quick");
}

} // namespace
} // namespace sv::test
