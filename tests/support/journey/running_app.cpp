/*
 * Runs the application against its own sandbox and moves both through time together. `launch`
 * builds the application and starts to record destinations; `awaitShell` then waits until a
 * session offers the account's store. `session`, and with it `service` and `navigator`,
 * dereferences that session, so it needs a launched application that has one.
 */
#include "support/journey/running_app.h"

#include "app/account_session_root.h"
#include "app/composition.h"
#include "core/auth/member_auth.h"

namespace sv::test {

// The order of the members matters: the sandbox takes its folder from the machine, and the
// settings are read from the sandbox's file.
RunningApp::RunningApp()
    : sandbox({.dir = machine.path("sandbox").toStdString(),
               .fileStore = (buildFolder() + "/file-store").toStdString()}),
      settings(Settings::fromFile(QString::fromStdString(sandbox.settingsFile()))) {}

RunningApp::~RunningApp() {
    sandbox.release();
    quit();
}

void RunningApp::launch() {
    application_ = std::make_unique<Application>(
        window(), makeProcessServices(settings, machine.platform, machine.clock));
    const auto record = [this] {
        if (const Navigator* navigator = application_->accounts().navigator()) {
            QObject::connect(
                navigator, &Navigator::requested, &window(),
                [this](const QString& name, const std::any& route) { requested.append({name, route}); });
        }
    };
    // A changed session may bring another navigator, so the recorder connects again on each
    // change. The direct call below covers a session that is already there.
    QObject::connect(&application_->accounts(), &AccountSessionRoot::sessionChanged, application_.get(),
                     record);
    record();
}

void RunningApp::start() {
    launch();
    awaitShell();
}

void RunningApp::awaitShell() {
    const auto isOpen = [this] {
        const ScreenContext& current = application_->accounts().session();
        return current && current->services().find<CorvelStore>();
    };
    if (!waitUntil(isOpen))
        throw std::runtime_error("The main shell did not appear.");
}

void RunningApp::signIn(const sandbox::Credentials& member) {
    if (!application_)
        start();
    await(service<MemberAuth>().signInWithPassword(member.email.c_str(), member.password.c_str()));
    awaitShell();
}

void RunningApp::signOut() {
    await(service<MemberAuth>().signOut());
    awaitShell();
}

void RunningApp::quit() {
    if (!application_)
        return;
    // `reset` clears the pointer before it destroys the application, so a session change during
    // the destruction would make `record` dereference null.
    application_->accounts().disconnect(application_.get());
    application_.reset();
}

void RunningApp::restart() {
    quit();
    start();
}

void RunningApp::advance(Duration time) {
    sandbox.advance(time);
    machine.clock->advance(time);
    onAdvance(time);
}

bool RunningApp::advanceUntil(const std::function<bool()>& condition, Duration step) {
    // The condition is tested before each step, so one that already holds costs no simulated time.
    // The limit is 200 steps, which is 200 s at the default step of 1 s.
    for (int steps = 0; steps < 200; ++steps) {
        if (waitUntil(condition, 200ms))
            return true;
        advance(step);
    }
    return false;
}

AccountSession& RunningApp::session() const {
    return *application_->accounts().session();
}

} // namespace sv::test
