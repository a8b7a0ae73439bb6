/*
 * Runs the inline video panel, which shows a player paused and lends it to the full-screen page.
 * The host supplies the player through setPlayer(); openFullScreen() starts lend(), which holds a
 * FrameLease until the page closes. Losing permission, replacing the player or stopping the frame
 * revokes that lease. When a clip is missing, fetchClip() downloads it and then asks the host to
 * reload through retry().
 */
#include "ui/video/frame/video_frame_model.h"

#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/asset_index.h"
#include "platform/platform.h"
#include "ui/navigation/while_shown.h"
#include "ui/video/download/clip_download_model.h"

#include <QScopeGuard>

namespace sv {

VideoFrameModel* VideoFrameModel::embedIn(ScreenModel& host, VideoFrameOptions options) {
    if (options.onRetry) {
        // The reload is the host's task, so it has to keep the host alive.
        options.onRetry = [&host, reload = options.onRetry] {
            // The reload runs as a task of the host, while the frame waits on the completer for
            // its outcome.
            const Completer<> done;
            host.launch(forwardTo(reload(), done));
            return done.task();
        };
    }
    auto* frame = host.embedModel<VideoFrameModel>("Ui.CorvelVideoFrame", std::move(options));
    connect(&host, &ScreenModel::changed, frame, &VideoFrameModel::guardChanged);
    return frame;
}

VideoFrameModel::VideoFrameModel(ScreenContext context, VideoFrameOptions options)
    : ScreenModel(std::move(context)), options_(std::move(options)) {}

void VideoFrameModel::start() {
    // Pausing on resume as well keeps the player from starting again by itself when the
    // application returns.
    for (const auto signal : {&Foreground::paused, &Foreground::resumed})
        follow(*platform().foreground, signal, [this] { pause(); });
}

void VideoFrameModel::stop() {
    setPlayer(nullptr);
}

void VideoFrameModel::setPlayer(std::shared_ptr<VideoPlayer> player) {
    if (player == player_)
        return;
    // Revoke before the exchange, so that the pause inside it reaches the old player and the
    // borrowing page learns that its loan is over.
    revokeFullScreen();
    const auto previous = std::exchange(player_, std::move(player));
    if (previous)
        previous->disconnect(this);
    if (player_)
        connect(player_.get(), &VideoPlayer::changed, this, &VideoFrameModel::inlineChanged);
    inlineChanged();
}

VideoPlayer* VideoFrameModel::picture() const {
    return overlay() == Overlay::Play && !isLent() ? player_.get() : nullptr;
}

double VideoFrameModel::aspectRatio() const {
    return player_ && player_->isInitialized() ? player_->aspectRatio() : 16.0 / 9;
}

VideoFrameModel::Overlay VideoFrameModel::overlay() const {
    // The error is tested first, so a player that was initialised and then failed does not show
    // Play. An error whose source is a clip still to be downloaded offers the download instead.
    if (player_ && player_->hasError())
        return service<GlamVideoPack>().needsDownload(player_->dataSource()) ? Overlay::Download
                                                                             : Overlay::Error;
    return player_ && player_->isInitialized() ? Overlay::Play : Overlay::Waiting;
}

QString VideoFrameModel::downloadSize() const {
    if (overlay() != Overlay::Download)
        return {};
    return megabytes(service<GlamVideoPack>().glamVideoWant(bundledVideoAsset(player_->dataSource())).bytes);
}

bool VideoFrameModel::isAllowed() const {
    try {
        return isCurrent() && (!options_.allowed || options_.allowed());
    } catch (const std::exception&) {
        // A host callback that throws counts as a refusal.
        return false;
    }
}

void VideoFrameModel::guardChanged() {
    if (!isAllowed())
        revokeFullScreen();
}

void VideoFrameModel::inlineChanged() {
    // A player in the frame is held on its picture: whatever change it reports, it is paused
    // unless it is on loan.
    if (!isLent())
        pause();
    emit changed();
}

void VideoFrameModel::pause() {
    if (player_)
        player_->pause();
}

void VideoFrameModel::revokeFullScreen() {
    // The lease is ended but kept in lease_, so isLent() stays true until lend() has seen the page
    // close.
    if (lease_)
        lease_->revoke();
    pause();
}

void VideoFrameModel::openFullScreen() {
    if (!isLent() && isAllowed() && overlay() == Overlay::Play)
        launch(lend());
}

Task<> VideoFrameModel::lend() {
    lease_ = std::make_shared<FrameLease>();
    emit changed();
    const auto takeBack = qScopeGuard([this] {
        // Clears lease_ before inlineChanged() runs, so the frame counts as no longer lent and
        // pauses the player. This also happens when opening the page throws; revoking twice is
        // harmless because the lease signals once.
        std::exchange(lease_, nullptr)->revoke();
        inlineChanged();
    });

    BorrowedVideoRoute route{.player = player_,
                             .lease = lease_,
                             .title = options_.title,
                             .poster = options_.poster,
                             .mode = options_.fullScreenMode};
    // This task holds the frame for as long as the page is open.
    route.allowed = [this] { return isAllowed(); };
    if (options_.onGallery)
        route.onGallery = whileShown(*this, options_.onGallery);
    if (options_.onRetry)
        route.onRetry = whileShown(*this, [this] { retry(); });
    co_await open(std::move(route));
}

void VideoFrameModel::retry() {
    // canRetry() is false during a reload, so a second press does not start another.
    if (canRetry() && isAllowed())
        launch(reload());
}

Task<> VideoFrameModel::reload() {
    retrying_ = true;
    emit changed();
    const auto done = qScopeGuard([this] {
        retrying_ = false;
        emit changed();
    });
    co_await options_.onRetry();
}

Task<> VideoFrameModel::fetchClip() {
    // Only a player with an error yields Download, so player_ is not null when its source is read.
    if (overlay() != Overlay::Download || !co_await ensureClips(this, {player_->dataSource()}))
        co_return;
    // The overlay depends on whether the clip is still needed, so it is announced even when the
    // host gave no onRetry and retry() does nothing.
    emit changed();
    retry();
}

} // namespace sv
