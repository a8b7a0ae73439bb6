/*
 * Walks through the member's own pages: support inquiries, points, consent records, makeup
 * history, the welcome pass and the operator's entry. The journeys press and type as a person
 * would, then compare what the page shows with the requests that reached the sandbox. Faults are
 * injected just before the step they should hit, and each one here spoils a single request, so the
 * next try succeeds. Components without a page of their own are placed over another page by the
 * fixture.
 */
#include "account_journey.h"
#include "routes/common_routes.h"
#include "routes/studio_routes.h"

#include <QQmlComponent>

namespace sv::test {
namespace {

using sandbox::Fault;
using testing::IsEmpty;
using testing::SizeIs;

class MyArea : public AccountJourney {
protected:
    /// Shows one of the module's components as another module's page would hold it.
    QQuickItem* place(const QByteArray& qml) {
        // This page only lends its engine and context; the component is drawn over it in the
        // window.
        navigator().open(LanguagePacksRoute{});
        QQuickItem* page = item("language-pack-ko");
        QQmlComponent component(qmlEngine(page));
        component.setData("import Starvale.Account\n" + qml, QUrl("qrc:/placed.qml"));
        // The visual parent is given at creation, so bindings that refer to it find it from the
        // start.
        auto* placed = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(window().contentItem())}, {"y", 100}, {"width", 500}},
            qmlContext(page)));
        if (!placed)
            throw std::runtime_error(component.errorString().toStdString());
        // The visual parent does not own the item. Making the page its owner deletes the component
        // when the page goes.
        placed->setParent(page);
        return placed;
    }
};

TEST_F(MyArea, AnInquiryWhoseAnswerIsLostIsSentAgainAndHeldOnce) {
    signIn();
    navigator().open(SupportRoute{});
    press("support-contact");
    press("support-category-billing");
    // The spaces around the question must be trimmed before sending, while the markup must arrive
    // as typed.
    type("support-question", "  <b>Charged twice?</b> ");
    // The service takes the inquiry but its answer is lost, so the page cannot know whether it was
    // received. Reads of the same path still work.
    sandbox.inject("/v1/support/tickets", Fault::dropAnswer().only("POST"));
    press("support-submit");
    ASSERT_EVENTUALLY(showsText("Receipt is unconfirmed."));
    // The form is locked while the receipt is unknown, since an edited question would no longer be
    // the same inquiry.
    EXPECT_FALSE(item("support-question")->isEnabled() || item("support-category-other")->isEnabled());

    press("support-submit");
    ASSERT_EVENTUALLY(showsText(" · Received"));
    const auto sent = sandbox.requests("POST", "/v1/support/tickets");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(lastBody("/v1/support/tickets")["category"], "billing");
    EXPECT_EQ(lastBody("/v1/support/tickets")["message"], "<b>Charged twice?</b>");
    // Two requests with equal bodies arrived, yet the service holds one ticket.
    EXPECT_EQ(sandbox.with([](sandbox::World& world) { return world.section("tickets").front().size(); }),
              1U);
    // The question is cleared only once its receipt is confirmed.
    EXPECT_EQ(item("support-question")->property("text"), "");

    advance(1min);
    press("support-refresh");
    ASSERT_EVENTUALLY(showsText(" · Answered") && showsText("An automatic reply"));
}

TEST_F(MyArea, AGuestGetsLinksAndTheWayToSignInButSendsNothing) {
    start();
    navigator().open(SupportRoute{});
    press("support-privacy-web");
    // value(0) gives an empty address when nothing was opened, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(machine.browser->opened.value(0), QUrl(settings.baseUrl + "/privacy"));
    // When the browser cannot be opened, the page offers the link for copying instead.
    machine.browser->works = false;
    press("support-deletion-web");
    press("copy-link");
    EXPECT_EQ(machine.clipboard->text, settings.baseUrl + "/account-deletion");

    for (const auto& [row, text] : {std::pair{"support-point-history", "Sign in to check"},
                                    std::pair{"support-documents", "Sign in to view your records."}}) {
        press(row);
        ASSERT_EVENTUALLY(showsText(text));
        navigator().back();
    }
    press("support-account-deletion");
    press("support-sign-in");
    // The first name is the root page and is left out. The login page lies directly on the support
    // page.
    EXPECT_THAT(navigator().names().mid(1), testing::ElementsAre("support", "login"));
    EXPECT_THAT(sandbox.requests("GET", "/v1/support/*"), IsEmpty());
}

