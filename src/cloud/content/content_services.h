#pragma once

#include "base/services.h"

namespace sv {

/// Adds `AssetIndex`, `PublishedContent` and what stands on them to the process-wide services, after
/// `CloudApi`.
void addContentServices(Services& services);

} // namespace sv
