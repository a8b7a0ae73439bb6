/*
 * Pushes the player's current picture to the sink whenever the player, the sink or the picture
 * changes, so the order in which the view sets the two does not matter.
 */
#include "ui/video/view/video_feed.h"

namespace sv {

void VideoFeed::setPlayer(VideoPlayer* player) {
    // Cuts the old player's connections to this feed alone; other feeds of that player go on.
    if (player_)
        player_->disconnect(this);
    player_ = player;
    if (player)
        connect(player, &VideoPlayer::pictureChanged, this, &VideoFeed::deliver);
    deliver();
    emit changed();
}

void VideoFeed::setSink(QObject* sink) {
    sink_ = qobject_cast<QVideoSink*>(sink);
    deliver();
    emit changed();
}

void VideoFeed::deliver() {
    // Without a player an empty frame replaces the last picture, which would otherwise stay in
    // view.
    if (sink_)
        sink_->setVideoFrame(player_ ? player_->picture() : QVideoFrame());
}

} // namespace sv
