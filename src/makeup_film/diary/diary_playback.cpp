#include "makeup_film/diary/diary_playback.h"

namespace sv {
namespace {

constexpr Duration allowedDrift = 80ms;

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
            if (player)
                connect(player.get(), &VideoPlayer::changed, this, [this] {
                    if (!disposed_)
                        emit changed();
                });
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
    if (!disposed_ && ready_ && visible_ && playRequested_ && !failed_) {
        for (const auto& player : {sample_, result_}) {
            if (player && !player->isPlaying())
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
    applyPlaying();
    const Duration sample = sample_->position();
    // A player that has reached its end has ended, whatever it says of playing.
    const bool sampleAtEnd = sample_->duration() > 0ms && sample >= sample_->duration() - 1ms;
    const std::optional<Duration> result = result_ ? std::optional(result_->position()) : std::nullopt;
    switch (diaryStep(sample, result, sharedDuration(), sampleAtEnd)) {
    case DiaryStep::Rewind:
        for (const auto& player : {sample_, result_}) {
            if (player)
                player->seek(0ms);
        }
        applyPlaying();
        break;
    case DiaryStep::AlignResult:
        result_->seek(sample);
        [[fallthrough]];
    case DiaryStep::Keep:
        if (result_ && result_->isPlaying() != sample_->isPlaying())
            applyPlaying();
        break;
    }
    syncing_ = false;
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
