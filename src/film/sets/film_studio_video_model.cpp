/*
 * Plays one clip in an embedded frame and turns to a fallback clip when the first does not open or
 * stops with an error. Each load takes a new generation number, and after each wait it gives up if
 * a newer load or stop() has raised the number. The player is attached to the frame and watched
 * for errors only once it has opened, and detach undoes both before the slot is used again.
 */
#include "film/sets/film_studio_video_model.h"

#include "cloud/clips/glam_video_pack.h"
#include "platform/platform.h"
#include "routes/lookbook_routes.h"

namespace sv {

void FilmStudioVideoModel::start() {
    // Retry goes straight to the fallback clip, not to the first one.
    frame_ = VideoFrameModel::embedIn(*this, {.title = route_.title,
                                              .onGallery = [this] { showGallery(); },
                                              .onRetry = [this] { return load(route_.fallbackClip); }});
    follow(*platform().foreground, &Foreground::paused, [this] {
        if (player_)
            player_->pause();
    });
    launch(load(route_.firstClip));
}

void FilmStudioVideoModel::stop() {
    // Raising the number makes a load that is still waiting end without touching the page.
    ++generation_;
    detach();
    video_.release();
}

void FilmStudioVideoModel::reopen() {
    if (!loading_)
        launch(load(route_.fallbackClip));
}

void FilmStudioVideoModel::detach() {
    // Disconnected before the reference is dropped, since others may still hold the player and its
    // late signals must not reach playerChanged.
    if (player_)
        player_->disconnect(this);
    player_.reset();
    if (frame_)
        frame_->setPlayer(nullptr);
}

Task<> FilmStudioVideoModel::load(QString address) {
    const int generation = ++generation_;
    detach();
    // The old clip is let go before another is opened. The wait is also a point where a newer load
    // can take over, hence the check that follows.
    co_await video_.release();
    const auto overtaken = [this, generation] { return !isCurrent() || generation != generation_; };
    if (overtaken())
        co_return;
    loading_ = true;
    downloadable_ = false;
    error_.clear();
    emit changed();

    QStringList candidates{address};
    // When the address is already the fallback, it is tried once, not twice.
    if (address != route_.fallbackClip)
        candidates << route_.fallbackClip;
    for (const QString& candidate : candidates) {
        const auto player = contentVideo(*this, candidate);
        player->setVolume(0);
        bool opened = false;
        try {
            opened = co_await video_.open(player);
        } catch (const Failure&) {
            // A failure counts as not opened, so the loop can go on to the next candidate.
            opened = false;
        }
        if (overtaken())
            co_return; // The slot has released this player, or will with the newer one.
        if (opened && video_.ready()) {
            player->setVolume(0);
            player_ = player;
            openClip_ = candidate;
            connect(player.get(), &VideoPlayer::changed, this, &FilmStudioVideoModel::playerChanged);
            frame_->setPlayer(player);
            loading_ = false;
            emit changed();
            co_return;
        }
        // A clip of the clip pack that is not on this computer yet: the frame offers to download it, and
        // then opens the fallback again.
        if (candidate == candidates.last() && service<GlamVideoPack>().needsDownload(candidate)) {
            // The unopened player stays in the frame for the download offer, so the slot is not
            // released here. The loop still ends in the error text below.
            frame_->setPlayer(player);
            downloadable_ = true;
        } else {
            co_await video_.release();
        }
        if (overtaken())
            co_return;
    }
    loading_ = false;
    // Fixed: the sample page's error texts read as written
    error_ = "샘플 영상을 열지 못했습니다. 다시 재생해 주세요.";
    emit changed();
}

void FilmStudioVideoModel::playerChanged() {
    // Errors during a load are left to load() itself, which handles them by trying the next
    // candidate.
    if (isClosed() || loading_ || !player_ || !player_->hasError())
        return;
    // A failing fallback ends in a message, because loading it again from here could repeat
    // without end. A failure of the first clip moves on to the fallback.
    if (openClip_ == route_.fallbackClip) {
        // Fixed: the sample page's error texts read as written
        error_ = "샘플 재생이 멈췄습니다. 다시 재생해 주세요.";
        emit changed();
    } else {
        launch(load(route_.fallbackClip));
    }
}

void FilmStudioVideoModel::showGallery() {
    if (isCurrent())
        open(MediaArchiveRoute{}, {.replace = true});
}

} // namespace sv
