/*
 * Builds the sign-in, cloud and core services on a test machine against a sandbox server. Each
 * restart makes a new set of services but keeps the machine and the sandbox, so only what the
 * keychain, the disk or the server holds carries over. A test that changes the settings must
 * restart before the change counts.
 */
#pragma once

#include "cloud/api/cloud_api.h"
#include "cloud/cloud_module.h"
#include "core/auth/member_auth.h"
#include "core/core_module.h"
#include "core/language/app_language.h"
#include "core/store/corvel_store.h"
#include "support/basics/outside_world.h"
#include "support/basics/test_machine.h"
#include "support/basics/test_sandbox.h"
#include "support/basics/wait.h"

namespace sv::test {

/// The real sign-in service against the sandbox.
class AuthTest : public testing::Test {
protected:
    void SetUp() override { restart(); }

    /// A new process on the same machine.
    void restart() {
        machine.platform.deviceLanguage = "ko";
        services = std::make_shared<Services>();
        addCoreServices(*services, settings, machine.platform, machine.clock);
        services->get<AppLanguage>().restore(
            std::make_shared<CorvelStore>(machine.path("account"), machine.clock, [] { return true; }));
        addCloudServices(*services);
        await(auth().initialize());
    }

    void signIn() {
        const auto member = sandbox.seededMember();
        await(auth().signInWithPassword(member.email.c_str(), member.password.c_str()));
    }

    /// Plays the browser for the Google sign-in that has just started, up to the redirect.
    QUrl googleRedirect(const QString& email) {
        // Takes the newest address handed to the browser, so a sign-in must have been started
        // first; last() on an empty list is not allowed.
        return chooseGoogleAccount(http(), machine.browser->opened.last(), email);
    }

    // Gives the code of the failure that ended the task, or an empty string if it succeeded.
    template <typename T>
    static QString codeOf(Task<T> task) {
        return failureOf<AuthFailure>(std::move(task));
    }

    MemberAuth& auth() const { return services->get<MemberAuth>(); }
    HttpClient& http() const { return services->get<HttpClient>(); }

    TestMachine machine;
    TestSandbox sandbox;
    // Read from the sandbox, which therefore has to be declared above it.
    Settings settings = sandbox.settings();
    std::shared_ptr<Services> services;
};

} // namespace sv::test
