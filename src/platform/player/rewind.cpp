#include "platform/player/rewind.h"

namespace sv {

Task<> rewindTogether(std::vector<std::shared_ptr<VideoPlayer>> players) {
    std::erase(players, nullptr);
    for (const auto& player : players) {
        player->pause();
        player->seek(0ms);
    }
    // Side by side: each wait is already running when the first is awaited.
    std::vector<Task<>> shown;
    for (const auto& player : players)
        shown.push_back(player->startShown());
    for (Task<>& start : shown)
        co_await std::move(start);
}

} // namespace sv
