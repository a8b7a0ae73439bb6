#pragma once

namespace sv {

/// Runs `read` now and whenever the application becomes active again: the desktop tells no change of the
/// settings that it reads, and the member changes them while the application is in the background.
void followSystemSetting(void (*read)());

} // namespace sv
