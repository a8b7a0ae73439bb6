/*
 * Follows the main road from picked styles and a portrait to a generated image, its saving and the
 * film made from it. A create sends two uploads and one start, and the page then polls the job
 * until it shows a result or a refusal. Besides the straight path, the tests give wrong answers to
 * the polls, interrupt the road with a sign-in, and return an approval for another image.
 * Requests, charges and file contents then show whether anything was paid for twice or mixed up.
 */
#include "base/files.h"
#include "cloud/catalogs/style_preferences.h"
#include "cloud/vault/temporary_result_vault.h"
#include "core/continuations/login_continuations.h"
#include "routes/studio_routes.h"
#include "sandbox/area.h"
#include "support/journey/journey.h"
#include "support/journey/main_road.h"

#include <QFileInfo>

namespace sv::test {
namespace {

using sandbox::Fault;

// Adds to MainRoad the counts of what the service received and the steps that several tests share.
struct MainRoadJourney : Journey {
    std::vector<sandbox::Received> uploads() { return sandbox.requests("POST", MainRoad::uploadPath); }
    std::size_t polls() { return sandbox.requests("GET", MainRoad::jobPaths).size(); }

    /// The bodies that were sent to start a job.
    std::vector<Json> starts() {
        std::vector<Json> bodies;
        for (const auto& request : sandbox.requests("POST", MainRoad::startPath))
            bodies.push_back(Json::parse(request.body));
        return bodies;
    }

    void prepareAsMember() {
        signIn();
        road.prepare();
    }

    // True means that the result came, false that the page refused or gave up, with the reason
    // then in road.guideText().
    bool create() {
        road.create();
        return road.awaitOutcome();
    }

    void awaitAcceptance() {
        // Looks for the stage in the encoded store as a whole, so it does not depend on the key
        // that holds the job.
        ASSERT_EVENTUALLY(encodeJson(*store().data()).contains(R"("stage":"accepted")"));
    }

    // Compares the saved file with the service's bytes. The two uploads and the one charge are
    // totals for the whole test, so a step repeated after a new sign-in would fail here too.
    void expectPaidOnceAndSaved() {
        const QString saved = road.save();
        EXPECT_EQ(readFile(saved), road.served(road.resultAssetId()));
        EXPECT_EQ(uploads().size(), 2u);
        EXPECT_EQ(sandbox.charges().size(), 1u);
    }

    void signInOnTheLoginPage() {
        const sandbox::Credentials member = sandbox.seededMember();
        type("login-email", member.email.c_str());
        type("login-password", member.password.c_str());
        press("email-submit");
    }

    MainRoad road{*this};
};

TEST_F(MainRoadJourney, FromTheHomePageToASavedImage) {
    prepareAsMember();
    EXPECT_EQ(road.cards().size(), 24);
    // The road's own create() is used because the fixture's would wait for the outcome and run
    // past the polls counted below.
    road.create();
    awaitAcceptance();

    const auto sent = uploads();
    ASSERT_EQ(sent.size(), 2u);
    // The portrait goes up byte for byte; the second upload is a square PNG of 1536 pixels a side.
    EXPECT_EQ(QByteArray::fromStdString(sent[0].body), readFile(road.portrait()));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(sent[1].body), "png").size(), QSize(1536, 1536));

    // Each round pins the pause to three seconds: after 2999 ms the count is still `earlier`, and
    // the last millisecond adds one, so it goes from 0 to 1 and then from 1 to 2. Settling first
    // lets the answer before it arrive, so that the next pause has begun when the clock moves.
    for (const std::size_t earlier : {0u, 1u}) {
        settle(300);
        advance(3s - 1ms);
        settle(100);
        EXPECT_EQ(polls(), earlier);
        advance(1ms);
        ASSERT_EVENTUALLY(polls() == earlier + 1);
    }
    item("result-picture");
    EXPECT_EQ(starts().size(), 1u);

    const QString id = road.resultAssetId();
    settle(300);
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/" + id.toStdString()).size(), 1u) << "fetched twice";
    expectPaidOnceAndSaved();
    EXPECT_EQ(machine.dialogs->suggestedNames, QStringList{"Starvale-" + id + ".png"});
    EXPECT_TRUE(showsText("이미지를 저장했어요. 원하면 ‘영상’으로 이어가세요."));
    const QString kept = service<TemporaryResultVault>().file(id);
    ASSERT_EVENTUALLY(QFile::exists(kept));
    EXPECT_EQ(readFile(kept), road.served(id));

    press("overlay-back");
    // The same choices lead back to the finished image, without a second start.
    ASSERT_TRUE(create());
    EXPECT_EQ(road.resultAssetId(), id);
    EXPECT_EQ(starts().size(), 1u);
    press("result-open-debut");
    item("debut-open-select");
}

