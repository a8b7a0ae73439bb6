#include "platform/player/video_player.h"

#include "base/async/background.h"
#include "base/http/http_client.h"
#include "base/scratch_folder.h"
#include "base/services.h"
#include "platform/platform.h"
#include "platform/player/decoder.h"
#include "platform/player/media_back_end.h"
#include "platform/player/media_check.h"

namespace sv {
namespace {

constexpr qint64 largestRemoteVideo = qint64(512) << 20;

} // namespace

VideoPlayer::VideoPlayer(const Services& services, VideoSource source, Tracks tracks)
    : source_(std::move(source)),
      tracks_(tracks),
      clock_(services.find<Clock>()),
      http_(services.find<HttpClient>()) {
    const Folders& folders = services.get<Platform>().folders;
    assetFile_ = folders.asset(source_.location);
    temporaryFolder_ = folders.temporary;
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
        const QString path = co_await localFile(limit);
        co_await inBackground([path] { checkMediaFile(path); });
        // Else the decoder would make the back end on the UI thread.
        co_await mediaBackEnd();
        co_await decode(path);
    } catch (const Cancelled&) {
        // Told apart below.
    } catch (const Failure& failure) {
        fail(failure.message());
    }
    limit_.stop();
    if (hasError())
        throw Failure(error_);
    if (abandon_.stop_requested() || !decoder_)
        throw Cancelled();

    initialized_ = true;
    duration_ = Duration(decoder_->duration());
    if (position_ > 0ms)
        seek(position_);
    steer();
}

void VideoPlayer::watch(Duration limit) {
    limit_ = clock_->after(limit, [this] { fail(TimeoutError().message()); });
}

Task<QString> VideoPlayer::localFile(Duration limit) {
    if (source_.kind != VideoSource::Kind::Network)
        co_return QString(source_.kind == VideoSource::Kind::Asset ? assetFile_ : source_.location);

    const ScratchFolder folder = co_await makeScratchFolder(temporaryFolder_, "starvale-video-");
    QString path = folder->filePath("video.mp4");
    HttpRequest request{.url = QUrl(source_.location),
                        .limits = {.bytes = largestRemoteVideo},
                        .onProgress = [this, limit](qint64) { watch(limit); },
                        .stop = abandon_.get_token()};
    co_await http_->download(std::move(request), path);
    if (!abandon_.stop_requested())
        fetched_ = folder;
    co_return path;
}

Task<> VideoPlayer::decode(QString path) {
    if (abandon_.stop_requested())
        co_return;
    decoder_ = new Decoder(path, tracks_ == Tracks::SoundOnly);
    connect(decoder_, &Decoder::pictureDecoded, this, &VideoPlayer::takePicture);
    connect(decoder_, &Decoder::statusChanged, this, &VideoPlayer::changed);
    connect(decoder_, &Decoder::failed, this, &VideoPlayer::fail);
    connect(decoder_, &Decoder::advanced, this, [this](qint64 position) { setPosition(Duration(position)); });
    connect(decoder_, &Decoder::ended, this, [this] {
        playing_ = false;
        setPosition(duration_);
        emit changed();
    });

    const Completer<> settled;
    connect(decoder_, &Decoder::opened, this, [settled] { settled.complete(); });
    const std::stop_callback abandoned(abandon_.get_token(), [settled] { settled.complete(); });
    co_await settled.task();
}

Task<> VideoPlayer::dispose() {
    const Completer<> released;
    if (decoder_)
        connect(decoder_, &QObject::destroyed, [released] { released.complete(); });
    else
        released.complete();
    abandon_.request_stop();
    limit_.stop();
    retireDecoder();
    initialized_ = playing_ = false;
    picture_ = {};
    emit pictureChanged();
    emit changed();
    return released.task();
}

void VideoPlayer::retireDecoder() {
    if (Decoder* decoder = std::exchange(decoder_, nullptr)) {
        decoder->disconnect(this);
        // The fetched file must outlive its reader.
        connect(decoder, &QObject::destroyed, [folder = fetched_] {});
        decoder->retire();
    }
    fetched_.reset();
}

void VideoPlayer::fail(const QString& reason) {
    if (abandon_.stop_requested())
        return;
    error_ = reason;
    playing_ = false;
    abandon_.request_stop();
    retireDecoder();
    emit changed();
}

void VideoPlayer::takePicture(const QVideoFrame& picture) {
    picture_ = picture;
    emit pictureChanged();
    const QSize size = picture.rotationAngle() % 180 ? picture.size().transposed() : picture.size();
    if (std::exchange(size_, size) != size)
        emit changed();
}

void VideoPlayer::play() {
    if (playing_ || abandon_.stop_requested())
        return;
    if (initialized_ && position_ >= duration_)
        seek(0ms);
    playing_ = true;
    steer();
}

void VideoPlayer::pause() {
    if (std::exchange(playing_, false))
        steer();
}

void VideoPlayer::seek(Duration position) {
    position = std::max(position, 0ms);
    if (initialized_ && decoder_) {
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
    return size_.isEmpty() ? 16.0 / 9 : double(size_.width()) / size_.height();
}

} // namespace sv
