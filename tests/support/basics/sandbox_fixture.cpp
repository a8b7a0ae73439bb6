/*
 * Builds the services that a test below the screens needs, on a test machine and against a sandbox
 * of its own. The settings are replaced before the cloud services are added, so that these find
 * the sandbox's.
 */
#include "support/basics/sandbox_fixture.h"

#include "cloud/cloud_module.h"
#include "core/auth/sign_in_state.h"
#include "core/core_module.h"
#include "core/language/app_language.h"

namespace sv::test {

void connectToSandbox(Services& services, TestSandbox& sandbox) {
    services.get<Settings>() = sandbox.settings();
    addCloudServices(services);
    // The member is looked up at each call, so a later `signIn` changes whose token is given.
    services.get<CloudApi>().tokenProvider = [&sandbox, signIn = services.find<SignInState>()] {
        return sandbox.token(signIn->memberId());
    };
}

SandboxTest::SandboxTest() {
    machine.platform.deviceLanguage = "ko";
    addCoreServices(*services, {}, machine.platform, machine.clock);
    services->get<AppLanguage>().restore(store);
    connectToSandbox(*services, sandbox);
    signIn(sandbox.memberId());
}

SandboxTest::~SandboxTest() {
    http().close();
}

// This also initializes `store`, before the constructor's body runs, so it can rely only on
// members declared earlier, such as `machine`.
std::shared_ptr<CorvelStore> SandboxTest::openStore(const QString& folder) const {
    const auto opened =
        std::make_shared<CorvelStore>(machine.path(folder), machine.clock, [] { return true; });
    await(opened->load());
    return opened;
}

void SandboxTest::signIn(const QString& memberId) {
    services->get<SignInState>().publish(memberId.isEmpty() ? std::nullopt
                                                            : std::optional(Member{.id = memberId}));
}

} // namespace sv::test
