/*
 * Takes people through signing up, enrolling, signing in by password or Google, and the failures
 * on the way. The fixture fixes the clocks of the program and the sandbox to one moment before the
 * program starts, because the age limits depend on the date in Korea. Links that the service would
 * send are taken from the sandbox and visited directly, after which the page is asked to check
 * again. The base fixture searches logs and files for secrets after each journey.
 */
#include "account_journey.h"

namespace sv::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SigningIn : public AccountJourney {
protected:
    /// It is still March 9 in London, but already March 10 in Korea.
    void SetUp() override {
        // 15:30 UTC is 00:30 on March 10 in Korea, nine hours ahead.
        const QDateTime now({2036, 3, 9}, {15, 30}, Qt::UTC);
        // The sandbox moves by the distance between the old time and the new one, so this has to
        // be worked out before the program's clock is set; afterwards it would be zero.
        sandbox.advance(Duration(machine.clock->now().msecsTo(now)));
        machine.clock->setNow(now);
        start();
    }

    // No month is pressed, so the picker has to stand at March already.
    void chooseBirth(int year, int dayOfMarch) {
        for (const QString& key :
             {QString("birth-date"), QString("date-years"), QString("date-year-%1").arg(year),
              QString("date-day-%1").arg(dayOfMarch), QString("date-confirm")})
            press(key);
        ASSERT_EVENTUALLY(showsText(QString("%1.3.%2").arg(year).arg(dayOfMarch)));
    }

    void submit(const QString& email, const QString& typed) {
        type("login-email", email);
        type("login-password", typed);
        press("email-submit");
    }
};

TEST_F(SigningIn, AGuestSignsUpVerifiesAndEnrolls) {
    press("pc-account");
    press("switch-account-mode");
    EXPECT_FALSE(item("email-submit")->isEnabled());
    // On March 10, 2036 in Korea, someone born on March 11, 2022 is still 13 and is refused, while
    // someone born on March 10 turns 14 that day and may go on. Counted by the date in London,
    // both would be too young.
    chooseBirth(2022, 11);
    EXPECT_TRUE(shows("login-too-young"));
    EXPECT_FALSE(item("email-submit")->isEnabled() || item("login-google")->isEnabled());
    chooseBirth(2022, 10);
    // The spaces around the address must not reach the account; the last page shows it without
    // them.
    submit(" mina@starvale.test ", password);

    // The guest's page is gone by now; the new account's own page goes on.
    ASSERT_EVENTUALLY(showsText("Please verify your email") &&
                      linksSent(sandbox, "verification").size() == 1);
    // The account exists and is signed in before its address is verified; verification only holds
    // back the next step.
    EXPECT_NE(session().memberId(), "");
    // Pressed before the link is visited, this must stay on the page and show a notice.
    press("login-continue");
    ASSERT_EVENTUALLY(shows("login-notice"));

    visit(http(), linksSent(sandbox, "verification").last());
    press("login-continue");
    ASSERT_EVENTUALLY(shows("enrollment-register"));
    chooseBirth(2022, 10);
    press("enrollment-accept");
    press("enrollment-register");
    press("enrollment-done");

    ASSERT_EVENTUALLY(!navigator().canPop() && showsText("mina@starvale.test"));
    EXPECT_EQ(lastBody("/v1/member/register")["birthDate"], "2022-03-10");
}

TEST_F(SigningIn, AThirteenYearOldEnrollsAfterTheGuardianAgrees) {
    const auto child = sandbox.addMember("child@starvale.test");
    // Without its registration the account can sign in but still has to enroll.
    sandbox.with([&](sandbox::World& world) { world.members.get(child.uid).profile.erase("registration"); });
    signIn(child);
    navigator().open(LoginRoute{});
    press("login-enrollment");
    // Born on March 10, 2023, the child turns 13 on this very day, which calls for a guardian's
    // consent.
    chooseBirth(2023, 10);
    press("enrollment-accept");
    press("enrollment-register");

    // The number is still empty, so the page asks for it.
    press("guardian-invite");
    ASSERT_EVENTUALLY(showsText("Enter your guardian's mobile number."));
    type("guardian-phone", " 010-1234-5678 ");
    press("guardian-invite");
    ASSERT_EVENTUALLY(showsText("Request received"));
    EXPECT_EQ(lastBody("/v1/member/guardian-sms"),
              Json({{"phone", "010-1234-5678"}, {"preRegistration", true}}));
    // Register was pressed above, but nothing may be sent until the guardian has agreed.
    EXPECT_THAT(sandbox.requests("POST", "/v1/member/register"), IsEmpty());

    visit(http(), linksSent(sandbox, "guardian consent").last());
    // The consent is given outside the program, so the page learns of it only by asking again.
    press("guardian-recheck");
    press("enrollment-register");
    ASSERT_EVENTUALLY(shows("enrollment-done"));
}

