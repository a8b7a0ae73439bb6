/*
 * Sets up core services and a route table once per test, then signs members in on top of them.
 * Each sign-in closes the old session, publishes the member, opens a session and loads its store.
 * Only then does it restore the language and open the first page.
 */
#include "support/screens/screen_test.h"

#include "core/core_module.h"
#include "core/language/app_language.h"
#include "ui/navigation/home_controller.h"
#include "ui/ui_module.h"

namespace sv::test {
namespace {

struct FirstPageRoute {
    static constexpr auto name = "first-page";
};

} // namespace

ScreenTest::ScreenTest() {
    machine.platform.deviceLanguage = "ko-KR";
    addCoreServices(*services, {}, machine.platform, machine.clock);
    services->make<CorvelHomeController>();
    registerUiRoutes(services->make<RouteTable>());
    routes().page<FirstPageRoute, ScreenModel>("Ui.UnavailableView");
}

ScreenTest::~ScreenTest() {
    if (session)
        session->close();
}

void ScreenTest::openAccount(const QString& memberId) {
    if (session)
        session->close();
    // An empty id publishes no member, not a member whose id is empty.
    services->get<SignInState>().publish(memberId.isEmpty() ? std::nullopt
                                                            : std::optional(Member{.id = memberId}));
    session = AccountSession::open(services, memberId);
    const auto store = session->makeStore();
    await(store->load());
    session->services().add(store);
    services->get<AppLanguage>().restore(store);
    navigator().open(FirstPageRoute{});
}

} // namespace sv::test
