#pragma once

#include "base/services.h"
#include "base/settings.h"
#include "base/time/clock.h"
#include "platform/platform.h"

namespace sv {

/// Adds what every other service stands on: these three, `AppLanguage` with the toolkit's
/// translations, `SignInState` and `LoginContinuations`.
void addCoreServices(Services& services, Settings settings, Platform platform, std::shared_ptr<Clock> clock);

} // namespace sv
