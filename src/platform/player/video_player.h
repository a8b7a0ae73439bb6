#pragma once

#include "base/async/task_owner.h"
#include "base/time/clock.h"
#include "platform/player/video_source.h"

#include <QPointer>
#include <QSize>
#include <QVideoFrame>

#include <optional>
#include <stop_token>

namespace sv {

class Arrival;
class Decoder;
class RemoteVideo;
class RemoteVideos;
class Services;

/// The one player: a packaged clip, a file or an https address, shown by any number of `VideoView`s at once.
///
/// Make it with `std::make_shared`, `initialize` it, and `dispose` of it when its screen stops; a `VideoSlot`
/// does all three. It opens paused on its first picture. Commands never block or throw, and may be given at
/// any time: those given while it opens take effect when it has.
class VideoPlayer : public TaskOwner {
    Q_OBJECT
    Q_PROPERTY(bool initialized READ isInitialized NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool buffering READ isBuffering NOTIFY changed)
    Q_PROPERTY(bool failed READ hasError NOTIFY changed)
    Q_PROPERTY(QSize size READ size NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY changed)
    Q_PROPERTY(int positionMs READ positionMs NOTIFY positionChanged)

public:
    enum class Tracks { VideoAndSound, SoundOnly };

    VideoPlayer(const Services& services, VideoSource source, Tracks tracks = Tracks::VideoAndSound);
    ~VideoPlayer() override;

    /// Call once. Throws a `Failure`, whose text `errorDescription` keeps, or `Cancelled` when disposed of
    /// meanwhile. `limit` starts afresh while the bytes of an address arrive.
    ///
    /// An address plays as it arrives when its index comes first, else once it is whole; players of one
    /// address share its download and its file. What arrives cannot be sought: a seek, or a loop, waits for
    /// the whole file, and the player then goes on from the file.
    Task<> initialize(Duration limit = 20s);
    /// Ends when the decoder has let go of the file; need not be awaited.
    Task<> dispose();

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void togglePlayback() { playing_ ? pause() : play(); }
    Q_INVOKABLE void seekMs(int milliseconds) { seek(Duration(milliseconds)); }
    void seek(Duration position);
    void setLooping(bool looping);
    /// From 0, which mutes, to 1.
    void setVolume(double volume);
    void setRate(double rate);

    const VideoSource& source() const { return source_; }
    const QString& dataSource() const { return source_.location; }
    bool isInitialized() const { return initialized_; }
    bool isPlaying() const { return playing_; }
    bool isBuffering() const;
    bool hasError() const { return !error_.isEmpty(); }
    bool isUsable() const { return initialized_ && !hasError(); }
    const QString& errorDescription() const { return error_; }
    /// Of the upright picture, in pixels.
    QSize size() const { return size_; }
    /// 16:9 while there is no picture.
    double aspectRatio() const;
    Duration duration() const { return duration_; }
    Duration position() const { return position_; }
    int durationMs() const { return int(duration_.count()); }
    int positionMs() const { return int(position_.count()); }
    /// The latest picture. Copies share its pixels.
    const QVideoFrame& picture() const { return picture_; }

    /// Ends once it shows the first picture of its clip, as after `seek(0ms)`, or has failed or been disposed
    /// of; at the latest after `limit` on its clock, should the decoder bring no picture.
    Task<> startShown(Duration limit = 2s);

    /// The decoders that exist in the process, for finding one that was never released.
    static int openDecoders();

signals:
    void changed();
    void positionChanged();
    void pictureChanged();

private:
    Task<> fetch(Duration limit);
    /// Ends once more than `seen` bytes have arrived, or all.
    Task<> news(const Arrival& arrival, qint64 seen);
    void arrivalEnded();
    Task<> decode();
    QString wholeFile() const;
    Decoder* makeDecoder(bool fromArrival);
    /// Moves from what arrives to the whole file, once there is a place to resume from and the file is whole.
    void settle();
    void watch(Duration limit);
    void takePicture(const QVideoFrame& picture);
    void setPosition(Duration position);
    void fail(const QString& reason);
    void steer();
    void retireDecoder();

    const VideoSource source_;
    const Tracks tracks_;
    const std::shared_ptr<Clock> clock_;
    const std::shared_ptr<RemoteVideos> remoteVideos_;
    QString assetFile_;

    QPointer<Decoder> decoder_;
    std::shared_ptr<RemoteVideo> remote_;
    /// The decoder reads what arrives.
    bool streaming_ = false;
    /// Where to go on from once the file is whole.
    std::optional<Duration> resume_;
    /// Ends the opening: on a failure, at the limit, or on disposal.
    std::stop_source abandon_;
    Timer limit_;

    bool initialized_ = false;
    bool playing_ = false;
    bool looping_ = false;
    double volume_ = 1;
    double rate_ = 1;
    QString error_;
    QSize size_;
    Duration duration_{};
    Duration position_{};
    QVideoFrame picture_;
};

} // namespace sv
