/*
 * Follows the quick studio from a photo to a saved result and then through what can disturb it: a
 * lost answer, a restart, a stopped service, a project that is not found and a poll that runs
 * while the member types. The tests share one fixture, which signs in and offers the steps of a
 * creation, so a test can stop at the stage it needs. They compare three records of the same work:
 * the snapshot in the studio, the values and files in the store, and the requests and charges in
 * the sandbox. A restart or a new page replaces the studio, so values needed later are copied out
 * first.
 */
#include "base/files.h"
#include "core/language/app_language.h"
#include "quick_studio/engine/quick_project.h"
#include "quick_studio/studio/quick_studio_model.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "sandbox/world/projects.h"
#include "support/journey/journey.h"

#include <QImage>

namespace sv::test {
namespace {

using sandbox::Fault;
// Every POST below a project is one of its operations: generate, review or refresh.
constexpr auto projectPosts = "/v1/beauty/projects/*";

struct QuickStudioJourney : Journey {
    QuickStudioJourney() { signIn(); }

    // The photo is written before the page opens, because the route carries only its path. The
    // entryId "journey" is the one that the restart tests open again to find the same work.
    void openWithPhoto() {
        writeFileAtomically(machine.path("me.png"), photo);
        navigator().open(QuickStudioRoute{.previewImage = "assets/images/faculty-v1-pro-v1.webp",
                                          .field = "dance",
                                          .photo = machine.path("me.png"),
                                          .entryId = "journey"});
        item("beauty-primary-action");
    }
    // Stops after the three confirmations and does not start the creation. The caller presses the
    // main action once more, as create() does, and can check the brief or set options before that.
    void acceptTheBrief() {
        press("beauty-primary-action");
        press("quick-guidance");
        press("quick-rights");
        press("quick-data");
    }
    void create() {
        openWithPhoto();
        acceptTheBrief();
        press("beauty-primary-action");
    }
    bool reviewShows() {
        return advanceUntil([this] { return shows("quick-save"); });
    }
    /// The result is on disk and among the saved results.
    bool archived() {
        return waitUntil([this] { return showsText("원본과 결과를 이 기기의 내 결과에 보관했어요."); });
    }
    // Throws std::bad_cast when the top page is not the studio. Since the page is looked up at
    // each call, the same expression reaches the new studio after a restart.
    QuickStudioModel& studio() const { return dynamic_cast<QuickStudioModel&>(*navigator().top()); }
    QString projectId() const { return textAt(studio().snapshot(), "id"); }
    std::vector<std::string> beautyPosts() {
        std::vector<std::string> paths;
        for (const auto& request : sandbox.requests("POST", "/v1/beauty/*"))
            paths.push_back(request.path);
        return paths;
    }
    int operationCharges() {
        int charges = 0;
        for (const auto& charge : sandbox.charges())
            charges += charge.kind == "quick-operation";
        return charges;
    }

