#include "platform/player/decoder.h"

#include "base/async/background.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sv {
namespace {

int decoders = 0;

// Videos leave the heaps full of freed pictures, which glibc keeps for the next ones. Soon after the last
// decoder has gone, with its threads and pictures, they go back to the system.
void releaseFreedPictures() {
#ifdef __GLIBC__
    QTimer::singleShot(std::chrono::seconds(2), qApp, [] {
        if (decoders == 0)
            inBackground([] { malloc_trim(0); });
    });
#endif
}

} // namespace

Decoder::Decoder(const QString& path, bool audioOnly) : Decoder(audioOnly, true) {
    // Queued, so that the owner hears of a source that fails at once.
    QMetaObject::invokeMethod(
        this, [this, path] { media_.setSource(QUrl::fromLocalFile(path)); }, Qt::QueuedConnection);
}

Decoder::Decoder(QIODevice* stream, bool audioOnly) : Decoder(audioOnly, false) {
    // A child goes after the system's player, which reads it to the last.
    stream->setParent(this);
    QMetaObject::invokeMethod(
        this, [this, stream] { media_.setSourceDevice(stream, QUrl("stream.mp4")); }, Qt::QueuedConnection);
}

// The application is the parent only so that a decoder which is still retiring ends with the process.
Decoder::Decoder(bool audioOnly, bool seekable) : QObject(qApp), audioOnly_(audioOnly), seekable_(seekable) {
    ++decoders;
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, &Decoder::step);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &Decoder::takePicture);
    connect(&media_, &QMediaPlayer::mediaStatusChanged, this, &Decoder::takeStatus);
    connect(&media_, &QMediaPlayer::errorOccurred, this,
            [this](auto, const QString& reason) { fail(reason); });
    connect(&media_, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // Not while a stream runs to its first picture.
        if (!seek_ && (seekable_ || wishes_.playing) && media_.playbackState() == QMediaPlayer::PlayingState)
            emit advanced(position);
    });

    // Looking for a sound device that is not there can take seconds. Sound alone does not run without an
    // output.
    if (audioOnly || !QMediaDevices::audioOutputs().isEmpty())
        media_.setAudioOutput(new QAudioOutput(&media_));
    if (!audioOnly)
        media_.setVideoSink(&sink_);
}

Decoder::~Decoder() {
    disconnect(&media_, nullptr, this, nullptr);
    disconnect(&sink_, nullptr, this, nullptr);
    // One still retiring when the program ends goes with the application, whose event loop has gone: no timer
    // can start then, and the heaps go back to the system anyway.
    if (--decoders == 0 && !QCoreApplication::closingDown())
        releaseFreedPictures();
}

int Decoder::count() {
    return decoders;
}

void Decoder::want(const Wishes& wishes) {
    wishes_ = wishes;
    media_.setLoops(wishes.looping && seekable_ ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    if (QAudioOutput* output = media_.audioOutput())
        output->setVolume(float(wishes.volume));
    requestStep();
}

void Decoder::seek(qint64 milliseconds) {
    seek_ = milliseconds;
    requestStep();
}

void Decoder::retire() {
    retiring_ = true;
    want({.volume = 0});
}

void Decoder::takePicture(const QVideoFrame& picture) {
    if (!picture.isValid() || failed_)
        return;
    if (missing_ && picture.endTime() / 1000 + 500 >= missing_->position &&
        picture.startTime() / 1000 - 500 <= missing_->position)
        missing_.reset();
    shown_ = {picture.startTime() / 1000, picture.endTime() / 1000};
    // The decoding thread goes on only when this call has returned.
    patience_.start(0);
    emit pictureDecoded(picture);
    if (!std::exchange(opened_, true)) {
        if (wishes_.playing)
            unmute();
        emit opened();
    }
}

void Decoder::takeStatus(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::LoadedMedia && !std::exchange(loaded_, true)) {
        patience_.start(0);
    } else if (status == QMediaPlayer::InvalidMedia) {
        fail(media_.errorString());
    } else if (status == QMediaPlayer::EndOfMedia && !seek_) {
        // Not every back end loops by itself. Playing again from the end starts over.
        if (!wishes_.looping || !seekable_) {
            wishes_.playing = false;
            emit ended();
        }
        patience_.start(0);
    }
    emit statusChanged();
}

bool Decoder::shows(qint64 milliseconds) const {
    return shown_ && shown_->first <= milliseconds &&
           milliseconds < std::max(shown_->second, shown_->first + 1);
}

void Decoder::fail(const QString& reason) {
    if (!std::exchange(failed_, true))
        emit failed(reason.isEmpty() ? "The file cannot be decoded." : reason);
}

void Decoder::unmute() {
    if (QAudioOutput* output = media_.audioOutput())
        output->setMuted(false);
}

void Decoder::requestStep() {
    if (patience_.isActive())
        return;
    if (media_.playbackState() == QMediaPlayer::PlayingState)
        awaitPicture();
    else
        patience_.start(0);
}

void Decoder::awaitPicture() {
    patience_.start(audioOnly_ ? 0 : 400);
}

void Decoder::askAgain() {
    constexpr int mostAttempts = 8;
    if (++missing_->attempts > mostAttempts) {
        missing_.reset();
        return;
    }
    // A seek to where the player already stands does nothing. Each wait is longer, so a slow decoder gets
    // there.
    media_.setPosition(missing_->position + missing_->attempts);
    patience_.start(400 * (missing_->attempts + 1));
}

void Decoder::step() {
    const bool running = media_.playbackState() == QMediaPlayer::PlayingState;
    if (retiring_ && (!running || failed_)) {
        deleteLater();
        return;
    }
    if (!loaded_ || failed_)
        return;

    const bool stopped = media_.playbackState() == QMediaPlayer::StoppedState;
    if (!opened_ && audioOnly_) {
        opened_ = true;
        emit opened();
    } else if (!opened_ && !media_.hasVideo()) {
        fail("The file is not a video.");
        return;
    } else if (!opened_ && !seekable_) {
        // A paused stream shows no picture, and cannot be sought to one: it runs silently up to its first.
        if (running)
            return;
        if (QAudioOutput* output = media_.audioOutput())
            output->setMuted(true);
        media_.play();
    } else if ((running && !wishes_.playing) || (stopped && (!opened_ || seek_))) {
        // A stopped player shows nothing; a paused one shows the picture at which it stands.
        media_.pause();
        if (!opened_)
            missing_ = Missing{.position = 0};
    } else if (missing_ && !(opened_ && (seek_ || wishes_.playing))) {
        askAgain();
        return;
    } else if (!opened_) {
        return;
    } else if (media_.playbackRate() != wishes_.rate) {
        media_.setPlaybackRate(wishes_.rate);
        wishes_.rate = media_.playbackRate();
    } else if (seek_ && !running && !missing_ && shows(*seek_)) {
        // A paused player that already shows the picture sought, with none on its way, brings no other, which
        // would hold up the next command for as long as a picture is waited for.
        seek_.reset();
        patience_.start(0);
        return;
    } else if (seek_) {
        media_.setPosition(*seek_);
        if (!running && !audioOnly_ && *seek_ < media_.duration())
            missing_ = Missing{.position = *seek_};
        seek_.reset();
    } else if (wishes_.playing && !running) {
        missing_.reset();
        unmute();
        media_.play();
    } else {
        return;
    }
    awaitPicture();
}

} // namespace sv
