/*
 * Decodes a picture held in memory and paints its current frame centred in the item. `setBytes`
 * builds the decoder and takes the first frame; later frame changes refresh `frame_` and ask for a
 * repaint. `follow` brings the decoder in line with `playing_` after either changes.
 */
#include "coach/engine/animated_picture.h"

#include <QPainter>

namespace sv {

AnimatedPicture::AnimatedPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {}

// A new picture replaces the old one only once its first frame is there, so the box never shows blank.
void AnimatedPicture::setBytes(const QByteArray& bytes) {
    if (bytes == bytes_)
        return;
    bytes_ = bytes;
    // The movie reads from the buffer, so it must go before that buffer is replaced.
    movie_.reset();
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(bytes_);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = std::make_unique<QMovie>(buffer_.get());
    connect(movie_.get(), &QMovie::frameChanged, this, [this] {
        frame_ = movie_->currentImage();
        update();
    });
    if (movie_->isValid() && movie_->jumpToFrame(0))
        frame_ = movie_->currentImage();
    follow();
    emit bytesChanged();
    update();
}

void AnimatedPicture::setPlaying(bool playing) {
    if (playing == playing_)
        return;
    playing_ = playing;
    follow();
    emit playingChanged();
}

void AnimatedPicture::follow() {
    // A count of 1 is a still; formats that cannot tell report 0 and are played.
    if (!movie_ || movie_->frameCount() == 1)
        return;
    // `start` also resumes a paused movie from where it stood.
    if (playing_ && movie_->state() != QMovie::Running)
        movie_->start();
    else if (!playing_)
        movie_->setPaused(true);
}

void AnimatedPicture::paint(QPainter* painter) {
    if (frame_.isNull())
        return;
    // A 100 x 50 frame in a 200 x 200 item is drawn at 200 x 100, 50 below the top.
    const QSizeF shown = QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, frame_);
}

} // namespace sv
