#pragma once

#include "base/services.h"
#include "cloud/api/cloud_api.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/test_sandbox.h"
#include "support/basics/wait.h"

namespace sv::test {

/// Points the `Settings` among the core `services` at the sandbox and adds the cloud services.
/// `CloudApi` then speaks for whoever `SignInState` names.
void connectToSandbox(Services& services, TestSandbox& sandbox);

/// For testing below the screens: the core and cloud services, in Korean, with the seeded member signed in.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    /// Empty for the guest.
    void signIn(const QString& memberId);
    /// A loaded store in a folder of the machine.
    std::shared_ptr<CorvelStore> openStore(const QString& folder) const;

    HttpClient& http() const { return services->get<HttpClient>(); }
    CloudApi& cloud() const { return services->get<CloudApi>(); }
    ManualClock& clock() const { return *machine.clock; }

    TestMachine machine;
    TestSandbox sandbox;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    std::shared_ptr<CorvelStore> store = openStore("account");
};

} // namespace sv::test
