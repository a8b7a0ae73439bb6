#pragma once

// The paths that the makeup studio and the quick studio share: each answers the one whose protocol the
// request follows.
#include "sandbox/area.h"

namespace sv::sandbox {

/// What both studios read from "/v1/beauty/capabilities". The makeup studio's "beautyStudio.capabilities"
/// or the quick studio's section "beautyCapabilities" replaces the whole answer.
Json beautyCapabilities(World& world);

/// The makeup studio's survey brief and project request (beauty_studio.cpp).
Response makeupBrief(World& world, const Request& request);
Response makeupProject(World& world, const Request& request);

/// The quick studio's brief, whose "mode" is "quick", and project creation (quick_projects.cpp).
Response quickBrief(World& world, const Request& request);
Response quickProject(World& world, const Request& request);

} // namespace sv::sandbox
