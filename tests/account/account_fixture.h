#pragma once

#include "account/account_module.h"
#include "account/account_screen.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"

namespace sv::test {

/// The module's models without a window, for the sandbox's seeded member.
class AccountTest : public ScreenTest {
protected:
    AccountTest() {
        connectToSandbox(*services, sandbox);
        registerAccountRoutes(routes());
        openAccount(sandbox.memberId());
    }

    /// Answers the next request to `path` with `body`.
    void answer(const std::string& path, const Json& body) {
        sandbox.inject(path, Fault::answer(sandbox::Response::json(body)));
    }

    static void settle(const AccountScreen& screen) { ASSERT_EVENTUALLY(!screen.isBusy()); }

    TestSandbox sandbox;
};

} // namespace sv::test
