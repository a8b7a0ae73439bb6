#pragma once

#include "platform/player/video_slot.h"
#include "routes/film_routes.h"
#include "ui/video/frame/video_frame_model.h"

namespace sv {

/// "SAMPLE FILM": one muted sample, which falls back to a second clip when the first cannot be opened or
/// stops with an error. It pauses when the application leaves the foreground and does not resume by itself.
class FilmStudioVideoModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString copy READ copy CONSTANT)
    Q_PROPERTY(sv::ScreenModel* frame READ frame CONSTANT)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasPlayer READ hasPlayer NOTIFY changed)
    /// The frame shows, to offer the download of a clip that is not on this computer.
    Q_PROPERTY(bool showsFrame READ showsFrame NOTIFY changed)
    /// Of the open film; a portrait box until one is open.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    /// Shown as it stands, in Korean.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    FilmStudioVideoModel(ScreenContext context, FilmStudioVideoRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString title() const { return route_.title; }
    QString copy() const { return route_.copy; }
    VideoFrameModel* frame() const { return frame_; }
    bool isLoading() const { return loading_; }
    bool hasPlayer() const { return player_ != nullptr; }
    bool showsFrame() const { return player_ || downloadable_; }
    double aspectRatio() const { return player_ ? player_->aspectRatio() : 9.0 / 16; }
    QString errorText() const { return error_; }
    const std::shared_ptr<VideoPlayer>& player() const { return player_; }
    /// The clip that the present player plays.
    const QString& openClip() const { return openClip_; }

    Q_INVOKABLE void reopen();

protected:
    void start() override;
    void stop() override;

private:
    Task<> load(QString address);
    void detach();
    void playerChanged();
    void showGallery();

    const FilmStudioVideoRoute route_;
    VideoSlot video_;
    VideoFrameModel* frame_ = nullptr;
    std::shared_ptr<VideoPlayer> player_;
    QString openClip_;
    QString error_;
    bool loading_ = true;
    bool downloadable_ = false;
    /// Each load, and closing, counts; a load that is no longer the newest changes nothing.
    int generation_ = 0;
};

} // namespace sv
