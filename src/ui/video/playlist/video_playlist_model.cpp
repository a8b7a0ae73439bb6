/*
 * Drives the full-screen player, either for a list of clips it opens itself or for one player
 * borrowed from a frame. select() sets the state for an item and launches load(), which releases
 * the old player, checks access, fetches a missing clip and opens the next player. Each selection
 * raises generation_, and a load that finds a newer number after a wait gives up. Own players are
 * disposed of here; a borrowed one is merely disconnected, and its use depends on an active lease.
 */
#include "ui/video/playlist/video_playlist_model.h"

#include "base/text.h"
#include "platform/platform.h"
#include "ui/video/download/clip_download_model.h"
#include "ui/video/video_sources.h"

namespace sv {

QString videoTimeText(Duration time) {
    // Whole seconds, rounded down and held between 0 and 99 h 59 min 59 s, so 61.9 seconds count
    // as 61 and a negative time as 0.
    return minutesAndSeconds(std::clamp<qint64>(time / 1s, 0, 359'999));
}

VideoPlaylistModel::VideoPlaylistModel(ScreenContext context, VideoPlaylistRoute route)
    : ScreenModel(std::move(context)), list_(std::move(route)) {}

VideoPlaylistModel::VideoPlaylistModel(ScreenContext context, BorrowedVideoRoute route)
    : ScreenModel(std::move(context)), borrowed_(std::move(route)) {
    const QString source = borrowed_->player ? borrowed_->player->dataSource() : QString();
    // The borrowed player becomes a list of one, so the same code serves both cases. If it is
    // null, load() ends in the error state.
    list_.items = {{"borrowed", borrowed_->title, source, borrowed_->poster}};
    list_.onGallery = borrowed_->onGallery;
}

void VideoPlaylistModel::start() {
    connect(this, &ScreenModel::changed, this, &VideoPlaylistModel::timeChanged);
    follow(*platform().foreground, &Foreground::resumed, [this] { pause(); });
    follow(*platform().foreground, &Foreground::paused, [this] {
        pause();
        // Without this, a clip still loading when the application left the foreground could start
        // by itself once it is ready.
        autoplay_ = false;
        controlsVisible_ = true;
        emit changed();
    });
    // Not at once: the lease may end while the navigator is closing the frame's page.
    if (borrowed_ && borrowed_->lease)
        connect(
            borrowed_->lease.get(), &FrameLease::revoked, this, [this] { leave(); }, Qt::QueuedConnection);
    if (const auto& system = platform().systemInterface)
        system->switchTo(borrowed_ ? borrowed_->mode : SystemInterfaceMode::ImmersiveSticky);
    // An index of 7 among three items becomes 2. For an empty list the upper bound is -1 and the
    // outer max gives 0; load() checks for the empty list before using the index. std::clamp would
    // not do, as its bounds may not cross.
    select(std::max(0, std::min(list_.initialIndex, int(list_.items.size()) - 1)));
}

void VideoPlaylistModel::stop() {
    if (const auto& system = platform().systemInterface)
        system->switchTo(SystemInterfaceMode::EdgeToEdge);
    // Makes a load that is still waiting outdated, so it does not start playback on a closed page.
    ++generation_;
    pause();
    launch(releaseInTurn());
}

void VideoPlaylistModel::turnTo(int index) {
    if (index != index_ && index >= 0 && index < list_.items.size())
        select(index);
}

void VideoPlaylistModel::select(int index) {
    if (isClosed())
        return;
    index_ = index;
    // An item chosen in the background is loaded but not started.
    autoplay_ = platform().foreground->isForeground();
    loading_ = controlsVisible_ = true;
    failed_ = false;
    dragValue_.reset();
    emit changed();
    launch(load(++generation_));
}

Task<> VideoPlaylistModel::releaseInTurn() {
    // A clip that is still opening is given up, so that the next one need not wait for it.
    if (!borrowed_ && player_ && !player_->isInitialized())
        player_->dispose();
    // The turn is held until the player is released, so overlapping selections close players one
    // after another.
    const auto turn = co_await queue_.take();
    co_await releasePlayer();
}

Task<> VideoPlaylistModel::releasePlayer() {
    // Taken out before the wait, so a second release finds null and does not close the same player
    // again.
    const auto player = std::exchange(player_, nullptr);
    if (!player)
        co_return;
    player->disconnect(this);
    emit changed();
    try {
        if (!borrowed_)
            co_await clock().withTimeout(20s, player->dispose());
    } catch (const Failure&) {
        // load() and errorText() both read this flag: once a close has failed or timed out, no
        // further player is opened on this page.
        closeFailed_ = true;
    }
}

Task<> VideoPlaylistModel::load(int generation) {
    // Tested again after the waits, since another item may have been selected or the screen left
    // in the meantime.
    const auto outdated = [&] { return generation != generation_ || !isCurrent(); };
    co_await releaseInTurn();
    co_await nextTurn();
    if (outdated())
        co_return;
    if (!hasAccess())
        co_return leave();
    if (closeFailed_ || list_.items.isEmpty())
        co_return finishLoading(true);

    const QString source = list_.items[index_].preview;
    const bool present = borrowed_ || co_await ensureClips(this, {source});
    if (outdated())
        co_return;
    // A clip whose download was declined gives no player, so the page shows its error.
    const auto player = !present    ? nullptr
                        : borrowed_ ? borrowed_->player
                                    : corvelVideoController(*this, source);
    if (!player)
        co_return finishLoading(true);

    player_ = player;
    connect(player.get(), &VideoPlayer::changed, this, &ScreenModel::changed);
    connect(player.get(), &VideoPlayer::positionChanged, this, &VideoPlaylistModel::timeChanged);
    try {
        if (!borrowed_)
            co_await player->initialize(20s);
    } catch (const Failure&) {
        // The player keeps its error.
    }
    if (outdated())
        co_return;
    player->setLooping(false);
    // An own player that failed to initialise arrives here too and is reported through isUsable().
    finishLoading(!player->isUsable());
    if (autoplay_ && isUsable() && canPlay() && isOnTop())
        player->play();
}

void VideoPlaylistModel::finishLoading(bool failed) {
    loading_ = false;
    failed_ = failed;
    emit changed();
}

bool VideoPlaylistModel::hasAccess() const {
    if (!borrowed_)
        return true;
    // The lease must be active and the host's check, if there is one, must agree.
    return borrowed_->lease && borrowed_->lease->isActive() && (!borrowed_->allowed || borrowed_->allowed());
}

bool VideoPlaylistModel::canPlay() const {
    return isCurrent() && platform().foreground->isForeground() && hasAccess();
}

void VideoPlaylistModel::pause() {
    if (player_)
        player_->pause();
}

void VideoPlaylistModel::leave(std::function<void()> after) {
    if (isClosed())
        return;
    // The callback is posted after the dismissal rather than called inside it, and a page that is
    // already closed drops it.
    dismiss();
    if (after)
        post(std::move(after));
}

void VideoPlaylistModel::create() {
    if (hasCreate())
        leave(std::bind_front(list_.onCreateIndex, index_));
}

void VideoPlaylistModel::retry() {
    if (!canPlay() || !canRetry())
        return;
    // A borrowed player is reloaded by its frame, so the page closes first and then hands over to
    // the frame's retry. An own clip is simply selected again.
    if (borrowed_)
        leave(borrowed_->onRetry);
    else
        select(index_);
}

void VideoPlaylistModel::togglePlayback() {
    if (isUsable() && canPlay() && isOnTop())
        player_->togglePlayback();
}

void VideoPlaylistModel::stopPlayback() {
    if (!isUsable() || !canPlay())
        return;
    player_->pause();
    player_->seek(0ms);
}

void VideoPlaylistModel::dragTo(double milliseconds) {
    // Playback rests during the drag and the position shown comes from dragValue_; the player
    // seeks once, in endDrag().
    pause();
    dragValue_ = Duration(qRound64(milliseconds));
    emit timeChanged();
}

void VideoPlaylistModel::endDrag() {
    if (dragValue_ && isUsable() && canPlay())
        player_->seek(*dragValue_);
    // Cleared even when no seek was possible, so the shown time returns to the player's own
    // position.
    dragValue_.reset();
    emit timeChanged();
}

void VideoPlaylistModel::skip(int milliseconds) {
    if (isUsable() && canPlay())
        player_->seek(player_->position() + Duration(milliseconds));
}

QVariantList VideoPlaylistModel::pages() const {
    QVariantList pages;
    for (const VideoItem& item : list_.items)
        pages.append(QVariantMap{{"id", item.id}, {"poster", withoutFileScheme(item.poster)}});
    return pages;
}

QString VideoPlaylistModel::placeText() const {
    // The second of three items reads "2/3"; a single item needs no place.
    return list_.items.size() < 2 ? QString() : QString("%1/%2").arg(index_ + 1).arg(list_.items.size());
}

bool VideoPlaylistModel::isWaiting() const {
    return errorText().isEmpty() && (!player() || player_->isBuffering());
}

// Fixed: the player's texts are shown as written in every language
QString VideoPlaylistModel::errorText() const {
    if (closeFailed_)
        return "영상을 닫지 못했습니다. 이전 화면으로 돌아가 주세요.";
    // Covers both a load that failed and a player that broke down later.
    return failed_ || (player() && player_->hasError()) ? "영상을 불러오지 못했습니다." : "";
}

int VideoPlaylistModel::shownMs() const {
    return player()
               ? int(std::clamp(dragValue_.value_or(player_->position()), 0ms, player_->duration()).count())
               : 0;
}

QString VideoPlaylistModel::timeText() const {
    return videoTimeText(Duration(shownMs())) + " / " + videoTimeText(player() ? player_->duration() : 0ms);
}

} // namespace sv
