#pragma once

#include "base/services.h"

namespace sv {

/// Adds the process-wide `HttpClient`, `CloudApi` and `MemberAuth`, after the core services.
void addCloudServices(Services& services);

} // namespace sv
