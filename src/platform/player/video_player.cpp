/*
 * Takes one video from its first check to disposal and keeps the state that a view shows.
 * Initialization checks or fetches the source, waits for the back end, opens a decoder and then
 * applies the position and wishes set before; later changes reach the decoder through steer. A
 * network video whose index comes first plays from the arriving stream, and a seek or loop asked
 * of it waits in resume_ until settle swaps in a decoder of the whole file. Failure and disposal
 * both request abandon_, which releases the waits for news, the back end and the first picture.
 */
#include "platform/player/video_player.h"

#include "base/async/background.h"
#include "base/services.h"
#include "platform/platform.h"
#include "platform/player/arriving_file.h"
#include "platform/player/decoder.h"
#include "platform/player/media_back_end.h"
#include "platform/player/media_check.h"
#include "platform/player/remote_videos.h"

namespace sv {

VideoPlayer::VideoPlayer(const Services& services, VideoSource source, Tracks tracks)
    : source_(std::move(source)),
      tracks_(tracks),
      clock_(services.find<Clock>()),
      remoteVideos_(services.find<RemoteVideos>()) {
    // Resolved for every kind of source, but read only for an asset.
    assetFile_ = services.get<Platform>().folders.asset(source_.location);
}

VideoPlayer::~VideoPlayer() {
    retireDecoder();
}

int VideoPlayer::openDecoders() {
    return Decoder::count();
}

Task<> VideoPlayer::initialize(Duration limit) {
    const auto alive = keepAlive();
    try {
        watch(limit);
        if (source_.kind == VideoSource::Kind::Network) {
            co_await fetch(limit);
        } else {
            const QString path = source_.kind == VideoSource::Kind::Asset ? assetFile_ : source_.location;
            co_await inBackground([path] { checkMediaFile(path); });
        }
        // Else the decoder would make the back end on the UI thread.
        co_await mediaBackEnd(abandon_.get_token());
        co_await decode();
    } catch (const Cancelled&) {
        // Told apart below.
    } catch (const Failure& failure) {
        fail(failure.message());
    }
    limit_.stop();
    // A timeout or a failed decoder also ends the waits through abandon_, so the error is looked
    // at first. A stop without one came from disposal.
    if (hasError())
        throw Failure(error_);
    if (abandon_.stop_requested() || !decoder_)
        throw Cancelled();

    initialized_ = true;
    duration_ = Duration(decoder_->duration());
    // An earlier seek could only record its target. Now the duration is known, so it can be
    // clamped and carried out.
    if (position_ > 0ms)
        seek(position_);
    steer();
}

void VideoPlayer::watch(Duration limit) {
    limit_ = clock_->after(limit, [this] { fail(TimeoutError().message()); });
}

Task<> VideoPlayer::fetch(Duration limit) {
    if (!remoteVideos_)
        throw StateError("Videos of the network cannot be fetched here.");
    remote_ = co_await remoteVideos_->open(source_.location);
    const Arrival& arrival = *remote_->arrival();
    // Each growth before initialization sets the timer anew, so the limit bounds the silence
    // between bytes and not the whole download.
    connect(&arrival, &Arrival::grown, this, [this, limit] {
        if (!initialized_)
            watch(limit);
    });
    connect(&arrival, &Arrival::ended, this, &VideoPlayer::arrivalEnded);
    while (!arrival.hasEnded()) {
        // Taken before the check, so that bytes which arrive during it count as news and no growth
        // is missed.
        const qint64 written = arrival.written();
        const auto first = co_await inBackground(
            [path = arrival.partialPath(), written] { return indexComesFirst(path, written); });
        // A file whose index comes last can only play once it is whole.
        if (first == true) {
            streaming_ = true;
            co_return;
        }
        co_await news(arrival, written);
    }
    if (!arrival.isComplete())
        throw Failure(arrival.failure());
}

Task<> VideoPlayer::news(const Arrival& arrival, qint64 seen) {
    const Completer<> news;
    // What happened during the background check reached no connection of this call, so it is
    // tested for before waiting.
    if (arrival.hasEnded() || arrival.written() > seen)
        news.complete();
    const auto grown = connect(&arrival, &Arrival::grown, this, [news] { news.complete(); });
    const auto ended = connect(&arrival, &Arrival::ended, this, [news] { news.complete(); });
    {
        const std::stop_callback abandoned(abandon_.get_token(), [news] { news.complete(); });
        co_await news.task();
    }
    // The caller's loop connects anew in each round, so the connections go before this returns or
    // throws.
    disconnect(grown);
    disconnect(ended);
    if (abandon_.stop_requested())
        throw Cancelled();
}

void VideoPlayer::arrivalEnded() {
    if (!remote_)
        return;
    // A failed arrival fails the player even when it already plays; a complete one lets a waiting
    // resume_ go ahead.
    if (!remote_->arrival()->isComplete())
        fail(remote_->arrival()->failure());
    else
        settle();
}

QString VideoPlayer::wholeFile() const {
    if (remote_)
        return remote_->path();
    return source_.kind == VideoSource::Kind::Asset ? assetFile_ : source_.location;
}

Decoder* VideoPlayer::makeDecoder(bool fromArrival) {
    const bool audioOnly = tracks_ == Tracks::SoundOnly;
    auto* decoder = fromArrival ? new Decoder(new ArrivingFile(remote_->arrival()), audioOnly)
                                : new Decoder(wholeFile(), audioOnly);
    connect(decoder, &Decoder::pictureDecoded, this, &VideoPlayer::takePicture);
    connect(decoder, &Decoder::statusChanged, this, &VideoPlayer::changed);
    connect(decoder, &Decoder::failed, this, &VideoPlayer::fail);
    connect(decoder, &Decoder::advanced, this, [this](qint64 position) {
        // A seek that waits for the whole file shows where it will go on.
        if (!resume_)
            setPosition(Duration(position));
    });
    connect(decoder, &Decoder::ended, this, [this] {
        // A stream cannot start over, so the loop becomes a resume at zero from the whole file.
        // playing_ stays true, and the new decoder therefore plays on.
        if (streaming_ && looping_) {
            resume_ = 0ms;
            settle();
            return;
        }
        playing_ = false;
        // Standing at the full duration is what makes the next play start from zero.
        setPosition(duration_);
        emit changed();
    });
    return decoder;
}

Task<> VideoPlayer::decode() {
    if (abandon_.stop_requested())
        co_return;
    decoder_ = makeDecoder(streaming_);
    const Completer<> settled;
    connect(decoder_, &Decoder::opened, this, [settled] { settled.complete(); });
    // Covers a decoder that fails before it opens: fail requests the stop, and the wait ends.
    const std::stop_callback abandoned(abandon_.get_token(), [settled] { settled.complete(); });
    co_await settled.task();
}

void VideoPlayer::settle() {
    // Called whenever one of these conditions may have come true; the call that finds them all
    // makes the swap.
    if (!streaming_ || !resume_ || !initialized_ || !decoder_ || !remote_->arrival()->isComplete())
        return;
    retireDecoder();
    streaming_ = false;
    decoder_ = makeDecoder(false);
    // The file's decoder takes the seek once it has opened, as it takes any.
    decoder_->seek(std::max(std::min(*std::exchange(resume_, std::nullopt), duration_ - 50ms), 0ms).count());
    // The new decoder begins with default wishes, paused and at full volume, until it is given the
    // current ones.
    steer();
}

Task<> VideoPlayer::dispose() {
    const Completer<> released;
    // Connected before retireDecoder clears the pointer, and without this player as receiver, so
    // that its disconnect leaves the connection alone. The returned task thus ends when the
    // decoder is destroyed, not when it merely falls silent.
    if (decoder_)
        connect(decoder_, &QObject::destroyed, [released] { released.complete(); });
    else
        released.complete();
    abandon_.request_stop();
    limit_.stop();
    retireDecoder();
    // Other players may share the arrival, so only the connections to this one are cut.
    if (remote_)
        remote_->arrival()->disconnect(this);
    remote_.reset();
    initialized_ = playing_ = false;
    picture_ = {};
    emit pictureChanged();
    emit changed();
    return released.task();
}

void VideoPlayer::retireDecoder() {
    // The exchange makes a second call harmless, as when the destructor follows dispose.
    if (Decoder* decoder = std::exchange(decoder_, nullptr)) {
        decoder->disconnect(this);
        // The fetched file must outlive its reader.
        connect(decoder, &QObject::destroyed, [remote = remote_] {});
        decoder->retire();
    }
}

void VideoPlayer::fail(const QString& reason) {
    // Only the first failure counts, and none after disposal, as both have requested the stop.
    if (abandon_.stop_requested())
        return;
    // Set before the stop is requested, because initialize reads it once its wait is released.
    error_ = reason;
    playing_ = false;
    abandon_.request_stop();
    retireDecoder();
    emit changed();
}

void VideoPlayer::takePicture(const QVideoFrame& picture) {
    picture_ = picture;
    emit pictureChanged();
    // A picture of 1920 by 1080 turned by 90 or 270 degrees counts as 1080 by 1920; a half turn
    // changes nothing.
    const QSize size = picture.rotationAngle() % 180 ? picture.size().transposed() : picture.size();
    if (std::exchange(size_, size) != size)
        emit changed();
}

Task<> VideoPlayer::startShown(Duration limit) {
    const auto alive = keepAlive();
    const Completer<> shown;
    const auto check = [this, shown] {
        // The first picture of a clip starts at its beginning, or within a frame of it.
        const bool atStart = picture_.isValid() && picture_.startTime() >= 0 && picture_.startTime() < 40'000;
        // Start times are in microseconds, so the bound above is 40 ms. A player that has failed,
        // been disposed of or not been initialized ends the wait at once.
        if (atStart || hasError() || !initialized_)
            shown.complete();
    };
    // A paused player that already shows its start may send no further picture, so the state is
    // checked before any signal.
    check();
    const auto picture = connect(this, &VideoPlayer::pictureChanged, this, check);
    const auto change = connect(this, &VideoPlayer::changed, this, check);
    const Timer timeout = clock_->after(limit, [shown] { shown.complete(); });
    co_await shown.task();
    disconnect(picture);
    disconnect(change);
}

void VideoPlayer::play() {
    if (playing_ || abandon_.stop_requested())
        return;
    if (initialized_ && position_ >= duration_)
        seek(0ms);
    // Before initialization this is only remembered; initialize passes it on with its last step.
    playing_ = true;
    steer();
}

void VideoPlayer::pause() {
    if (std::exchange(playing_, false))
        steer();
}

void VideoPlayer::seek(Duration position) {
    position = std::max(position, 0ms);
    if (streaming_) {
        // Without a known duration the target is kept unclamped.
        resume_ = initialized_ ? std::min(position, duration_) : position;
        settle();
    } else if (initialized_ && decoder_) {
        // In a video of 10 s, a seek to 12 s sets the position to 10 s and sends the decoder to
        // 9.95 s. In one of 30 ms the decoder is sent to 0.
        position = std::min(position, duration_);
        // Nothing is decoded at the very end.
        decoder_->seek(std::max(std::min(position, duration_ - 50ms), 0ms).count());
    }
    setPosition(position);
}

void VideoPlayer::setLooping(bool looping) {
    looping_ = looping;
    steer();
}

void VideoPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    steer();
}

void VideoPlayer::setRate(double rate) {
    rate_ = rate;
    steer();
}

void VideoPlayer::steer() {
    // Until initialization has ended, wishes stay in the fields and only the change is announced.
    if (initialized_ && decoder_)
        decoder_->want({playing_, looping_, rate_, volume_});
    emit changed();
}

void VideoPlayer::setPosition(Duration position) {
    if (std::exchange(position_, position) != position)
        emit positionChanged();
}

bool VideoPlayer::isBuffering() const {
    return decoder_ && decoder_->isStalled();
}

double VideoPlayer::aspectRatio() const {
    // Gives 16:9 until a picture has told its size, which also avoids a division by zero.
    return size_.isEmpty() ? 16.0 / 9 : double(size_.width()) / size_.height();
}

} // namespace sv
