#pragma once

#include "base/settings.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "support/basics/test_machine.h"
#include "support/basics/wait.h"
#include "ui/navigation/screen_model.h"

namespace sv::test {

/// For testing models without a window: the core services, an account with its store, and an empty first
/// page. A test adds the services and routes that its models need, and then calls `openAccount`.
class ScreenTest : public testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    /// Signs `memberId` in (empty: the guest) and replaces the session, in Korean.
    void openAccount(const QString& memberId = {});

    /// Opens `route` and gives its model.
    template <typename Model, Route R>
    std::shared_ptr<Model> open(R route) {
        navigator().open(std::move(route));
        return std::dynamic_pointer_cast<Model>(navigator().top()->shared_from_this());
    }

    RouteTable& routes() const { return services->get<RouteTable>(); }
    Navigator& navigator() const { return session->navigator(); }
    CorvelStore& store() const { return session->services().get<CorvelStore>(); }
    QString notice() const { return navigator().notices()->text(); }

    TestMachine machine;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    ScreenContext session;
};

} // namespace sv::test