    // Kept as bytes so that a test can compare the stored original with exactly what was handed
    // in.
    const QByteArray photo = QByteArray::fromStdString(sandbox::samplePicture({180, 320}));
};

TEST_F(QuickStudioJourney, APhotoBecomesABriefAProjectAndASavedResult) {
    create();
    ASSERT_TRUE(reviewShows());
    ASSERT_TRUE(archived());

    const std::string project = "/v1/beauty/projects/" + projectId().toStdString();
    // The whole list is compared, so an extra, repeated or reordered POST fails here as surely as
    // a missing one.
    EXPECT_EQ(beautyPosts(), (std::vector<std::string>{"/v1/beauty/briefs", "/v1/beauty/assets",
                                                       "/v1/beauty/projects", project + "/generate"}));
    const QString uid = QString::fromStdString(sandbox.seededMember().uid);
    const Json snapshot = studio().snapshot();
    const QString source = textAt(snapshot, "sourceId");
    const QString result = textAt(quick::operationsOf(snapshot).back(), "assetId");
    EXPECT_EQ(readFile(store().pathFor("quick-" + uid + "-" + source + ".png")), photo);
    EXPECT_TRUE(QFile::exists(store().pathFor("quick-" + uid + "-" + result + ".png")));
    EXPECT_TRUE(shows("compare-" + projectId() + "-" + result));
    // The studio's copies, its comparison and the saved result share one download of each picture.
    settle();
    EXPECT_EQ(sandbox.requests("GET", "/v1/beauty/assets/" + result.toStdString()).size(), 1u);
    EXPECT_THAT(repeatedDownloads(), testing::IsEmpty());

    // Three files make up one saved result: a single ".entry.json" record and two others, named
    // after the project.
    const QStringList saved = filesIn(store().folder(), "beauty-r44-*");
    ASSERT_EQ(saved.size(), 3) << saved.join(", ").toStdString();
    EXPECT_EQ(saved.filter(".entry.json").size(), 1);
    EXPECT_TRUE(saved.first().startsWith("beauty-r44-" + projectId() + "-"));
    EXPECT_EQ(store().value("beautySavedResultsR44").size(), 1u);
    EXPECT_EQ(textAt(studio().saved(), "id"), projectId());
    // Nothing may be left pending once the project exists, or a later opening could take the
    // creation for an unfinished one.
    EXPECT_FALSE(studio().saved().contains("pendingCreate"));
}

// The creation wizard hands in its style's poster as the scene; no stage scene shows it, so the service could
// never be shown which scene it is, and the page is the studio that makes the look.
TEST_F(QuickStudioJourney, AFilmsPosterHandedInAsTheSceneOpensTheStudio) {
    writeFileAtomically(machine.path("me.png"), photo);
    // The same path goes in as the preview and as the scene; the test expects neither a
    // composition panel nor a preflight request from it.
    const QString poster = "assets/images/glam-template-pink-debut.jpg";
    navigator().open(QuickStudioRoute{.previewImage = poster,
                                      .field = "dance",
                                      .photo = machine.path("me.png"),
                                      .sceneSource = poster,
                                      .entryId = "journey"});
    item("beauty-primary-action");
    EXPECT_FALSE(shows("scene-composition"));
    EXPECT_TRUE(sandbox.requests("POST", "/v1/beauty/composition/preflight").empty());
}

// The first result leads to a film of a main template, or back to the wizard's draft at its taste stage.
// A brief that says nothing of its days leaves the keeping sentence out rather than show it with a hole.
TEST_F(QuickStudioJourney, TheKeepingLineIsLeftOutWhenTheBriefLacksItsDays) {
    // The value is removed before the studio opens, so the brief already lacks it when the first
    // press asks for one.
    sandbox.with([](sandbox::World& world) { world.section("quickBriefs")["dataDays"] = nullptr; });
    openWithPhoto();
    press("beauty-primary-action");
    ASSERT_EVENTUALLY(shows("quick-data"));
    // The line has to be wholly empty, while the notice beside it keeps its full text.
    EXPECT_EQ(studio().briefView().value("dataLine").toString(), "");
    EXPECT_EQ(studio().briefView().value("notice").toString(),
              "사진 한 장으로 만드는 가상 스타일링입니다. 원본은 바꾸지 않아요.");
}

TEST_F(QuickStudioJourney, InEnglishTheStudioShowsItsChoicesTermsAndMenuAsWritten) {
    // The language is chosen before the page is built. The labels expected below are still the
    // Korean ones, as the studio shows these as written.
    await(service<AppLanguage>().choose("en"));
    openWithPhoto();
    for (const auto& [change, label] :
         {std::pair{"natural", "자연스럽게"}, {"editorial", "화보처럼"}, {"fantasy", "판타지 아이돌"}})
        EXPECT_EQ(item(QString("quick-change-") + change)->property("text").toString(), label);
    press("beauty-primary-action");
    ASSERT_EVENTUALLY(shows("quick-data"));
    EXPECT_TRUE(studio().briefView().value("dataLine").toString().contains(" 보관 기간: "));
    EXPECT_EQ(item("quick-menu")->property("text").toString(), "제작 메뉴");
    QStringList labels;
    for (const QVariant& entry : studio().menuView())
        labels << entry.toMap()["label"].toString();
    // With no earlier projects the menu has just these two entries; earlier projects are listed
    // after them, from index 2.
    EXPECT_EQ(labels, QStringList({"내 결과 · 다시보기", "사진 바꾸기"}));
}

TEST_F(QuickStudioJourney, AFirstResultBecomesATemplateFilmOrGoesBackToTheWizard) {
    const std::string uid = sandbox.seededMember().uid;
    // Three drafts lie side by side at the stage "result". "other" has the member's uid but also a
    // draftId and no entry point, "stranger" has another owner, and "mine" alone may be moved
    // back.
    await(store().set(
        "creationFlowDrafts",
        {{"other", {{"draftId", "elsewhere"}, {"ownerUid", uid}, {"stage", "result"}}},
         {"stranger", {{"ownerUid", "someone-else"}, {"stage", "result"}}},
         {"mine",
          {{"ownerUid", uid}, {"entryPoint", "coach"}, {"entryCoach", "coach_c01"}, {"stage", "result"}}}}));
    create();
    ASSERT_TRUE(reviewShows());
    // Both ids are read while the studio is on top; once the film page has opened, studio() would
    // throw.
    const QString project = projectId();
    const QString asset = textAt(quick::operationsOf(studio().snapshot()).back(), "assetId");

    press("quick-first-result");
    press("first-image-video");
    // A film template that cannot be chosen from here is shown but disabled, so this is checked
    // before the other one is pressed.
    EXPECT_FALSE(item("quick-result-film-makeup")->isEnabled());
    press("quick-result-film-my-arrival");
    ASSERT_EVENTUALLY(navigator().names().last() == FilmTemplateRoute::name);
    // The name is awaited first because any_cast throws when the last route requested is of
    // another type.
    const auto film = std::any_cast<FilmTemplateRoute>(requested.last().second);
    EXPECT_EQ(film.templateId, "my-arrival");
    EXPECT_EQ(film.recommendationTemplateId, "my-arrival");
    EXPECT_EQ(film.selectedResultId, asset);
    EXPECT_EQ(film.sourceProjectId, project);
    EXPECT_EQ(film.source, store().pathFor("quick-" + QString::fromStdString(uid) + "-" + asset + ".png"));

    navigator().back();
    press("first-image-choose-again");
    ASSERT_EVENTUALLY(navigator().names().last() == CreationFlowRoute::name);
    const auto wizard = std::any_cast<CreationFlowRoute>(requested.last().second);
    EXPECT_EQ(wizard.entryCoach, "coach_c01");
    // The wizard reopens with the draft's coach but without a template, so the film chosen a
    // moment ago does not follow the member back.
    EXPECT_EQ(wizard.templateId, std::nullopt);
    const Json drafts = store().value("creationFlowDrafts");
    EXPECT_EQ(drafts["mine"]["stage"], "taste");
    EXPECT_EQ(drafts["other"]["stage"], "result");
    EXPECT_EQ(drafts["stranger"]["stage"], "result");
}

// An error page in place of a result is not kept under the result's name, and the next load fetches it.
TEST_F(QuickStudioJourney, AnErrorPageInPlaceOfAResultIsNotKept) {
    // The answer has status 200 and claims to be a PNG, so nothing but its bytes gives it away.
    // The fault is limited to GET and to paths below "assets/", which leaves the photo's upload
    // untouched.
    sandbox.inject(
        "/v1/beauty/assets/*",
        Fault::answer({200, "image/png", "<!doctype html><title>Busy</title>"}).only("GET").always());
    create();
    ASSERT_TRUE(
        advanceUntil([this] { return studio().property("bar").toMap()["label"] == "결과 다시 불러오기"; }));
    // fromData gives a null image for bytes it cannot decode, so a kept HTML page would be caught
    // under whichever "quick-" name it had.
    for (const QString& name : filesIn(store().folder(), "quick-*"))
        EXPECT_FALSE(QImage::fromData(readFile(store().pathFor(name))).isNull()) << name.toStdString();

    // The fault answers each GET until it is cleared, so clearing has to come before the press
    // that loads the result again.
    sandbox.clearFaults();
    press("beauty-primary-action");
    ASSERT_TRUE(archived());
    const QString result = textAt(quick::operationsOf(studio().snapshot()).back(), "assetId");
    const QString uid = QString::fromStdString(sandbox.seededMember().uid);
    EXPECT_FALSE(
        QImage::fromData(readFile(store().pathFor("quick-" + uid + "-" + result + ".png"))).isNull());
}

TEST_F(QuickStudioJourney, ALostGenerateAnswerIsSentAgainUnderItsIdAfterARestart) {
    // The service handles the request but its answer is lost, so the studio cannot tell whether
    // the operation began and keeps it as pendingOperation.
    sandbox.inject(projectPosts, Fault::dropAnswer().only("POST"));
    create();
    ASSERT_EVENTUALLY(!studio().isBusy() && studio().saved().contains("pendingOperation"));
    // Copied before the restart, since the stored request is gone by the time the second one is
    // compared with it.
    const Json pending = studio().saved()["pendingOperation"];
    const QString id = projectId();

    restart();
    // No photo is passed this time: the project has to be found again through the same field and
    // entryId.
    navigator().open(QuickStudioRoute{.field = "dance", .entryId = "journey"});
    // The operation did arrive: it is reviewed first, and the stored request then goes out once more.
    const auto offers = [this](const char* label) {
        return advanceUntil([this, label] { return studio().barView()["label"].toString() == label; });
    };
    ASSERT_TRUE(offers("마음에 들어요 · 영상으로"));
    press("beauty-primary-action");
    ASSERT_TRUE(offers("접수했던 요청 이어가기"));
    press("beauty-primary-action");
    ASSERT_EVENTUALLY(!studio().isBusy() && !studio().saved().contains("pendingOperation"));

    std::vector<sandbox::Received> sent;
    // The pattern also matches the review that the acceptance sends, so the paths are narrowed to
    // "/generate" before they are counted.
    for (auto& request : sandbox.requests("POST", projectPosts)) {
        if (request.path.ends_with("/generate"))
            sent.push_back(request);
    }
    ASSERT_EQ(sent.size(), 2u);
    const Json again = *parseJson(QByteArray::fromStdString(sent.back().body));
    // The same requestId lets the service recognise the repeat, which is why one charge remains
    // after two sendings. The revision must have grown, because the review changed the project in
    // between.
    EXPECT_EQ(again["requestId"], pending["requestId"]);
    EXPECT_GT(again["revision"].get<int>(), pending["revision"].get<int>())
        << "sent at the project's current revision";
    EXPECT_EQ(operationCharges(), 1);
    EXPECT_EQ(projectId(), id);
}

TEST_F(QuickStudioJourney, StoredResultsShowWithoutTheServiceAndAMissingProjectStopsThePoll) {
    create();
    ASSERT_TRUE(reviewShows());
    ASSERT_TRUE(archived());
    const std::string project = "/v1/beauty/projects/" + projectId().toStdString();
    const QString result = textAt(quick::operationsOf(studio().snapshot()).back(), "assetId");

    // The service is stopped before the restart, so whatever the new studio shows can have come
    // only from the store.
    sandbox.stop();
    restart();
    navigator().open(QuickStudioRoute{.field = "dance", .entryId = "journey"});
    ASSERT_TRUE(waitUntil([&] { return shows("compare-" + projectId() + "-" + result); }))
        << "the stored snapshot and its files show";
    ASSERT_EVENTUALLY(!studio().isBusy());
    sandbox.start();

    // The fault names this one project without a wildcard and stays until cleared, so each poll of
    // it gets a 404.
    sandbox.inject(project, Fault::status(404).always());
    ASSERT_TRUE(advanceUntil([this] {
        return showsText(tr("이전 제작을 아직 찾지 못했어요. 제작 기록은 그대로 두었으니 기존 작업 "
                            "연결 확인으로 다시 찾아 주세요. 보관된 사진은 내 결과에서 볼 수 있어요."));
    }));
    // Counted after the message has shown. If 5 requests had gone out by then, there must still be
    // 5 when the 30 seconds are over.
    const size_t asked = sandbox.requests("GET", project).size();
    advance(30s);
    EXPECT_EQ(sandbox.requests("GET", project).size(), asked) << "no poll once the service does not know it";

    sandbox.clearFaults();
    press("quick-reconnect");
    // Two waits tell a single request from a poll: with asked at 5, the sixth request is the
    // reconnect's answer to the press, and the eighth shows that asking goes on by itself.
    ASSERT_TRUE(advanceUntil([&] { return sandbox.requests("GET", project).size() > asked; }));
    EXPECT_TRUE(advanceUntil([&] { return sandbox.requests("GET", project).size() > asked + 2; }))
        << "polling again after the reconnect";
}

TEST_F(QuickStudioJourney, AFollowedProjectThatIsNotFoundAtTheOpeningStaysTheOneFollowed) {
    const std::string member = sandbox.seededMember().uid;
    // And a newer project of the member's, which a page that follows none would open.
    const std::string followed = sandbox.with([&](sandbox::World& world) {
        // The clock moves a minute between the two projects, so the followed one is clearly the
        // older and could not be opened by a rule that takes the newest.
        const std::string id = addQuickProject(world, member, "candidate").id;
        world.advance(1min);
        addQuickProject(world, member, "candidate");
        return id;
    });
    // The selection is stored before the page opens, under the key for this member with no entry,
    // as the route below has no entryId.
    const std::string key = quick::selectionKey(QString::fromStdString(member), {}).toStdString();
    await(store().set(key, Json{{"id", followed}}));
    const std::string path = "/v1/beauty/projects/" + followed;
    sandbox.inject(path, Fault::status(404).only("GET").always());

    navigator().open(QuickStudioRoute{.field = "dance"});
    // Waiting for idle alone could pass before the first request was sent, so a recorded GET is
    // required as well.
    ASSERT_TRUE(advanceUntil([&] { return !sandbox.requests("GET", path).empty() && !studio().isBusy(); }));
    advance(5s);
    EXPECT_EQ(projectId(), "") << "no other project is opened in its place";
    // The stored id outlives the 404, and it is what the reconnect further down follows back to
    // the project.
    EXPECT_EQ(textAt(studio().saved(), "id").toStdString(), followed);

    sandbox.clearFaults();
    press("quick-reconnect");
    EXPECT_TRUE(advanceUntil([&] { return projectId().toStdString() == followed; }));
}

TEST_F(QuickStudioJourney, WhatIsTypedInTheFilmOptionsOutlivesThePoll) {
    // The options are set before the brief is accepted, and the main action that follows saves
    // them with the new project.
    openWithPhoto();
    press("quick-video-only");
    press("quick-film-prompt");
    press("quick-seconds-12");
    type("quick-film-description", "slow spin");
    acceptTheBrief();
    press("beauty-primary-action");
    ASSERT_TRUE(advanceUntil([this] { return !projectId().isEmpty() && !studio().isBusy(); }));
    // The stored object is compared as a whole, with seconds as the number 12 and not as text.
    EXPECT_EQ(studio().saved()["singleFilmOptions"], (Json{{"filmInputMode", "single-image"},
                                                           {"seconds", 12},
                                                           {"filmMode", "prompt"},
                                                           {"prompt", "slow spin"}}));

    // These edits come after the options were saved, so the studio now holds 8 seconds where the
    // store had 12. A poll that wrote the saved values back would undo them.
    studio().setPrompt("slow spin under pink light");
    studio().setSeconds(8);
    // Two more polls are awaited, not one: with 3 counted here the wait ends at the fifth, so the
    // poll before it has had its chance to overwrite the edits.
    const size_t polls = sandbox.requests("GET", "/v1/beauty/projects/*").size();
    ASSERT_TRUE(
        advanceUntil([&] { return sandbox.requests("GET", "/v1/beauty/projects/*").size() > polls + 1; }));
    EXPECT_EQ(studio().prompt(), "slow spin under pink light");
    EXPECT_EQ(studio().seconds(), 8);
}

} // namespace
} // namespace sv::test

