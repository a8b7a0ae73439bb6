#pragma once

#include "base/async/task.h"
#include "base/services.h"
#include "base/settings.h"
#include "base/time/clock.h"
#include "platform/platform.h"

/// The one place that knows every module: which services exist, and who owns which destination.
namespace sv {

/// The process-wide services, the route table among them. Also registers every font of the program, so it
/// comes before the first item is made.
std::shared_ptr<Services> makeProcessServices(Settings settings, Platform platform,
                                              std::shared_ptr<Clock> clock);

/// What the start-up gate awaits before any account is shown.
Task<> startProcessServices(std::shared_ptr<Services> services);

} // namespace sv
