/*
 * Registers pictures of login, enrollment and the member's own records. A Sample constant enters
 * its function in the map of Sample::all() while static objects are initialised, so defining it is
 * enough for the tool to find it. The map is a static inside that function and therefore exists
 * whichever file's constants come first. Most samples prepare data on the sandbox, then open a
 * route and act on its controls.
 */
#include "core/auth/member_auth.h"
#include "routes/account_routes.h"
#include "shot/sample.h"

namespace sv::shot {
namespace {

using test::RunningApp;

// Creates a fresh account through the application, then sets its verified flag directly in the
// sandbox world. The account must exist by then, as the found member is dereferenced unchecked,
// hence the await.
void signUp(RunningApp& app, bool verified) {
    test::await(app.service<MemberAuth>().createAccount("new@starvale.test", "a password"));
    app.sandbox.with(
        [&](sandbox::World& world) { world.members.findByEmail("new@starvale.test")->verified = verified; });
    app.awaitShell();
}

// Each instantiation is a plain function that fits Sample::Show, so a page that needs only a
// member and default arguments is registered without a lambda.
template <Route R>
void asMember(RunningApp& app) {
    app.signIn();
    app.navigator().open(R{});
}

// The welcome gift as the member's area shows it.
const Sample welcomePass("welcome-pass", asMember<WelcomePassRoute>);

const Sample loginNew("login-new", [](RunningApp& app) {
    app.navigator().open(LoginRoute{});
    app.press("switch-account-mode");
});

const Sample loginError("login-error", [](RunningApp& app) {
    app.navigator().open(LoginRoute{});
    app.type("login-email", "member@starvale.test");
    app.type("login-password", "not the password");
    app.press("email-submit");
});

// The account is left unverified, which is what sets this login page apart from the others.
const Sample loginVerify("login-verify", [](RunningApp& app) {
    signUp(app, false);
    app.navigator().open(LoginRoute{});
});

// The card that a sign-in from the guest's login page ends on.
const Sample loginReady("login-ready", [](RunningApp& app) {
    const auto member = app.sandbox.seededMember();
    app.navigator().open(LoginRoute{});
    app.type("login-email", QString::fromStdString(member.email));
    app.type("login-password", QString::fromStdString(member.password));
    app.press("email-submit");
    std::ignore = test::waitUntil([&] { return app.shows("login-continue"); }, std::chrono::seconds(10));
});

const Sample enrollment("enrollment-details", [](RunningApp& app) {
    signUp(app, true);
    app.navigator().open(MemberEnrollmentRoute{});
});

const Sample guardian("enrollment-guardian", [](RunningApp& app) {
    signUp(app, true);
    // The access state is handed in with the route, so no guardian case has to be set up on the
    // sandbox.
    app.navigator().open(MemberEnrollmentRoute{.access = Json{{"state", "guardian_required"}}});
});

const Sample inquiries("support-inquiries", [](RunningApp& app) {
    asMember<SupportRecordsRoute>(app);
    app.type("support-question", koEn("포인트가 두 번 차감된 것 같아요.", "I think I was charged twice."));
    app.press("support-submit");
    app.settle();
    app.advance(2min);
    app.press("support-refresh");
});

// Puts two jobs straight into the world. Their random request ids keep startJob from taking the
// second for a repeat of the first, and startJob also charges the ledger for both. The samples
// call this before the page opens, so the records are there when it loads.
void addMakeupJobs(RunningApp& app) {
    const std::string member = app.sandbox.seededMember().uid;
    app.sandbox.with([&](sandbox::World& world) {
        world.startJob({member, "beauty-project", sandbox::randomId(), {{"look", "rose"}}});
        world.startJob({member, "makeup-film", sandbox::randomId()});
    });
}

const Sample points("point-activity", [](RunningApp& app) {
    addMakeupJobs(app);
    asMember<PointHistoryRoute>(app);
});

const Sample history("makeup-records", [](RunningApp& app) {
    addMakeupJobs(app);
    asMember<MakeupHistoryRoute>(app);
});

const Sample documents("consent-records", asMember<DocumentsRoute>);
const Sample privacy("makeup-consents", asMember<MakeupPrivacyRoute>);

} // namespace
} // namespace sv::shot
