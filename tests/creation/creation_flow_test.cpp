/*
 * Runs the creation wizard against a sandbox service, from the first choice to the studio it
 * opens. The fixture connects the sandbox, registers the routes, opens an account and then listens
 * to the navigator, so every page the wizard asks for lands in one list together with its route.
 * Tests act on the flow model, wait until it is idle, and compare three things: the draft in
 * memory, the draft in the store and the recorded routes. The template page is replaced by an
 * empty one whose answer the test gives through the callback in the route.
 */
#include "base/files.h"
#include "creation/creation_module.h"
#include "creation/flow/creation_flow_model.h"
#include "routes/beauty_routes.h"
#include "routes/coach_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

#include <QFileInfo>

namespace sv::test {
namespace {

/// Stands for the pages that the wizard opens; the test answers them.
struct Answered : ScreenModel {
    using ScreenModel::ScreenModel;
    // The route is dropped here because tests take it from the recorded requests.
    Answered(ScreenContext context, FilmTemplateRoute) : ScreenModel(std::move(context)) {}
};

struct CreationFlow : ScreenTest {
    CreationFlow() {
        connectToSandbox(*services, sandbox);
        registerCreationRoutes(routes());
        routes().page<FilmTemplateRoute, Answered>("Ui.UnavailableView");
        openAccount(sandbox.memberId());
        connect();
    }

    // Records name and route in the order of the requests; some tests count back from the end of
    // the list.
    void connect() {
        QObject::connect(
            &navigator(), &Navigator::requested,
            [this](const QString& name, const std::any& route) { requested.append({name, route}); });
    }

    // The list is cleared after opening, so that the wizard's own page is not taken for something
    // the wizard opened.
    std::shared_ptr<CreationFlowModel> openFlow(CreationFlowRoute route = {.entryCoach = "coach_d01"}) {
        auto flow = open<CreationFlowModel>(std::move(route));
        requested.clear();
        return flow;
    }
    /// Runs the wizard's action and waits for it.
    void act(const std::shared_ptr<CreationFlowModel>& flow, const std::function<void()>& action) {
        action();
        // A failed ASSERT returns from this helper alone. The test goes on, so its later
        // expectations may fail as well.
        ASSERT_EVENTUALLY(!flow->isBusy() && !flow->isAskingMember());
    }
    // The saved counterpart of flow->draft(), looked up under the flow's own key.
    Json draftInStore(const std::shared_ptr<CreationFlowModel>& flow) const {
        return valueAt(store().value("creationFlowDrafts"), flow->key().toStdString());
    }
    /// Chooses the template on the page that `selectStyle` opened, or closes it without a choice.
    void answerTemplate(std::optional<bool> answer) {
        // The page may open with a delay, so both the request and the screen on top are awaited
        // before either is used.
        ASSERT_EVENTUALLY(requested.size() && requested.last().first == "film-template" &&
                          navigator().top() != nullptr && dynamic_cast<Answered*>(navigator().top()));
        if (answer)
            lastRoute<FilmTemplateRoute>().onChoose();
        else
            navigator().close(*navigator().top());
        EXPECT_FALSE(dynamic_cast<Answered*>(navigator().top())) << "the page has closed";
    }
    template <typename R>
    R lastRoute() const {
        // The type must be exactly that of the recorded route, or std::any_cast throws; the list
        // must not be empty.
        return std::any_cast<R>(requested.last().second);
    }

