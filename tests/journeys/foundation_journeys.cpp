/*
 * Checks what the pages rest on: a language and a store for each account, recovery from damaged
 * snapshots, a change of account during a write, work resumed after sign-in, dialogs and theme
 * fades. Snapshots are written to the account's folder before the app reads them, and members are
 * published directly to `SignInState`, with no sign-in page involved. After a change of account,
 * the tests wait for the new shell before they look at its state.
 */
#include "base/files.h"
#include "core/auth/sign_in_state.h"
#include "core/continuations/login_continuations.h"
#include "routes/common_routes.h"
#include "support/basics/warnings.h"
#include "support/journey/journey.h"
#include "ui/theme/theme.h"

namespace sv::test {
namespace {

class Foundation : public Journey {
protected:
    QString folderOf(const QString& memberId) const {
        return accountFolder(machine.platform.folders.documents, memberId);
    }
    // The folder is created first because the app may not have run yet. A snapshot counts only if
    // it is in place before the launch or before a retry.
    void writeGuestSnapshot(const QString& name, QByteArrayView text) const {
        createFolder(folderOf({}));
        writeFileAtomically(folderOf({}) + "/" + name, text);
    }
    void becomeMember(const QString& id) const { service<SignInState>().publish(Member{.id = id}); }
};

constexpr char namedMina[] = R"({"version":1,"sessions":[],"takes":[],"nickname":"Mina"})";

TEST_F(Foundation, AChosenLanguageAppliesAtOnceAndStaysWithItsAccount) {
    start();
    navigator().open(LanguagePacksRoute{});
    press("language-pack-ko");
    ASSERT_EVENTUALLY(showsText("기본 언어는 영어와 한국어입니다.") && showsText("언어를 적용했습니다."));
    press("language-pack-es");
    ASSERT_EVENTUALLY(showsText("English and Korean are the default languages."));
    EXPECT_TRUE(readFile(folderOf({}) + "/" + filesIn(folderOf({}), "state-*").last())
                    .contains(R"("language":"es")"));

    restart();
    EXPECT_EQ(tr("저장"), "Guardar");
    // Mina's account has no choice of its own, so it starts in English although the guest chose
    // Spanish.
    becomeMember("mina");
    awaitShell();
    EXPECT_EQ(languageCode(), "en");
}

TEST_F(Foundation, ACorruptSnapshotGivesTheOlderStateAndOneNotice) {
    writeGuestSnapshot("state-1-0.json", namedMina);
    writeGuestSnapshot("state-2-1.json", "{");
    start();
    EXPECT_EQ(store().nickname(), "Mina");
    ASSERT_EVENTUALLY(showsText("earlier ones were restored"));
    advance(5s);
    EXPECT_EQ(notice(), "");
}

TEST_F(Foundation, WithEverySnapshotCorruptNothingIsTouchedAndRetryWorksOnceOneIsRepaired) {
    // Two kinds of damage: valid JSON that is not an object, and text that breaks off.
    writeGuestSnapshot("state-1-0.json", "[]");
    writeGuestSnapshot("state-2-1.json", "{");
    launch();
    ASSERT_EVENTUALLY(showsText("Your records have not been deleted.\nYour saved records cannot be read."));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(filesIn(folderOf({})), (QStringList{"state-1-0.json", "state-2-1.json"}));
    EXPECT_EQ(readFile(folderOf({}) + "/state-2-1.json"), "{");

    writeGuestSnapshot("state-2-1.json", namedMina);
    press("corvel-startup-retry");
    awaitShell();
    EXPECT_EQ(store().nickname(), "Mina");
}

TEST_F(Foundation, ChangingAccountInMidWriteLandsNothingAnywhere) {
    start();
    auto page = navigator().open(LanguagePacksRoute{});
    // A weak pointer watches the guest's session without keeping it alive; its expiry shows that
    // nothing still holds the old account.
    const std::weak_ptr guest = session().shared_from_this();
    // 4 << 20 is 4,194,304 characters, large enough for the write to be still going on when the
    // account changes.
    auto write = store().set("large", std::string(4 << 20, 'x'));
    press("language-pack-fr");
    becomeMember("mina");

    awaitShell();
    ASSERT_EVENTUALLY(page.isReady() && write.isReady() && guest.expired());
    EXPECT_FALSE(shows("language-packs-page"));
    EXPECT_EQ(languageCode(), "en");
    EXPECT_EQ(notice(), "");
    EXPECT_THAT(filesIn(folderOf("mina"), "state-*"), testing::IsEmpty());
}

TEST_F(Foundation, OnlyAMemberTakesWhatASignInInterrupted) {
    start();
    auto& parked = service<LoginContinuations>();
    parked.creationDraft = std::make_shared<const Json>(Json{{"entryCoach", "d01"}});
    parked.arm({.selectedAsset = "assets/images/a.png", .field = "vocal"});
    becomeMember("mina");
    ASSERT_EVENTUALLY(!requested.isEmpty() && requested.last().first == "taste-survey-hub");
    EXPECT_EQ(requested.first().first, "creation-flow");
    // The draft's key joins its coach and the new member, `d01` and `mina`, and the member is
    // entered as its owner.
    EXPECT_EQ(store().value("creationFlowDrafts")["d01:mina"]["ownerUid"], "mina");
    // Both must be empty afterwards, or the next sign-in would resume the same work again.
    EXPECT_FALSE(parked.accountEntry || parked.creationDraft);
}

TEST_F(Foundation, TheLanguagePacksDrawEachNameInAFaceThatHasItsScript) {
    start();
    navigator().open(LanguagePacksRoute{});
    item("language-pack-hi");
    settle(300);
    EXPECT_EQ(loggedLines().filter("OpenType support missing"), QStringList());
}

TEST_F(Foundation, ADialogAnswersItsCallerAndKeepsTheKeyboard) {
    start();
    navigator().open(LanguagePacksRoute{});
    const ConfirmRoute question{.title = "Sure?", .cancelLabel = "No", .confirmLabel = "Yes"};

    auto escaped = navigator().open(question);
    item("confirm-dialog");
    pressKey(Qt::Key_Escape);
    // Escape gives no answer at all, which callers can tell from the `false` of the "No" button
    // below.
    EXPECT_EQ(await(std::move(escaped)), std::nullopt);

    auto byKeyboard = navigator().open(question);
    item("confirm-dialog");
    // Four steps over two buttons end where they began, so the `true` after Return also shows that
    // the focus starts on "Yes".
    for (int tabs = 0; tabs < 4; ++tabs) // Twice around its two buttons, never onto the page.
        pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(await(std::move(byKeyboard)), true);

    auto byMouse = navigator().open(question);
    press("confirm-no");
    EXPECT_EQ(await(std::move(byMouse)), false);
    EXPECT_TRUE(shows("language-packs-page"));
}

TEST_F(Foundation, APageOfAnotherThemeFadesInFromTheColourOfThePageBefore) {
    start();
    navigator().open(LanguagePacksRoute{});
    item("language-packs-page");
    settle(300);
    const QColor plain = Theme::of(find("language-packs-page"))->colors().background;
    EXPECT_FALSE(shows("theme-fade")) << "the same theme";

    navigator().open(SettingsRoute{}, {.theme = "r62Beauty"});
    // Asserted at once, without waiting: the fade has to cover the new page from the start.
    ASSERT_TRUE(shows("theme-fade"));
    EXPECT_EQ(find("theme-fade")->property("color").value<QColor>(), plain);
    ASSERT_EVENTUALLY(!shows("theme-fade"));
    const QColor beauty = Theme::of(item("guide-toggle-app-settings"))->colors().background;
    // If both themes had the same background, the last check could not tell which page the fade
    // took its colour from.
    ASSERT_NE(beauty, plain);

    navigator().back();
    ASSERT_TRUE(shows("theme-fade"));
    EXPECT_EQ(find("theme-fade")->property("color").value<QColor>(), beauty);
}

} // namespace
} // namespace sv::test
