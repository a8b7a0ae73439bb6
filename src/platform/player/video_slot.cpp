#include "platform/player/video_slot.h"

namespace sv {

Task<bool> VideoSlot::open(std::shared_ptr<VideoPlayer> player, Duration limit) {
    release();
    player_ = player;
    try {
        co_await player->initialize(limit);
    } catch (const Cancelled&) {
        co_return false;
    } catch (const Failure&) {
        if (player_ == player)
            throw;
    }
    co_return player_ == player;
}

Task<> VideoSlot::release() {
    if (const auto player = std::exchange(player_, nullptr)) {
        // Views may point at it until their bindings have caught up.
        post([player] {});
        co_await player->dispose();
    }
}

} // namespace sv