    TestSandbox sandbox;
    QList<std::pair<QString, std::any>> requested;
};

TEST_F(CreationFlow, AStyleCountsOnlyWhenConfirmedOverTheSameInputs) {
    const auto flow = openFlow();
    act(flow, [&] { flow->choose("mood", "chic"); });
    // Kept to show at the end of the test that the edit of the request raised the revision.
    const qint64 before = flow->draft().revision();

    flow->selectStyle("y2k-magazine");
    EXPECT_TRUE(requested.isEmpty()) << "only the three main styles";

    flow->selectStyle("cover-star");
    EXPECT_EQ(lastRoute<FilmTemplateRoute>().recommendationTemplateId, "cover-star");
    // Closing the page without a choice leaves the wizard on its stage.
    answerTemplate(std::nullopt);
    EXPECT_EQ(flow->stage(), "taste");

    flow->selectStyle("cover-star");
    flow->editRequest("밝게"); // The inputs change while the template page is open.
    // The confirmation belongs to the inputs as they were when the page opened. The edit made them
    // newer, so the choice is discarded and no template is set.
    answerTemplate(true);
    EXPECT_EQ(flow->draft().text("templateId"), "");

    const qint64 edited = flow->draft().revision();
    flow->selectStyle("my-arrival");
    answerTemplate(true);
    ASSERT_EVENTUALLY(flow->stage() == "photo" && !flow->isBusy());
    // Taking the style is a single change of the inputs, however many keys it fills.
    EXPECT_EQ(flow->draft().revision(), edited + 1);
    EXPECT_GT(edited, before);
    EXPECT_EQ(textAt(draftInStore(flow), "templateId"), "my-arrival");

    flow->selectStyle("my-arrival");
    answerTemplate(true);
    ASSERT_EVENTUALLY(!flow->isBusy());
    EXPECT_EQ(flow->draft().revision(), edited + 1) << "the same style again";
}

TEST_F(CreationFlow, EachOutcomeOpensItsStudioWithTheContext) {
    const auto flow = openFlow();
    // The key is compared as a string_view because comparing two const char* would compare
    // addresses, not text.
    for (const char* key : {"mood", "outcome"})
        act(flow, [&] { flow->choose(key, key == std::string_view("mood") ? "chic" : "profile"); });

    act(flow, [&] { flow->openDestination(); });
    // A profile needs both a style and a photo. With the style set further down, the missing photo
    // alone still stops it.
    EXPECT_EQ(flow->problems(), QStringList{"스타일과 내 사진을 먼저 선택해 주세요."});
    EXPECT_TRUE(requested.isEmpty());

    flow->selectStyle("cover-star");
    answerTemplate(true);
    ASSERT_EVENTUALLY(flow->stage() == "photo" && !flow->isBusy());
    act(flow, [&] { flow->openDestination(); });
    EXPECT_EQ(flow->problems().size(), 1) << "still no photo";

    // As an upload leaves it.
    CreationDraft& draft = const_cast<CreationDraft&>(flow->draft());
    // The asset id is an input and must raise the revision, while the local path is not one. Both
    // are written in memory here and reach the store when openDestination saves.
    draft.change("sourceImageId", "0123456789abcdef0123456789abcdef");
    draft.set("sourceFile", store().pathFor("flow-x.png"));
    act(flow, [&] { flow->openDestination(); });
    ASSERT_EQ(requested.last().first, "quick-studio");
    const auto quick = lastRoute<QuickStudioRoute>();
    EXPECT_EQ(quick.creationContext, flow->draft().context());
    EXPECT_EQ((*quick.creationContext)["identityAssetId"], "0123456789abcdef0123456789abcdef");
    // The same form that quickStudioDraftId builds, so opening again after a change of inputs
    // gives another entry.
    EXPECT_EQ(quick.entryId, flow->draft().id() + ":" + QString::number(flow->draft().revision()));
    EXPECT_EQ(quick.mood, "chic");
    EXPECT_EQ(quick.coachId, "coach_d01");
    EXPECT_EQ(quick.field, "dance");
    EXPECT_EQ(quick.sceneSource, quick.previewImage);
    // The empty part between the two full stops is where the labels of taste images would go, and
    // none were picked.
    EXPECT_TRUE(quick.wish.startsWith("프로필 · 화보 · PINK DEBUT. . "));
    EXPECT_EQ(draftInStore(flow), flow->draft().record()) << "saved before it opened";

    struct Case {
        const char* outcome;
        const char* route;
    };
    // The draft keeps its style and photo across the loop, so the outcome alone decides which
    // studio opens.
    for (const auto& [outcome, route] :
         {Case{"makeup", "beauty-detail-studio"}, Case{"teaser", "cloud-studio"},
          Case{"training", "coach-check-in"}}) {
        act(flow, [&] { flow->choose("outcome", outcome); });
        act(flow, [&] { flow->openDestination(); });
        EXPECT_EQ(requested.last().first, route);
        EXPECT_TRUE(flow->problems().isEmpty()) << outcome;
    }
    // The loop above asked for three pages in a row, so makeup is third from the end, the film
    // second and the check-in last.
    const auto makeup = std::any_cast<BeautyDetailStudioRoute>(requested[requested.size() - 3].second);
    EXPECT_EQ((*makeup.context)["purpose"], "makeup");
    EXPECT_EQ(makeup.sourceImageId, "0123456789abcdef0123456789abcdef");
    const auto film = std::any_cast<CloudStudioRoute>(requested[requested.size() - 2].second);
    EXPECT_EQ(film.plan["field"], "dance");
    EXPECT_EQ(film.plan["creationContext"]["purpose"], "teaser");
    // Plan and survey must carry the same context, so that both describe one state of the draft.
    EXPECT_EQ(film.survey["creationContext"], film.plan["creationContext"]);
    EXPECT_EQ(lastRoute<CoachCheckInRoute>().coachId, "coach_d01");
}

TEST_F(CreationFlow, WithoutAnOutcomeOrAStyleNothingOpens) {
    const auto flow = openFlow();
    // The outcome is asked for first, since what else is required depends on it; for a teaser the
    // message then names the style.
    act(flow, [&] { flow->openDestination(); });
    EXPECT_EQ(flow->problems(), QStringList{"만들고 싶은 결과를 선택해 주세요."});
    act(flow, [&] { flow->choose("outcome", "teaser"); });
    act(flow, [&] { flow->openDestination(); });
    EXPECT_EQ(flow->problems(), QStringList{"실제 등록된 영상 스타일을 먼저 선택해 주세요."});
    EXPECT_TRUE(requested.isEmpty());

    const Json stored = store().value("creationFlowDrafts");
    // Another member signs in while the wizard is still open. Neither a choice nor opening a
    // studio may then write to this store or leave the page.
    services->get<SignInState>().publish(Member{.id = "somebody-else"});
    EXPECT_FALSE(flow->sameOwner());
    act(flow, [&] { flow->choose("mood", "fresh"); });
    EXPECT_EQ(flow->problems(),
              QStringList{"저장 또는 연결에 실패했습니다. 선택 내용은 유지됩니다. 다시 시도해 주세요."});
    act(flow, [&] { flow->openDestination(); });
    EXPECT_TRUE(requested.isEmpty());
    // The first member returns before the comparison with the drafts saved above.
    services->get<SignInState>().publish(Member{.id = sandbox.memberId()});
    EXPECT_EQ(store().value("creationFlowDrafts"), stored);
}

TEST_F(CreationFlow, TheOutcomeChoosesTheCoachUntilTheMemberDoes) {
    // A route without a coach starts at preview and leaves the coach to the outcome.
    const auto flow = openFlow({});
    EXPECT_EQ(flow->stage(), "preview");
    EXPECT_TRUE(store().value("creationFlowDrafts").is_null()) << "nothing stored before the first choice";
    act(flow, [&] { flow->choose("outcome", "teaser"); });
    EXPECT_EQ(flow->draft().text("coachId"), "coach_d02");
    act(flow, [&] { flow->choose("outcome", "makeup"); });
    EXPECT_EQ(flow->draft().text("coachId"), "coach_c01");
    EXPECT_EQ(flow->draft().revision(), 2) << "the coach that follows the outcome is no change of its own";

    flow->changeCoach();
    ASSERT_EQ(requested.last().first, "coach-choice");
    // Closing with a string is how the dialog hands back its choice. From then on the coach counts
    // as chosen by the member, so the teaser below no longer switches to coach_d02.
    navigator().close(*navigator().top(), QString("coach_a01"));
    ASSERT_EVENTUALLY(flow->draft().text("coachId") == "coach_a01" && !flow->isBusy());
    act(flow, [&] { flow->choose("outcome", "teaser"); });
    EXPECT_EQ(flow->draft().text("coachId"), "coach_a01");
    EXPECT_EQ(flow->coachNote(), "직접 선택한 코치를 유지합니다.");
}

TEST_F(CreationFlow, BackWalksTheStagesAndAnUnchangedSaveWritesNothing) {
    const auto flow = openFlow();
    for (const char* stage : {"coach", "advice", "styles", "photo"})
        act(flow, [&] { flow->move(stage); });
    // The names of the state files tell whether the store was written: the same list means that no
    // save took place.
    const auto snapshots = filesIn(store().folder(), "state-*");
    for (const char* expected : {"styles", "advice", "coach", "taste"}) {
        // The call itself steps back one stage and returns false while there is one left. At
        // taste, where a flow with a coach begins, it returns true and the page may close.
        EXPECT_FALSE(flow->mayGoBack());
        ASSERT_EVENTUALLY(flow->stage() == expected && !flow->isBusy());
    }
    EXPECT_TRUE(flow->mayGoBack());
    // Shows that a save does change the file names, without which the equal lists below would
    // prove nothing.
    EXPECT_NE(filesIn(store().folder(), "state-*"), snapshots);

    act(flow, [&] { flow->chooseFilter("헤어"); });
    const auto settled = filesIn(store().folder(), "state-*");
    // Repeating the current filter and moving to the current stage change nothing, so neither is
    // saved.
    act(flow, [&] { flow->chooseFilter("헤어"); });
    act(flow, [&] { flow->move("taste"); });
    EXPECT_EQ(filesIn(store().folder(), "state-*"), settled);
}

TEST_F(CreationFlow, AnUploadKeepsOneCheckedPhotoPerAttempt) {
    const auto flow = openFlow();
    const QString portrait = machine.platform.folders.asset("assets/images/cast-01.webp");
    const QByteArray webp = readFile(portrait);
    const auto file = [&](const char* name, const QByteArray& bytes) {
        writeFileAtomically(machine.path(name), bytes);
        return machine.path(name);
    };
    // Queues a path for the file dialog, runs the upload and returns the first problem, or an
    // empty string when there is none. Without a path the dialog has nothing to return, which acts
    // as a cancelled choice.
    const auto upload = [&](std::optional<QString> picked) {
        if (picked)
            machine.dialogs->filesToChoose.append({*picked});
        act(flow, [&] { flow->upload(); });
        return flow->problems().value(0);
    };
    // The local copies of this draft's photos, found by the draft id in their names.
    const auto kept = [&] { return filesIn(store().folder(), "flow-" + flow->draft().id() + "-identity-*"); };
    const QString refused = "12MB 이하 JPG·PNG·WEBP 사진을 선택해 주세요.";

    // Consent is checked before the file dialog matters: without it the answer is this message,
    // with it a cancelled dialog stays silent.
    EXPECT_EQ(upload(std::nullopt), "사진 전송 동의를 확인해 주세요.");
    flow->setConsent(true);
    EXPECT_EQ(upload(std::nullopt), "") << "a cancelled picker says nothing";
    EXPECT_EQ(upload(file("text.jpg", "not a picture")), refused);
    EXPECT_EQ(upload(file("riff.webp", "RIFF\0\0\0\0WEB")), refused) << "eleven bytes";
    // The limit is 12 × 1024 × 1024 = 12'582'912 bytes. A real picture padded to one byte more is
    // refused, and padded to exactly the limit it is accepted below.
    EXPECT_EQ(upload(file("large.webp", webp.leftJustified(12'582'913, '\0'))), refused);
    EXPECT_TRUE(kept().isEmpty());
    // Refused files are stopped on the device: no copy is kept and no request is sent.
    EXPECT_TRUE(sandbox.requests("POST", "/v1/beauty/assets").empty());

    EXPECT_EQ(upload(file("exact.webp", webp.leftJustified(12'582'912, '\0'))), "");
    EXPECT_EQ(upload(portrait), "");
    ASSERT_EQ(kept().size(), 2) << "the first copy stays";
    EXPECT_EQ(sandbox.requests("POST", "/v1/beauty/assets").size(), 2u);
    // The second upload adds a file instead of replacing the first, and the draft refers to one of
    // the kept copies.
    EXPECT_TRUE(kept().contains(QFileInfo(flow->draft().text("sourceFile")).fileName()));
    EXPECT_EQ(flow->draft().text("sourceImageId").size(), 32);
    EXPECT_EQ(flow->draft().revision(), 2) << "each photo is a new state of the inputs";
    EXPECT_EQ(draftInStore(flow), flow->draft().record());

    // Opens an account without a member. Consent is given first so that the missing sign-in is
    // what stops the upload.
    openAccount();
    const auto guest = openFlow();
    guest->setConsent(true);
    act(guest, [&] { guest->upload(); });
    EXPECT_EQ(guest->problems(), QStringList{"사진 업로드 전에 로그인해 주세요."});
}

} // namespace
} // namespace sv::test
