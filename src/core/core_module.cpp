/*
 * Registers the core services in an order that matters: `ToolkitTranslations` takes the language
 * made just before it, and `platform` is moved away only after its device language and data folder
 * have been read.
 */
#include "core/core_module.h"

#include "core/auth/sign_in_state.h"
#include "core/continuations/login_continuations.h"
#include "core/language/app_language.h"
#include "core/language/toolkit_translations.h"

namespace sv {

void addCoreServices(Services& services, Settings settings, Platform platform, std::shared_ptr<Clock> clock) {
    services.add(std::move(clock));
    services.make<Settings>(std::move(settings));
    auto& language = services.make<AppLanguage>(platform.deviceLanguage);
    services.make<ToolkitTranslations>(language, platform.folders.data);
    services.make<Platform>(std::move(platform));
    services.make<SignInState>();
    services.make<LoginContinuations>();
}

} // namespace sv
