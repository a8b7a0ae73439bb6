#pragma once

#include "sandbox/world/world.h"

namespace sv::sandbox {

/// What the service knows of the application that it serves, from the application's `assets` folder: the
/// first published content and the stage scenes. `./run` starts the sandbox so.
void knowShippedAssets(World& world, const std::filesystem::path& assets);

} // namespace sv::sandbox
