// What a member sees when the service is down, refuses or cannot be reached.
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "shot/sample.h"
#include "support/journey/debut_road.h"
#include "support/journey/main_road.h"

namespace sv::shot {
namespace {

using sandbox::Fault;
using test::RunningApp;

/// The service answers every request under `path` with `status`.
void down(RunningApp& app, const std::string& path, int status = 503) {
    // `always` keeps the fault in force for repeated requests, so a retry meets the same status.
    app.sandbox.inject(path, Fault::status(status).always());
}

// Builds a sample of a page whose data path fails. Sign-in runs first, while the service still
// answers, and the fault goes in before the route opens, so the page's first request already meets
// it. `R` has to be constructible without arguments. The path is captured by value because the
// sample outlives this call.
template <Route R>
Sample whileDown(const QString& name, std::string path) {
    return {name, [path](RunningApp& app) {
                app.signIn();
                down(app, path);
                app.navigator().open(R{});
                app.settle(1500);
            }};
}

const Sample points = whileDown<PointHistoryRoute>("point-activity-down", "/v1/points/history");
const Sample history = whileDown<MakeupHistoryRoute>("makeup-records-down", "/v1/beauty/projects");
const Sample consents = whileDown<MakeupPrivacyRoute>("makeup-consents-down", "/v1/beauty/consents");
const Sample documents = whileDown<DocumentsRoute>("consent-records-down", "/v1/support/documents");
const Sample inquiries = whileDown<SupportRecordsRoute>("support-inquiries-down", "/v1/support/tickets");
// Fails on the same path as `makeup-records-down`; only the route differs.
const Sample gallery = whileDown<BeautyResultGalleryRoute>("gallery-down", "/v1/beauty/projects");
const Sample studio = whileDown<CloudStudioRoute>("film-studio-down", "/v1/me");

// The connection is reset for the sign-in path alone, and before the form is submitted. The page
// itself is opened and filled without a fault.
const Sample offline("login-offline", [](RunningApp& app) {
    app.navigator().open(LoginRoute{});
    app.sandbox.inject("/v1/accounts:signInWithPassword", Fault::reset());
    app.type("login-email", "member@starvale.test");
    app.type("login-password", "a password");
    app.press("email-submit");
    app.settle(1500);
});

const Sample inquiryLost("support-inquiry-lost", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(SupportRoute{});
    app.press("support-contact");
    app.press("support-category-billing");
    app.type("support-question", koEn("포인트가 두 번 차감된 것 같아요.", "I think I was charged twice."));
    // Limited to POST, so the fault concerns sending the inquiry and leaves a GET of the same path
    // alone.
    app.sandbox.inject("/v1/support/tickets", Fault::dropAnswer().only("POST"));
    app.press("support-submit");
    app.settle(1500);
});

// The fault follows `prepare`, so the photos are readied with a working service and only the start
// path answers 500. Injected earlier, it could also meet requests made while preparing.
const Sample createFailed("photo-select-failed", [](RunningApp& app) {
    app.signIn();
    test::MainRoad road(app);
    road.prepare();
    down(app, test::MainRoad::startPath, 500);
    road.create();
    std::ignore = road.awaitOutcome();
});

// Takes the same steps as the sample above but answers 402 with a message, which gives a refusal
// instead of a server error.
const Sample createRefused("photo-select-refused", [](RunningApp& app) {
    app.signIn();
    test::MainRoad road(app);
    road.prepare();
    app.sandbox.inject(test::MainRoad::startPath, Fault::status(402, "포인트가 부족합니다."));
    road.create();
    std::ignore = road.awaitOutcome();
});

const Sample makeoverFailed("makeover-failed", [](RunningApp& app) {
    app.signIn();
    app.navigator().open(
        IdentityMakeoverRoute{app.machine.platform.folders.asset("assets/images/faculty-v1-pro-v1.webp")});
    app.press("makeover-consent");
    // The fault covers the jobs path only and goes in just before the start button, after consent
    // has been given.
    down(app, "/v1/identity-makeovers/jobs", 500);
    app.press("makeover-start");
    app.settle(1500);
});

/// MY DEBUT with its picks and answers, after the service answered its first shot with `fault`.
Sample debutAfter(const QString& name, Fault fault) {
    // `fault` is copied into the function because the sample outlives this call. The button is
    // pressed directly instead of through `road.shoot()`, since no finished photo is expected
    // here.
    return {name, [fault](RunningApp& app) {
                app.signIn();
                test::DebutRoad road(app);
                road.select();
                road.answer();
                road.open();
                app.sandbox.inject(test::DebutRoad::createPath, fault);
                app.press("taste-generate");
                app.settle(1500);
            }};
}

// These two share every step and differ only in the answer to the first shot: 402 with a message
// about the monthly limit, or a lasting 503.
const Sample debutLimit = debutAfter(
    "taste-entry-limit", Fault::status(402, "이번 달 무료 화보를 모두 사용했어요. 1장에 100P가 필요해요."));
const Sample debutDown = debutAfter("taste-entry-down", Fault::status(503).always());

// The fault is set before the restart, so the app already meets it while starting. The other way
// round, it could load its content first and show an ordinary home page.
const Sample homeOffline("home-offline", [](RunningApp& app) {
    down(app, "/v1/*");
    app.restart();
    app.settle(1500);
});

} // namespace
} // namespace sv::shot
