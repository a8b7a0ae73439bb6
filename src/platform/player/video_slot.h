#pragma once

#include "platform/player/video_player.h"

namespace sv {

/// Holds a screen's one player. Only the latest `open` keeps its player, and nothing stays open after
/// `release`. A member of a model, which releases it in `stop`.
class VideoSlot {
public:
    VideoSlot() = default;
    VideoSlot(const VideoSlot&) = delete;
    VideoSlot& operator=(const VideoSlot&) = delete;
    ~VideoSlot() { release(); }

    /// Releases the player before and initialises this one. False when a newer `open` or `release` overtook
    /// it. Throws the `Failure` of a player that is still the latest, which then stays in the slot with its
    /// error.
    Task<bool> open(std::shared_ptr<VideoPlayer> player, Duration limit = 20s);
    /// Ends when the decoder has let go of the file; need not be awaited.
    Task<> release();

    /// The latest player, whether opening, open or failed; or null.
    const std::shared_ptr<VideoPlayer>& player() const { return player_; }
    /// The player once it has opened without an error; else null.
    VideoPlayer* ready() const { return player_ && player_->isUsable() ? player_.get() : nullptr; }

private:
    std::shared_ptr<VideoPlayer> player_;
};

} // namespace sv