namespace sv::test {
namespace {

TEST_F(QuickStudioJourney, TwoEarlierProjectsOfOneMinuteEachOpenTheirOwn) {
    const std::string member = sandbox.seededMember().uid;
    // Both projects are added without moving the clock, so their times fall together and their
    // menu labels come out the same.
    const auto [first, second] = sandbox.with([&](sandbox::World& world) {
        return std::pair{addQuickProject(world, member, "candidate").id,
                         addQuickProject(world, member, "candidate").id};
    });
    QSet<QString> opened;
    // Indexes 0 and 1 are the fixed entries, which puts the two earlier projects at 2 and 3 and
    // makes the full menu four long.
    for (const int entry : {2, 3}) {
        openWithPhoto();
        ASSERT_TRUE(advanceUntil([this] { return studio().menuView().size() == 4; }));
        const QVariantList menu = studio().menuView();
        EXPECT_EQ(menu[2].toMap()["label"], menu[3].toMap()["label"]);
        EXPECT_TRUE(menu[entry].toMap()["label"].toString().startsWith("이전 제작 "));
        // Chosen by position because the labels are equal: a search by label would find the first
        // one both times.
        studio().chooseMenu(entry);
        ASSERT_TRUE(advanceUntil([this] { return !projectId().isEmpty() && !studio().isBusy(); }));
        opened << projectId();
        navigator().back();
        // The page has to be gone before the next round opens a new one, or its checks could still
        // read the old studio.
        ASSERT_EVENTUALLY(!shows("quick-studio"));
    }
    // A set leaves the order of the two open but not their difference: had both entries opened one
    // project, it would hold a single id.
    EXPECT_EQ(opened, (QSet<QString>{QString::fromStdString(first), QString::fromStdString(second)}));
}

} // namespace
} // namespace sv::test
