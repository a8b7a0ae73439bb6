/*
 * Keeps one video slot for each distinct reference and plays the open ones as a group. `open`
 * fills the slots in separate coroutines, and the group calls skip slots that are not ready.
 * `playing_` holds the wish to play and `restarts_` tells an older restart from the newest.
 */
#include "camera/console/ptz_clips.h"

#include "base/text.h"
#include "platform/player/rewind.h"
#include "ui/video/download/clip_download_model.h"
#include "ui/video/video_sources.h"

namespace sv {

Task<> PtzClips::open(ScreenModel* screen, QStringList references) {
    // Cameras without a clip give empty references, and cameras that share one give duplicates.
    references.removeAll(QString());
    references.removeDuplicates();
    co_await nextTurn();
    if (!screen->isCurrent())
        co_return;
    // Whatever the answer: a clip that is still missing fails to open.
    co_await ensureClips(screen, references);
    if (!screen->isCurrent())
        co_return;
    for (const QString& reference : references)
        screen->launch(openOne(screen, reference));
}

Task<> PtzClips::openOne(ScreenModel* screen, QString reference) {
    const auto player =
        isFilePath(reference) ? fileVideo(*screen, reference) : contentVideo(*screen, reference);
    QObject::connect(player.get(), &VideoPlayer::changed, screen, &ScreenModel::changed);
    player->setLooping(true);
    try {
        // The slot stays in place across this wait, since a `std::map` does not move its elements
        // when other clips are added.
        co_await slots_[reference].open(player);
    } catch (const Failure&) {
        slots_[reference].release();
    }
}

void PtzClips::release() {
    for (auto& [reference, slot] : slots_)
        slot.release();
}

VideoPlayer* PtzClips::player(const QString& reference) const {
    const auto found = slots_.find(reference);
    return found == slots_.end() ? nullptr : found->second.ready();
}

bool PtzClips::anyOpen() const {
    return !players().isEmpty();
}

void PtzClips::togglePlay() {
    if (!anyOpen())
        return;
    playing_ = !playing_;
    for (VideoPlayer* player : players())
        playing_ ? player->play() : player->pause();
}

Task<> PtzClips::restart() {
    const int restart = ++restarts_;
    // Set before the wait, so that a pause during the rewind can clear it and be seen afterwards.
    playing_ = anyOpen();
    // Shared pointers keep the players alive through the rewind even if `release` empties the
    // slots.
    std::vector<std::shared_ptr<VideoPlayer>> shown;
    for (const auto& [reference, slot] : slots_) {
        if (slot.ready())
            shown.push_back(slot.player());
    }
    co_await rewindTogether(shown);
    // Paused meanwhile, or restarted again.
    if (restart != restarts_ || !playing_)
        co_return;
    for (const auto& player : shown)
        player->play();
}

QList<VideoPlayer*> PtzClips::players() const {
    QList<VideoPlayer*> result;
    for (const auto& [reference, slot] : slots_) {
        if (VideoPlayer* player = slot.ready())
            result.append(player);
    }
    return result;
}

} // namespace sv
