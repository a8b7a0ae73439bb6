// The sign-in service against the sandbox or, when STARVALE_AUTH_EMULATOR gives its address, against
// Firebase's own emulator (scripts/checks/auth-emulator). Both must behave alike.
#include "auth_fixture.h"
#include "support/basics/tls_relay.h"

namespace sv::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Refresh = MemberAuth::Refresh;

// Keeps what differs between the two servers inside SetUp, mailed, disable and throughGoogle, so
// that the test bodies are the same for both. SetUp replaces the base's version because the
// addresses must be changed before restart builds the services from them.
class IdentityContract : public AuthTest {
protected:
    void SetUp() override {
        if (!emulator.isEmpty()) {
            // The emulator speaks plain http, over which the client sends no password or token.
            relay = std::make_unique<TlsRelay>(sandbox.caFile().parent_path(), emulator);
            // The emulator serves both of Firebase's services from one origin and tells them apart
            // by the host name at the start of the path.
            settings.firebase.identityUrl = relay->origin() + "/identitytoolkit.googleapis.com";
            settings.firebase.tokenUrl = relay->origin() + "/securetoken.googleapis.com";
        }
        restart();
    }

    /// The newest link of that kind that was mailed to `email`.
    QUrl mailed(const std::string& sandboxKind, const QString& emulatorKind) {
        // Without a mail of that kind, value(0) gives an empty QUrl, just as the emulator's branch
        // does at its end. Callers can therefore test isValid.
        if (emulator.isEmpty())
            return linksSent(sandbox, sandboxKind).value(0);
        const Json mails =
            *parseJson(visit(http(), emulator + "/emulator/v1/projects/demo-starvale/oobCodes").body);
        // The emulator lists the mails of the whole project, so both the address and the kind have
        // to match.
        for (const Json& mail : listAt(mails, "oobCodes")) {
            if (textAt(mail, "email") == email && textAt(mail, "requestType") == emulatorKind)
                return textAt(mail, "oobLink");
        }
        return {};
    }

    // Disables the account behind the client's back, as an administrator would. The client hears
    // of it only when it next asks the server.
    void disable(const QString& memberId) {
        if (emulator.isEmpty()) {
            sandbox.with([&](sandbox::World& world) {
                world.members.get(memberId.toStdString()).profile["disabled"] = true;
            });
            return;
        }
        // The emulator takes the bearer "owner" as an administrator, which an account update by id
        // needs.
        await(
            http().send({.method = "POST",
                         .url = settings.firebase.identityUrl + "/v1/projects/demo-starvale/accounts:update",
                         .headers = {{"authorization", "Bearer owner"}, {"content-type", "application/json"}},
                         .body = encodeJson({{"localId", memberId}, {"disableUser", true}})}));
    }

    /// Runs the browser's part of `signIn` for the Google account `address`.
    QString throughGoogle(Task<> signIn, const QString& address) {
        // Must be called with a sign-in that has already opened the browser. The answer is put in
        // place before the visit, since the visit triggers the token exchange, and the task is
        // awaited last. The result is empty on success, otherwise the failure's code.
        if (!emulator.isEmpty()) {
            // The emulator takes an identity's claims in place of a token that Google has signed.
            const Json claims{{"sub", address}, {"email", address}, {"email_verified", true}};
            sandbox.inject("/token", Fault::answer(sandbox::Response::json({{"id_token", claims.dump()}})));
        }
        visit(http(), googleRedirect(address));
        return codeOf(std::move(signIn));
    }

    const QString emulator = qEnvironmentVariable("STARVALE_AUTH_EMULATOR");
    std::unique_ptr<TlsRelay> relay;
    // An emulator can still hold the accounts of earlier runs, so the address is built from a
    // request id instead of being fixed.
    const QString email = CloudApi::requestId() + "@starvale.test";
    // Spaces at both ends, a Korean letter and signs that mean something in a form or an address:
    // signing in again works only if none of them is trimmed or recoded on the way.
    const QString password = " 별 & +/= ";
};

