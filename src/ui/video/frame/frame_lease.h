#pragma once

#include "platform/player/video_player.h"
#include "platform/system_interface.h"

namespace sv {

/// A frame's loan of its player to the full-screen page, which may use it only while the lease is active.
class FrameLease : public QObject {
    Q_OBJECT

public:
    bool isActive() const { return active_; }
    void revoke() {
        if (std::exchange(active_, false))
            emit revoked();
    }

signals:
    void revoked();

private:
    bool active_ = true;
};

/// The full-screen page on a frame's player, which it neither initialises nor disposes of.
struct BorrowedVideoRoute {
    static constexpr auto name = "video-borrowed";

    std::shared_ptr<VideoPlayer> player;
    std::shared_ptr<FrameLease> lease;
    QString title;
    QString poster;
    std::function<bool()> allowed;
    std::function<void()> onGallery;
    std::function<void()> onRetry;
    /// While the page is open; edge to edge once it has closed.
    SystemInterfaceMode mode = SystemInterfaceMode::ImmersiveSticky;
};

} // namespace sv
