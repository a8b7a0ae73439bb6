#pragma once

namespace sv {

/// Keeps `Motion` at the desktop's animation setting, which is read now and whenever the application
/// becomes active again. Call it once.
void followSystemMotion();

} // namespace sv
