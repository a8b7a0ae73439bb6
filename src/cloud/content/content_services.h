#pragma once

#include "base/services.h"

namespace sv {

/// Adds `AssetIndex`, `PublishedContent`, `IdolStageSourceLoader` and `PortraitFrames` to the process-wide
/// services, after `CloudApi`.
void addContentServices(Services& services);

} // namespace sv
