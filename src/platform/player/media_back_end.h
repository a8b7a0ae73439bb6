#pragma once

#include "base/async/task.h"

#include <stop_token>

namespace sv {

/// Qt Multimedia makes its back end at its first use, on the thread that uses it: GStreamer then reads its
/// plug-in registry and looks for sound devices, a tenth of a second or more. This makes it once, on a thread
/// of its own, where a video may soon be wanted.
///
/// Starts it and returns at once; calling it again does nothing.
void prepareMediaBackEnd();
/// Ends when the back end is there, after starting it if need be; throws `Cancelled` once `abandon` is
/// requested. A player awaits it before it decodes, and stops waiting when it is disposed of, so that no wait
/// outlives its player.
Task<> mediaBackEnd(std::stop_token abandon);

} // namespace sv
