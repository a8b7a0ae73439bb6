#pragma once

#include <QMediaPlayer>
#include <QString>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <optional>

namespace sv {

/// Decodes one local file for a `VideoPlayer`, and steers the system's player towards what is wanted of it.
///
/// The decoding thread hands each picture to the UI thread and waits until it is taken. A command given
/// during that wait freezes the window for 300 ms, and a seek given before loading has ended is lost. So
/// commands are given one at a time, each just after a picture has arrived.
class Decoder : public QObject {
    Q_OBJECT

public:
    struct Wishes {
        bool playing = false;
        bool looping = false;
        double rate = 1;
        double volume = 1;
    };

    Decoder(const QString& path, bool audioOnly);
    /// Reads a sequential `stream`, which it owns, as it comes. Such a decoder cannot seek, and so does not
    /// loop: it ends at the end.
    Decoder(QIODevice* stream, bool audioOnly);
    ~Decoder() override;

    void want(const Wishes& wishes);
    void seek(qint64 milliseconds);
    /// Falls silent, comes to rest and then deletes itself.
    void retire();

    qint64 duration() const { return media_.duration(); }
    bool isStalled() const { return media_.mediaStatus() == QMediaPlayer::StalledMedia; }

    /// How many exist in the process.
    static int count();

signals:
    /// Once: the first picture has been delivered, or the sound is ready.
    void opened();
    void pictureDecoded(const QVideoFrame& picture);
    void advanced(qint64 milliseconds);
    void ended();
    void statusChanged();
    void failed(const QString& reason);

private:
    /// The picture that a paused player has yet to deliver. The decoding thread drops one that a busy UI
    /// thread does not take in time, and while paused no other follows.
    struct Missing {
        qint64 position;
        int attempts = 0;
    };

    Decoder(bool audioOnly, bool seekable);
    void takePicture(const QVideoFrame& picture);
    void takeStatus(QMediaPlayer::MediaStatus status);
    /// The picture last delivered is the one at `milliseconds`.
    bool shows(qint64 milliseconds) const;
    void fail(const QString& reason);
    /// A stream runs silently up to its first picture.
    void unmute();
    void requestStep();
    void step();
    void awaitPicture();
    void askAgain();

    const bool audioOnly_;
    const bool seekable_;
    QVideoSink sink_;
    QMediaPlayer media_;
    /// Runs while a picture is expected. On real time, as the decoding is.
    QTimer patience_;
    Wishes wishes_;
    std::optional<qint64> seek_;
    std::optional<Missing> missing_;
    /// Start and end of the picture last delivered, in milliseconds.
    std::optional<std::pair<qint64, qint64>> shown_;
    bool loaded_ = false;
    bool opened_ = false;
    bool failed_ = false;
    bool retiring_ = false;
};

} // namespace sv