TEST_F(MyArea, ShowsPointsAndExportsTheConsentRecords) {
    // The job is started in the sandbox itself before the member signs in. It costs 10 P, which
    // leaves the 9,990 P shown below.
    sandbox.with([member = sandbox.seededMember().uid](sandbox::World& world) {
        world.startJob({member, "makeover", sandbox::randomId()});
    });
    signIn();
    navigator().open(SupportRoute{});
    press("support-point-history");
    ASSERT_EVENTUALLY(showsText("9,990 P") && showsText("makeover · 10 P"));
    navigator().back();

    press("support-documents");
    press("support-export");
    // No path has been prepared for the dialog yet, which counts as the member closing it.
    ASSERT_EVENTUALLY(showsText("Save canceled."));
    // The folder does not exist, so the dialog gives a path but writing to it fails.
    machine.dialogs->savePaths = {machine.path("no-such-folder/records.txt")};
    press("support-export");
    ASSERT_EVENTUALLY(showsText("Could not save the file."));
    // With only a folder given, the file gets the name that the program proposes.
    machine.dialogs->saveFolder = machine.root.path();
    press("support-export");
    ASSERT_EVENTUALLY(showsText("Saved. Open the text file"));
    const std::string text = readFile(machine.path("Starvale-consent-records.txt")).toStdString();
    EXPECT_THAT(text, testing::StartsWith(
                          "STARVALE — Consent records / 동의 기록\n"
                          "This is not a signed contract or receipt. / 계약서 원문·영수증이 아닙니다.\n\n"
                          "{\n  \"registration\": {\n    \"birthDate\": \"2000-01-01\","));
    // The text ends with the closing brace, so nothing may be written after the records.
    EXPECT_THAT(text, testing::EndsWith("\"imageConsents\": []\n}"));
}

TEST_F(MyArea, WithdrawsAConsentOnlyAfterAskingAndOnlyWhenTheServiceAgrees) {
    signIn();
    navigator().open(MakeupPrivacyRoute{});
    press("stop-learning-1");
    // Answering no must send nothing. The count of two requests at the end proves it: one is the
    // refused try, the other the one that succeeded.
    press("confirm-no");
    sandbox.inject("/v1/beauty/consents/*", Fault::status(500));
    press("stop-learning-1");
    press("confirm-yes");
    ASSERT_EVENTUALLY(notice() == "The use could not be stopped. Please check again.");
    // The record may not be marked as withdrawn while the service has not agreed.
    EXPECT_FALSE(showsText("No longer used"));

    press("stop-learning-1");
    press("confirm-yes");
    // Only the withdrawn record loses its button; the other one can still be withdrawn.
    ASSERT_EVENTUALLY(showsText("No longer used") && !shows("stop-learning-1") && shows("stop-learning-0"));
    EXPECT_THAT(sandbox.requests("POST", "/v1/beauty/consents/*"), SizeIs(2));
}

TEST_F(MyArea, TheHistoryOpensAFilmByItsJob) {
    // Both kinds of job appear in the history. The id of the film, the second one started, is kept
    // because its row must open that very job.
    const std::string job = sandbox.with([member = sandbox.seededMember().uid](sandbox::World& world) {
        world.startJob({member, "beauty-project", sandbox::randomId()});
        return world.startJob({member, "makeup-film", sandbox::randomId()}).id;
    });
    signIn();
    navigator().open(MakeupHistoryRoute{});
    press("makeup-record-1");
    // The diary may ask for its sample clips after it opened.
    const auto film =
        std::ranges::find(requested, QString(MakeupFilmRoute::name), [](const auto& r) { return r.first; });
    ASSERT_NE(film, requested.end());
    EXPECT_EQ(std::any_cast<MakeupFilmRoute>(film->second).jobId.toStdString(), job);
}

TEST_F(MyArea, AHistoryThatCannotBeReadSaysSoAndComesBackOnRetry) {
    sandbox.with([member = sandbox.seededMember().uid](sandbox::World& world) {
        // The look is stored as a key; the history has to show its name, "Rose mauve".
        world.startJob({member, "beauty-project", sandbox::randomId(), {{"look", "rose"}}});
    });
    signIn();
    sandbox.inject("/v1/beauty/projects", Fault::status(503));
    navigator().open(MakeupHistoryRoute{});
    ASSERT_EVENTUALLY(showsText("This could not be loaded just now. Please check again in a moment."));
    // A failed read must show neither old nor empty rows beside its message.
    EXPECT_FALSE(shows("makeup-record-0"));

    press("makeup-retry");
    ASSERT_EVENTUALLY(shows("makeup-record-0") && showsText("Rose mauve"));
    EXPECT_FALSE(showsText("This could not be loaded just now. Please check again in a moment."));
}

