#pragma once

#include "platform/player/video_player.h"

#include <vector>

namespace sv {

/// Sends players that run in step back to their beginnings, so that they can start again at one moment.
///
/// A player stopped at its end, one that runs and one that is paused each take their own time to show their
/// first picture again, and one that runs on from its beginning meanwhile is that much ahead. So each is
/// paused and sent to its start, and this ends once every one shows its first picture (or has failed, been
/// disposed of, or brought none in time). The caller then starts those that are to play, all in one go. Null
/// players are passed over.
Task<> rewindTogether(std::vector<std::shared_ptr<VideoPlayer>> players);

} // namespace sv
