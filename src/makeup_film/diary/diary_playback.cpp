#include "makeup_film/diary/diary_playback.h"

#include "platform/player/rewind.h"

namespace sv {
namespace {

constexpr Duration allowedDrift = 80ms;
constexpr Duration maximumLead = 600ms;

/// Where the player stands by the picture that it shows, which is what the member compares; its reported
/// position, which Qt Multimedia updates only now and then, when it shows none yet.
bool atEnd(const VideoPlayer& player) {
    return player.duration() > 0ms && player.position() >= player.duration() - 1ms;
}

Duration shownPosition(const VideoPlayer& player) {
    const qint64 start = player.picture().isValid() ? player.picture().startTime() : -1;
    return start >= 0 ? Duration(start / 1000) : player.position();
}

} // namespace

DiaryStep diaryStep(Duration sample, std::optional<Duration> result, Duration shared, bool sampleAtEnd) {
    if ((shared > 0ms && sample >= shared) || sampleAtEnd)
        return DiaryStep::Rewind;
    if (result && (*result - sample > allowedDrift || sample - *result > allowedDrift))
        return DiaryStep::AlignResult;
    return DiaryStep::Keep;
}

DiaryPlayback::DiaryPlayback(DiaryMediaPair pair, Factory factory)
    : pair_(std::move(pair)), factory_(std::move(factory)) {}

DiaryPlayback::~DiaryPlayback() {
    dispose();
}

Task<> DiaryPlayback::initialize() {
    if (started_)
        co_return;
    started_ = true;
    try {
        sample_ = factory_(pair_.preview);
        if (pair_.hasMatchingResult())
            result_ = factory_(pair_.result);
        // The player's own commands wait for it to open, so both open side by side.
        std::vector<Task<>> opening;
        opening.push_back(sample_->initialize());
        if (result_)
            opening.push_back(result_->initialize());
        for (Task<>& open : opening)
            co_await std::move(open);
        if (disposed_)
            co_return;
        for (const auto& player : {sample_, result_}) {
            if (!player)
                continue;
            player->setVolume(0);
            player->setLooping(false);
            player->seek(0ms);
        }
        ready_ = true;
        for (const auto& player : {sample_, result_}) {
            if (player) {
                connect(player.get(), &VideoPlayer::changed, this, [this, shown = player.get()] {
                    if (disposed_)
                        return;
                    // Both start again as soon as the shorter clip is over, not a step later.
                    if (visible_ && atEnd(*shown))
                        emit endReached();
                    emit changed();
                });
                connect(player.get(), &VideoPlayer::pictureChanged, this,
                        [this, shown = player.get()] { seeking_.erase(shown); });
            }
        }
        applyPlaying();
        emit changed();
    } catch (const std::exception&) {
        if (!disposed_) {
            ready_ = false;
            fail();
        }
    }
}

Task<> DiaryPlayback::setVisible(bool visible) {
    if (disposed_)
        co_return;
    visible_ = visible;
    applyPlaying();
}

Task<> DiaryPlayback::setPlaying(bool playing) {
    if (disposed_)
        co_return;
    playRequested_ = playing;
    applyPlaying();
    emit changed();
}

void DiaryPlayback::applyPlaying() {
    // The rewind starts both once both show their beginnings.
    if (rewinding_ && !disposed_)
        return;
    if (!disposed_ && ready_ && visible_ && playRequested_ && !failed_) {
        // One that stands at its end would start again from its beginning on its own: both start again
        // together, in the loop of `synchronize`.
        for (const auto& player : {sample_, result_}) {
            if (player && !player->isPlaying() && !atEnd(*player))
                player->play();
        }
        return;
    }
    pauseAll();
}

void DiaryPlayback::pauseAll() {
    for (const auto& player : {sample_, result_}) {
        if (player && player->isPlaying())
            player->pause();
    }
}

void DiaryPlayback::fail() {
    failed_ = true;
    pauseAll();
    emit changed();
}

double DiaryPlayback::aspectRatio() const {
    if (!ready_ || !sample_ || sample_->size().isEmpty())
        return 4.0 / 3.0;
    const double ratio = sample_->aspectRatio();
    return std::isfinite(ratio) && ratio > 0 ? ratio : 4.0 / 3.0;
}

Duration DiaryPlayback::sharedDuration() const {
    if (!ready_)
        return 0ms;
    if (result_ && result_->duration() > 0ms && result_->duration() < sample_->duration())
        return result_->duration();
    return sample_->duration();
}

Task<> DiaryPlayback::synchronize() {
    if (disposed_ || !ready_ || syncing_ || !visible_)
        co_return;
    const auto alive = keepAlive();
    syncing_ = true;
    if (sample_->hasError() || (result_ && result_->hasError())) {
        fail();
        syncing_ = false;
        co_return;
    }
    if (sample_->isBuffering() || (result_ && result_->isBuffering())) {
        pauseAll();
        syncing_ = false;
        co_return;
    }
    // The loop comes first: it needs no picture of a seek still under way, and a player that has ended waits
    // for it.
    const Duration sample = shownPosition(*sample_);
    // A player that has reached its end has ended, whatever it says of playing.
    const bool ended = atEnd(*sample_) || (result_ && atEnd(*result_));
    const std::optional<Duration> result = result_ ? std::optional(shownPosition(*result_)) : std::nullopt;
    const DiaryStep next = diaryStep(sample, result, sharedDuration(), ended);
    if (next == DiaryStep::Rewind) {
        aligned_ = false;
        // Both show their first pictures before either runs again, so that they start at one moment.
        rewinding_ = true;
        co_await rewindTogether({sample_, result_});
        rewinding_ = false;
        seeking_.clear();
        applyPlaying();
        syncing_ = false;
        co_return;
    }
    applyPlaying();
    // A player that was just sent elsewhere still shows where it was; the next step looks again.
    // A seek that brings no new picture, as one to where the player already stands, is waited for a second.
    for (auto waiting = seeking_.begin(); waiting != seeking_.end();)
        waiting = --waiting->second < 0 ? seeking_.erase(waiting) : std::next(waiting);
    if (!seeking_.empty()) {
        syncing_ = false;
        co_return;
    }
    if (next == DiaryStep::AlignResult) {
        // A playing decoder shows the first picture after a seek only a moment later, and then stands that
        // moment behind. The lead learns how long it is from what each alignment left, so the next one
        // lands in step; a paused player needs none.
        if (aligned_ && sample_->isPlaying())
            lead_ = std::clamp(lead_ + (sample - *result), 0ms, maximumLead);
        aligned_ = true;
        seekTo(*result_, sample + (sample_->isPlaying() ? lead_ : 0ms));
    } else {
        aligned_ = false;
    }
    if (result_ && result_->isPlaying() != sample_->isPlaying())
        applyPlaying();
    syncing_ = false;
}

void DiaryPlayback::seekTo(VideoPlayer& player, Duration position) {
    seeking_[&player] = 4;
    player.seek(position);
}

void DiaryPlayback::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    visible_ = false;
    for (const auto& player : {sample_, result_}) {
        if (player) {
            player->disconnect(this);
            // Views may point at it until their bindings have caught up.
            post([player] {});
            [[maybe_unused]] Task<> disposing = player->dispose();
        }
    }
}

} // namespace sv