TEST_F(IdentityContract, SignsUpVerifiesAndComesBack) {
    await(auth().createAccount(email, password));
    const Member created = *auth().member();
    await(auth().reload());
    EXPECT_EQ(auth().member(), created);
    EXPECT_FALSE(created.emailVerified);

    await(auth().sendVerificationMail());
    // Opening the link changes the account on the server only. The member held here stays
    // unverified until the reload.
    visit(http(), mailed("verification", "VERIFY_EMAIL"));
    await(auth().reload());
    EXPECT_TRUE(auth().member()->emailVerified);

    restart();
    // After the restart a forced renewal can succeed only with what the keychain kept of the
    // sign-in.
    EXPECT_FALSE(await(auth().idToken(Refresh::Forced)).isEmpty());
    await(auth().signOut());
    await(auth().signInWithPassword(email, password));
    EXPECT_EQ(auth().member()->id, created.id);
    EXPECT_THAT(auth().member()->providers, ElementsAre("password"));

    await(auth().sendPasswordResetMail(email));
    EXPECT_TRUE(mailed("password reset", "PASSWORD_RESET").isValid());
}

TEST_F(IdentityContract, NamesEachRefusal) {
    await(auth().createAccount(email, password));
    // Signing out first gives the last check its meaning: none of the refused attempts may leave a
    // member signed in.
    await(auth().signOut());

    EXPECT_EQ(codeOf(auth().createAccount(email, password)), "email-already-in-use");
    // Five characters, one fewer than Firebase accepts.
    EXPECT_EQ(codeOf(auth().createAccount("new-" + email, "12345")), "weak-password");
    EXPECT_EQ(codeOf(auth().createAccount("nobody@", password)), "invalid-email");
    // A project that hides which addresses exist gives the first code for both.
    EXPECT_THAT(codeOf(auth().signInWithPassword(email, "another")),
                AnyOf("invalid-credential", "wrong-password"));
    EXPECT_THAT(codeOf(auth().signInWithPassword("new-" + email, password)),
                AnyOf("invalid-credential", "user-not-found"));
    EXPECT_FALSE(auth().member());
}

TEST_F(IdentityContract, SignsOutAMemberWhoIsDisabledOrWhoseTokenIsVoid) {
    await(auth().createAccount(email, password));
    // The secret may reach the keychain after createAccount has finished, so the test waits for it
    // before changing it.
    ASSERT_EVENTUALLY(!machine.keychain->secrets.isEmpty());
    // A reference into the keychain, so the replacement changes the stored secret itself. The rest
    // of its JSON stays readable, and only the server can tell that the refresh token is void.
    QString& secret = machine.keychain->secrets.first();
    secret.replace(textAt(*parseJson(secret.toUtf8()), "refreshToken"), "void");
    restart();
    // The refusal can arrive after restart has returned. It must clear both the member and the
    // stored secret.
    ASSERT_EVENTUALLY(!auth().member() && machine.keychain->secrets.isEmpty());

    await(auth().signInWithPassword(email, password));
    disable(auth().member()->id);
    // Forced, because a token that is still good would be returned without asking the server, and
    // the disabling would go unnoticed.
    EXPECT_EQ(codeOf(auth().idToken(Refresh::Forced)), "user-disabled");
    EXPECT_FALSE(auth().member());
    EXPECT_EQ(codeOf(auth().signInWithPassword(email, password)), "user-disabled");
}

TEST_F(IdentityContract, SignsInWithGoogleAndReauthenticatesOnlyTheSameMember) {
    await(auth().createAccount("other-" + email, password));
    EXPECT_EQ(codeOf(auth().reauthenticate(*auth().member(), password)), "");
    // Only some failure is required, as the servers may name a wrong password differently.
    EXPECT_NE(codeOf(auth().reauthenticate(*auth().member(), "another")), "");

    ASSERT_EQ(throughGoogle(auth().google(), email), "");
    const Member member = *auth().member();
    EXPECT_EQ(member.email, email);
    EXPECT_TRUE(member.emailVerified);
    EXPECT_THAT(member.providers, ElementsAre("google.com"));

    EXPECT_EQ(throughGoogle(auth().reauthenticateGoogle(member), email), "");
    // The other Google account signs in properly, yet it is not the member who was asked for. The
    // attempt is refused and must leave the current member as it was.
    EXPECT_EQ(throughGoogle(auth().reauthenticateGoogle(member), "other-" + email), "user-mismatch");
    EXPECT_EQ(auth().member(), member);
}

} // namespace
} // namespace sv::test
