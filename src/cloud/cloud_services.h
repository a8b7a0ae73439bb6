#pragma once

#include "base/services.h"

namespace sv {

/// Adds the process-wide `HttpClient` and `CloudApi`, after the core services.
void addCloudServices(Services& services);

} // namespace sv
