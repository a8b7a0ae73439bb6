#pragma once

#include "support/journey/running_app.h"

namespace sv::test {

/// Drives the makeover page that the theater opened until the member approves its result and the theater
/// shows again. False, with the failure reported, when a step does not come.
bool approveTheaterMakeover(RunningApp& app);

} // namespace sv::test
