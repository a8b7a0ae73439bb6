#pragma once

#include <QBuffer>
#include <QMovie>
#include <QQuickPaintedItem>

#include <memory>

namespace sv {

/// Plays an animated picture, or shows a still one, from bytes that a model holds in memory, fitted inside
/// the item. It moves only while `playing`, so a hidden or covered page draws no frames for it.
class AnimatedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY bytesChanged)
    Q_PROPERTY(bool playing READ isPlaying WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY bytesChanged)

public:
    explicit AnimatedPicture(QQuickItem* parent = nullptr);

    const QByteArray& bytes() const { return bytes_; }
    void setBytes(const QByteArray& bytes);
    bool isPlaying() const { return playing_; }
    void setPlaying(bool playing);
    bool isReady() const { return !frame_.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void bytesChanged();
    void playingChanged();

private:
    void follow();

    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QMovie> movie_;
    QImage frame_;
    bool playing_ = true;
};

} // namespace sv