// The guide box shows the page's refusals as written, in every language.
TEST_F(MainRoadJourney, AnswersThatCannotBeTrustedOrNeverFinishEndTheWait) {
    prepareAsMember();
    // The handler below holds `changes` by reference, so a new value takes effect without a new
    // route.
    Json changes = {{"state", "generating"}};
    sandbox.route("GET", "/v1/identity-makeovers/{id}",
                  [&](sandbox::World&, const sandbox::Request& request) {
                      Json answer = {{"id", request.captures[0]}};
                      // update() overwrites, so a case that brings its own id replaces the one
                      // that was asked for.
                      answer.update(changes);
                      return sandbox::Response::json(answer);
                  });
    road.create();
    awaitAcceptance();
    ASSERT_TRUE(advanceUntil([&] { return showsText("생성 응답이 지연되고 있습니다."); }, 20s));

    for (const Json& wrong : {Json{{"state", "completed"}, {"assetId", "ABC"}}, Json{{"state", "paused"}},
                              Json{{"state", "generating"}, {"id", "another"}}}) {
        // The variable is changed inside with() because the handler reads it while the sandbox
        // serves requests.
        sandbox.with([&](sandbox::World&) { changes = wrong; });
        EXPECT_FALSE(create());
        EXPECT_EQ(road.guideText(), "생성 요청의 결과를 확인하지 못했습니다.") << wrong;
    }
}

TEST_F(MainRoadJourney, AGuestTakesSelectionAndPortraitIntoTheAccount) {
    start();
    road.openPhotoSelect();
    const QStringList picked = road.pick(3);
    road.addPhoto();
    press("selection-makeover");
    EXPECT_EQ(notice(), "Sign in to try your glow up.");
    ASSERT_FALSE(create());
    EXPECT_EQ(road.guideText(), "이미지를 생성하려면 로그인해 주세요.");
    EXPECT_TRUE(uploads().empty());

    // Closing the login page drops the selection that was set aside, so it takes the second press
    // to carry it into the account.
    press("selection-login");
    press("login-close");
    ASSERT_EVENTUALLY(!service<LoginContinuations>().selection);

    press("selection-login");
    signInOnTheLoginPage();
    ASSERT_EVENTUALLY(!session().memberId().isEmpty());
    awaitShell();
    road.openPhotoSelect();
    for (const QString& id : picked)
        EXPECT_TRUE(shows("style-selected-thumbnail-" + id));
    const QString portrait = textAt(store().value(stylePreferencesKey)["portrait"], "file");
    EXPECT_EQ(readFile(store().pathFor(portrait)), readFile(road.portrait()));
    EXPECT_TRUE(create());
}

TEST_F(MainRoadJourney, AMemberWhoSignsInAgainGoesOnWhereTheyWere) {
    prepareAsMember();
    // The sign-in is refused at the start, after both uploads. Going on must reuse them, which the
    // count of two in expectPaidOnceAndSaved() proves.
    sandbox.inject(MainRoad::startPath, Fault::status(401));
    ASSERT_FALSE(create());
    press("selection-login");
    press("login-continue");
    ASSERT_TRUE(advanceUntil([&] { return shows("result-picture"); }));
    expectPaidOnceAndSaved();
}

TEST_F(MainRoadJourney, AFilmNeedsTheServicesApprovalOfThisVeryImage) {
    prepareAsMember();
    ASSERT_TRUE(create());
    const QString id = road.resultAssetId();
    const QString retry = "결과를 준비하지 못했어요. 아래 버튼으로 다시 시도해 주세요.";

    press("result-save-image");
    ASSERT_EVENTUALLY(showsText("저장을 취소했어요. ‘저장’으로 다시 저장할 수 있어요."));
    press("result-create-video");
    item("result-video-makeup");
    pressKey(Qt::Key_Escape);

    // An approval counts only for the image it names; this one carries a random id, so it must not
    // lead on to the templates.
    const auto another = sandbox::Response::json({{"approved", true}, {"assetId", sandbox::randomId()}});
    sandbox.inject(MainRoad::jobPaths, Fault::answer(another));
    press("result-create-video");
    press("result-video-templates");
    ASSERT_EVENTUALLY(showsText(retry));
    EXPECT_NE(requested.last().first, TemplateH3Route::name);

    press("result-create-video");
    press("result-video-makeup");
    ASSERT_EVENTUALLY(requested.last().first == MakeupFilmRoute::name);
    const auto film = std::any_cast<MakeupFilmRoute>(requested.last().second);
    EXPECT_EQ(film.sourceId, id);
    EXPECT_EQ(readFile(film.photo), road.served(id));
    EXPECT_EQ(sandbox.requests("POST", MainRoad::jobPaths).size(), 3u) << "the start and two approvals";
    // Three actions each fetched the image; the film page reads the last: one file in the account's folder.
    EXPECT_EQ(filesIn(store().folder(), "result-export-*"), QStringList{QFileInfo(film.photo).fileName()});
}

} // namespace
} // namespace sv::test