TEST_F(SigningIn, EachFailureOffersAWayOnAndKeepsWhatWasTyped) {
    const auto member = sandbox.seededMember();
    navigator().open(LoginRoute{});
    // Five characters are one short of the minimum.
    submit(member.email.c_str(), "12345");
    ASSERT_EVENTUALLY(showsText("Enter your email and a password of at least 6 characters."));

    // The address is right and the password is not, which brings up the way to reset it.
    submit(member.email.c_str(), password);
    pressText("Reset password");
    ASSERT_EVENTUALLY(shows("login-notice"));
    EXPECT_THAT(linksSent(sandbox, "password reset"), SizeIs(1));
    EXPECT_FALSE(service<LoginContinuations>().accountEntry) << "A failed sign-in hands nothing over.";

    // Nothing is typed after switching, so the submit below works only if the address and password
    // were kept. The account exists already, and the page offers to sign in instead.
    press("switch-account-mode");
    chooseBirth(2018, 1);
    press("email-submit");
    pressText("Sign in with this email");

    // The password is right this time, but the connection breaks on the first try. The Return key
    // sends the kept values again.
    sandbox.inject("/v1/accounts:signInWithPassword", sandbox::Fault::reset());
    submit(member.email.c_str(), member.password.c_str());
    ASSERT_EVENTUALLY(showsText("Check your internet connection"));
    press("login-password");
    pressKey(Qt::Key_Return);
    press("login-sign-out");
    ASSERT_EVENTUALLY(session().memberId().isEmpty() && machine.keychain->secrets.isEmpty());
}

TEST_F(SigningIn, GoogleSignsInThroughTheLoopbackAndRefusesAForgedState) {
    navigator().open(LoginRoute{});
    press("login-google");
    QUrl forged = chooseGoogleAccount(http(), machine.browser->opened.last(), "idol@starvale.test");
    // Only the state is changed; the rest of the redirect stays as the sandbox made it.
    forged.setQuery(forged.query().replace("state=", "state=x"));
    visit(http(), forged);
    ASSERT_EVENTUALLY(showsText("Google sign-in was canceled or not completed."));
    // The forged answer must end the attempt before its code is exchanged for a token.
    EXPECT_THAT(sandbox.requests("POST", "/token"), IsEmpty());
    // The listener closes after one answer, so the same address can no longer be reached.
    EXPECT_THROW(visit(http(), forged), NetworkError);

    press("login-google");
    const QUrl redirect = chooseGoogleAccount(http(), machine.browser->opened.last(), "idol@starvale.test");
    visit(http(), redirect);
    ASSERT_EVENTUALLY(showsText("Email verified") && showsText("idol@starvale.test"));
    EXPECT_THROW(visit(http(), redirect), NetworkError);
}

TEST_F(SigningIn, LeavingTheLoginPageEndsTheGoogleSignIn) {
    navigator().open(LoginRoute{});
    press("login-google");
    const QUrl redirect = chooseGoogleAccount(http(), machine.browser->opened.last(), "idol@starvale.test");
    press("overlay-home");
    ASSERT_EVENTUALLY(!navigator().canPop());
    // Closing the page also closes the listener, so an answer that comes late finds nobody and
    // signs no one in.
    EXPECT_THROW(visit(http(), redirect), NetworkError);
    EXPECT_TRUE(session().memberId().isEmpty());
}

TEST_F(SigningIn, WithoutASignInServiceThePageSaysSo) {
    // The settings are changed first and the program restarted, so that it starts without a key
    // for the sign-in service.
    settings.firebase.apiKey.clear();
    restart();
    navigator().open(LoginRoute{});
    pressText("Check the connection again");
    ASSERT_EVENTUALLY(showsText("The sign-in service is not connected yet."));
    EXPECT_FALSE(item("email-submit")->isEnabled());
    press("login-close");
    ASSERT_EVENTUALLY(!navigator().canPop());
}

} // namespace
} // namespace sv::test
