#pragma once

#include "platform/player/video_player.h"

#include <QQmlEngine>
#include <QVideoSink>

namespace sv {

struct VideoPlayerForQml {
    Q_GADGET
    QML_FOREIGN(sv::VideoPlayer)
    QML_NAMED_ELEMENT(VideoPlayer)
    QML_UNCREATABLE("Screen models own the players.")
};

/// Hands a player's pictures to the sink of one view. All feeds of a player share the same pixels.
class VideoFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(sv::VideoPlayer* player READ player WRITE setPlayer NOTIFY changed)
    Q_PROPERTY(QObject* sink READ sink WRITE setSink NOTIFY changed)

public:
    using QObject::QObject;

    VideoPlayer* player() const { return player_; }
    void setPlayer(VideoPlayer* player);
    QVideoSink* sink() const { return sink_; }
    void setSink(QObject* sink);

signals:
    void changed();

private:
    void deliver();

    QPointer<VideoPlayer> player_;
    QPointer<QVideoSink> sink_;
};

} // namespace sv
