#pragma once

#include "platform/player/video_slot.h"

#include <QStringList>

#include <map>

namespace sv {

class ScreenModel;

/// The console's looping clips: one player for each reference, however many cameras show it.
class PtzClips {
public:
    /// Offers the download of those that are missing, and then opens them all at once, paused.
    /// `screen` owns this object, and its `changed` tells of each clip that opens or fails.
    Task<> open(ScreenModel* screen, QStringList references);
    void release();

    /// Null while the clip is not open; its cameras then show their stills.
    VideoPlayer* player(const QString& reference) const;
    bool anyOpen() const;
    bool isPlaying() const { return playing_; }

    void togglePlay();
    /// Plays the open clips from their beginning, all starting at one moment once each shows its first
    /// picture. Ends then, or when a later restart has taken over.
    Task<> restart();

private:
    Task<> openOne(ScreenModel* screen, QString reference);
    QList<VideoPlayer*> players() const;

    std::map<QString, VideoSlot> slots_;
    bool playing_ = false;
    int restarts_ = 0;
};

} // namespace sv
