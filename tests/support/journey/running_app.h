#pragma once

#include "app/application.h"
#include "base/settings.h"
#include "core/store/corvel_store.h"
#include "sandbox/sandbox.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"
#include "support/screens/window_driver.h"
#include "ui/navigation/screen_model.h"

namespace sv::test {

/// The real application with its real views in a real window, on a test machine and against its own sandbox.
class RunningApp : public WindowDriver {
public:
    RunningApp();
    ~RunningApp();

    /// Starts the application and waits for the main shell. The device is English unless the test changed it.
    void start();
    /// Does not wait.
    void launch();
    void quit();
    void restart();
    void awaitShell();

    /// Signs a member in through the real sign-in service, without the login page, and waits for the member's
    /// shell. Starts the application if need be. By default the seeded member, who is verified and enrolled.
    void signIn() { signIn(sandbox.seededMember()); }
    void signIn(const sandbox::Credentials& member);
    void signOut();

    /// Lets time pass for the application and the sandbox alike, and tells `onAdvance`.
    void advance(Duration time);
    /// Lets time pass, `step` by `step`, until `condition` holds; for whatever polls.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Duration step = 1s);

    /// A process-wide service, or one of the shown account.
    template <typename Service>
    Service& service() const {
        return session().services().get<Service>();
    }
    AccountSession& session() const;
    Navigator& navigator() const { return session().navigator(); }
    CorvelStore& store() const { return service<CorvelStore>(); }
    /// The text of the notice that shows now.
    QString notice() const { return navigator().notices()->text(); }

    TestMachine machine;
    sandbox::Sandbox sandbox;
    /// The sandbox's, read at construction; a test may change them before it starts the application.
    Settings settings;
    /// Hears of the time that `advance` lets pass, for a program whose service is another process's sandbox.
    std::function<void(Duration)> onAdvance = [](Duration) {};
    /// Every destination asked for, with or without an owner, oldest first.
    QList<std::pair<QString, std::any>> requested;

private:
    std::unique_ptr<Application> application_;
};

} // namespace sv::test
