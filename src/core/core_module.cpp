#include "core/core_module.h"

#include "core/auth/sign_in_state.h"
#include "core/continuations/login_continuations.h"
#include "core/language/app_language.h"

namespace sv {

void addCoreServices(Services& services, Settings settings, Platform platform, std::shared_ptr<Clock> clock) {
    services.add(std::move(clock));
    services.make<Settings>(std::move(settings));
    services.make<AppLanguage>(platform.deviceLanguage);
    services.make<Platform>(std::move(platform));
    services.make<SignInState>();
    services.make<LoginContinuations>();
}

} // namespace sv