// The banner reads in Korean whatever the member's language.
TEST_F(MyArea, TheWelcomePassRecoversFromAFailureAndFollowsItsKey) {
    signIn();
    sandbox.inject("/v1/welcome", Fault::status(500));
    QQuickItem* banner = place("WelcomePassBanner { refreshKey: 'idle' }");
    press("welcome-pass-retry");
    ASSERT_EVENTUALLY(showsText("가입 선물 · 무료 영상 1편 (최대 12초)") && !shows("welcome-pass-retry"));
    // One request failed and the retry made the second; the banner did not ask on its own in
    // between.
    EXPECT_THAT(sandbox.requests("GET", "/v1/welcome"), SizeIs(2));

    sandbox.inject("/v1/welcome", Fault::answer(sandbox::Response::json({{"state", "reserved"}})));
    // A changed key is what makes the banner ask again; nothing is pressed here.
    banner->setProperty("refreshKey", "filming");
    ASSERT_EVENTUALLY(showsText("무료 영상 제작 중 · 기존 작업 결과를 확인해 주세요."));
}

TEST_F(MyArea, TheLimitGuideNamesThePriceOfOneMoreShot) {
    start();
    // The handler writes into the shown reason, so the signal can be seen as text on the page.
    QQuickItem* guide = place("GlamDebutLimitGuide { reason: 'Used up'; onUsePoints: reason = 'Paid' }");
    EXPECT_TRUE(showsText("One more shot for 10P"));
    // The price is 10P at first and 100P once the monthly allowance is used. A price set outright,
    // 30 below, wins over both.
    guide->setProperty("monthlyAllowanceUsed", true);
    EXPECT_TRUE(showsText("One more shot for 100P"));
    guide->setProperty("pointsPerShot", 30);
    pressText("One more shot for 30P");
    EXPECT_TRUE(showsText("Paid"));
}

// Notes the calls it gets and fails when asked to clear its session, to show that signing out does
// not depend on the console.
struct RecordingConsole final : OperatorConsole {
    QStringList calls;

    Task<> openOperator(QString url, QString, QString language) override {
        calls << url + " " + language;
        co_return;
    }
    Task<> clearOperatorSession() override {
        calls << "clear";
        throw StateError("The console is gone.");
    }
};

TEST_F(MyArea, TheOperatorEntryIsForOperatorsWhoProveWhoTheyAre) {
    const auto openSettings = [&] { place("OperatorSettingsEntry {}"); };
    const auto verify = [&](const QString& typed) {
        press("operator-management");
        type("operator-password", typed);
        // This account signs in with a password, so it is not offered the proof through Google.
        EXPECT_FALSE(shows("operator-verify-google"));
        press("operator-verify");
    };
    const QString refusal = "Could not open administrator tools. Verify again.";
    signIn();
    openSettings();
    // The button is also missing before the service has answered. Waiting for the request and
    // letting the page settle makes its absence mean a refusal.
    ASSERT_EVENTUALLY(!sandbox.requests("GET", "/v1/operator/access").empty());
    settle();
    EXPECT_FALSE(shows("operator-management"));

    const auto chief = sandbox.addMember("operator@starvale.test");
    signIn(chief);
    openSettings();
    verify(chief.password.c_str());
    ASSERT_EVENTUALLY(notice() == refusal) << "The desktop has no console.";

    const auto console = std::make_shared<RecordingConsole>();
    machine.platform.operatorConsole = console;
    // The program is started again so that it takes up the console set above. The chief stays
    // signed in.
    restart();
    openSettings();
    // This is the password that the tests type as a wrong one, not the chief's.
    verify(password);
    ASSERT_EVENTUALLY(notice() == refusal);
    // Two attempts have been refused by now, but only one of them got as far as asking for a
    // ticket.
    EXPECT_THAT(sandbox.requests("POST", "/v1/admin/session-ticket"), SizeIs(1));
    verify(chief.password.c_str());
    ASSERT_EVENTUALLY(!console->calls.isEmpty());
    signOut();
    EXPECT_THAT(console->calls, testing::ElementsAre(settings.baseUrl + "/operator en", "clear"));
    // The member is signed out although clearing the console threw an error.
    EXPECT_EQ(session().memberId(), "");
}

} // namespace
} // namespace sv::test
