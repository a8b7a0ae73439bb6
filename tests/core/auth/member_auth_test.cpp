/*
 * Follows a member's token through renewal, an offline start, a failing keychain and a sign-out,
 * and checks how failures are described for the log. Time passes only when a test moves the
 * machine's clock, and the token endpoint is made to fail or to hold its answer through the
 * sandbox. A restart stands for a new process, which knows only what the keychain kept.
 */
#include "auth_fixture.h"
#include "core/auth/auth_diagnostics.h"

namespace sv::test {
namespace {

using MemberAuthTest = AuthTest;

TEST_F(MemberAuthTest, RenewsTheTokenOnceAndAheadOfItsExpiry) {
    signIn();
    const QString first = await(auth().idToken());
    // At 54 minutes the token is returned as it is; at 56, after the next step, a renewal is
    // tried. That is still ahead of the hour a Firebase token lasts, so the old one can be used if
    // the renewal fails.
    machine.clock->advance(54min);
    EXPECT_EQ(await(auth().idToken()), first);

    machine.clock->advance(2min);
    sandbox.inject("/v1/token", Fault::reset());
    EXPECT_EQ(await(auth().idToken()), first) << "It is still good, so a failed renewal does no harm.";

    // Both calls start before either is awaited, so the forced one joins the renewal already under
    // way. The sandbox thus counts two requests in all: the one that was reset and this shared
    // one.
    auto one = auth().idToken();
    auto other = auth().idToken(MemberAuth::Refresh::Forced);
    const QString second = await(std::move(one));
    EXPECT_NE(second, first);
    EXPECT_EQ(await(std::move(other)), second);
    EXPECT_EQ(sandbox.requests("POST", "/v1/token").size(), 2U);
}

TEST_F(MemberAuthTest, KeepsTheMemberThroughAnOfflineStart) {
    signIn();
    const auto member = auth().member();
    // Stopped before the restart, so that the new process never reaches the server while it
    // starts.
    sandbox.stop();
    restart();
    try {
        await(services->get<CloudApi>().call("GET", "/v1/member/access"));
        FAIL();
    } catch (const CloudFailure& failure) {
        EXPECT_EQ(failure.code, "network");
    }
    EXPECT_EQ(auth().member(), member);

    // No restart here: the same services have to recover once the server answers again.
    sandbox.start();
    EXPECT_EQ(await(services->get<CloudApi>().call("GET", "/v1/member/access"))["state"], "active");
}

TEST_F(MemberAuthTest, WithoutAKeychainTheSignInEndsWithTheProcess) {
    machine.keychain->works = false;
    signIn();
    // Within the process the renewal still works, since it needs no secret from the keychain.
    EXPECT_FALSE(await(auth().idToken(MemberAuth::Refresh::Forced)).isEmpty());
    restart();
    EXPECT_FALSE(auth().member());
    EXPECT_EQ(failureOf(services->get<CloudApi>().authorizationToken()), "회원 로그인이 필요합니다.");
}

TEST_F(MemberAuthTest, ALateRenewalDoesNotUndoASignOut) {
    signIn();
    sandbox.inject("/v1/token", Fault::hold());
    auto token = auth().idToken(MemberAuth::Refresh::Forced);
    // Makes sure the renewal has reached the server before the sign-out, so that its answer really
    // comes late.
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    await(auth().signOut());
    sandbox.release();

    // The answer belongs to a member who is gone. It is refused, and nothing of it may be put back
    // into the keychain.
    EXPECT_EQ(codeOf(std::move(token)), "user-mismatch");
    EXPECT_FALSE(auth().member());
    EXPECT_TRUE(machine.keychain->secrets.isEmpty());
}

TEST_F(MemberAuthTest, StaysUnreadyWithoutAProject) {
    settings.firebase.apiKey.clear();
    restart();
    EXPECT_FALSE(auth().ready());
    EXPECT_EQ(failureOf(services->get<CloudApi>().authorizationToken()), "회원 로그인 연결이 필요합니다.");
}

TEST(AuthDiagnostics, NamesOnlyWellKnownCodes) {
    // The stage set here is remembered and appears in each description that follows.
    AuthDiagnostics::begin(AuthStage::tokenRefresh);
    EXPECT_EQ(AuthDiagnostics::describe(AuthFailure("user-disabled")),
              "stage=tokenRefresh type=FirebaseAuthException code=user-disabled");
    // A code that is not on the known list could hold personal data, such as this address, so it
    // is written as unknown.
    EXPECT_EQ(AuthDiagnostics::describe(AuthFailure("me@starvale.test")),
              "stage=tokenRefresh type=FirebaseAuthException code=unknown");
    // The same text in a plain Failure is not taken as a code.
    EXPECT_EQ(AuthDiagnostics::describe(Failure("user-disabled")),
              "stage=tokenRefresh type=OtherException code=unknown");
}

} // namespace
} // namespace sv::test
