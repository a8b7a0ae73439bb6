#pragma once

#include "platform/player/video_slot.h"
#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Practice to the member's own music. The chosen file is copied into the account as "music-" and a number,
/// remembered under "music" with the name the member knows it by, and played at 0.75, 1.0 or 1.25 speed,
/// once or in a loop. One file is kept: a new one replaces the last. Playback pauses when the application
/// leaves the foreground.
class MusicModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString trackName READ trackName NOTIFY changed)
    /// The loaded sound; null until a track is loaded.
    Q_PROPERTY(sv::VideoPlayer* player READ player NOTIFY changed)
    /// Each {label, speed, selected}.
    Q_PROPERTY(QVariantList speeds READ speeds NOTIFY changed)
    Q_PROPERTY(bool looping READ looping NOTIFY changed)

public:
    MusicModel(ScreenContext context, MusicRoute) : ScreenModel(std::move(context)) {}

    bool busy() const { return showsBusy(busy_); }
    bool loaded() const { return loaded_; }
    const QString& trackName() const { return trackName_; }
    VideoPlayer* player() const { return loaded_ ? slot_.player().get() : nullptr; }
    QVariantList speeds() const;
    bool looping() const { return loop_; }

    Q_INVOKABLE void pick();
    Q_INVOKABLE void togglePlayback();
    Q_INVOKABLE void seek(int milliseconds);
    Q_INVOKABLE void chooseSpeed(double speed);
    Q_INVOKABLE void setLooping(bool looping);

protected:
    void start() override;
    void stop() override;

private:
    /// One action at a time: another one while it runs is dropped, and a failure is the general notice.
    void guarded(std::function<Task<>()> action);
    Task<> runGuarded(std::function<Task<>()> action);
    Task<> restore();
    Task<> pickTrack();
    Task<> load(QString path);
    void setLoaded(bool loaded);

    VideoSlot slot_;
    QString trackName_;
    bool busy_ = false;
    bool loaded_ = false;
    double speed_ = 1.0;
    bool loop_ = false;
    bool playbackFailed_ = false;
};

} // namespace sv
