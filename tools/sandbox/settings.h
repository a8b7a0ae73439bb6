#pragma once

#include "sandbox/common.h"

namespace sv::sandbox {

/// The settings that point the application at the sandbox. Secrets are random, and are carried over
/// from `earlier` so that they outlast a restart.
Json applicationSettings(int port, const std::filesystem::path& caFile, const Json& earlier);

} // namespace sv::sandbox
