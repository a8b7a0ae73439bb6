#pragma once

#include "ui/navigation/screen_model.h"
#include "ui/video/frame/frame_lease.h"
#include "ui/video/video_sources.h"

namespace sv {

/// The callbacks are those of the host, and are not called once it has closed.
struct VideoFrameOptions {
    /// Of the full-screen page; shown as it is given.
    QString title = {};
    /// A picture's address, file or asset, shown while there is no video to show.
    QString poster = {};
    std::function<void()> onGallery = {};
    /// Reloads the video and gives the frame its new player.
    std::function<Task<>()> onRetry = {};
    /// Whether the video may still be shown. Asked again on each `changed` of the host.
    std::function<bool()> allowed = {};
    /// The system's interface while the full-screen page is open.
    SystemInterfaceMode fullScreenMode = SystemInterfaceMode::ImmersiveSticky;
};

/// The inline video panel: it rests on the first picture and lends its player to the full-screen page.
/// Show it with `ScreenHost { screen: model.frame }`. The host opens and releases the player.
class VideoFrameModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::VideoPlayer* picture READ picture NOTIFY changed)
    Q_PROPERTY(QString poster READ poster NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(Overlay overlay READ overlay NOTIFY changed)
    Q_PROPERTY(bool lent READ isLent NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(QString downloadSize READ downloadSize NOTIFY changed)

public:
    enum class Overlay { Waiting, Play, Error, Download };
    Q_ENUM(Overlay)

    /// For the host's `start` or later.
    static VideoFrameModel* embedIn(ScreenModel& host, VideoFrameOptions options);
    VideoFrameModel(ScreenContext context, VideoFrameOptions options);

    /// It may be null, still opening, or failed. One that was lent is taken back.
    void setPlayer(std::shared_ptr<VideoPlayer> player);
    void setTitle(const QString& title) { options_.title = title; }

    /// The player, while its picture belongs in the frame.
    VideoPlayer* picture() const;
    QString poster() const { return withoutFileScheme(options_.poster); }
    double aspectRatio() const;
    Overlay overlay() const;
    bool isLent() const { return lease_ != nullptr; }
    bool canRetry() const { return options_.onRetry && !retrying_; }
    QString downloadSize() const;

    Q_INVOKABLE void openFullScreen();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void download() { launch(fetchClip()); }

protected:
    void start() override;
    void stop() override;

private:
    bool isAllowed() const;
    void guardChanged();
    void inlineChanged();
    void pause();
    void revokeFullScreen();
    Task<> lend();
    Task<> reload();
    Task<> fetchClip();

    VideoFrameOptions options_;
    std::shared_ptr<VideoPlayer> player_;
    std::shared_ptr<FrameLease> lease_;
    bool retrying_ = false;
};

} // namespace sv
