#pragma once

#include "base/json.h"

namespace sv {

/// Whether the service's "sharing-eligibility" answer confirms a free creation with public sharing, now.
bool sharingGrantConfirmed(const Json& grant, qint64 nowMs);

/// Whether a project's policy is the free, shared creation that `grant` confirms, under the same version.
bool sharingProjectConfirmed(const Json& policy, const Json& grant, qint64 nowMs);

} // namespace sv
