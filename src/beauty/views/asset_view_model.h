/*
 * Declares the model that loads one beauty picture or video and tells its view what to show. The
 * route fixes the asset and its presentation, while `file_` and `failure_` carry the outcome and
 * decide `content()`.
 */
#pragma once

#include "base/scratch_folder.h"
#include "platform/player/video_slot.h"
#include "routes/beauty_routes.h"
#include "ui/video/frame/video_frame_model.h"

namespace sv {

/// Behind `BeautyAssetView`.
class BeautyAssetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(QString file READ file NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(int guide READ guide CONSTANT)
    Q_PROPERTY(sv::ScreenModel* frame READ frame CONSTANT)

public:
    // Waiting lasts until a file or a failure is reported. A failure has two forms and a picture
    // has two, chosen by the route.
    enum class Content { Waiting, FailureIcon, FailureBubble, Film, FittedImage, Portrait };
    Q_ENUM(Content)

    BeautyAssetModel(ScreenContext context, BeautyAssetRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    Content content() const;
    const QString& file() const { return file_; }
    const QString& failure() const { return failure_; }
    int guide() const;
    /// Null for a picture.
    VideoFrameModel* frame() const { return frame_; }

protected:
    void start() override;
    // `stop()` cannot wait, so the release of player and folder runs on as a launched task.
    void stop() override { launch(discard()); }

private:
    /// Still shown, and to the right member.
    bool sameUser() const;
    Task<> load();
    Task<QString> download();
    Task<> discard();
    void signInChanged();
    void report(const QString& file, const QString& failure);
    QString accountFailure() const;

    // Constant for the model's whole life, which is why `guide` needs no change signal.
    const BeautyAssetRoute route_;
    ScratchFolder folder_;
    VideoSlot video_;
    // Set in `start()`, and only for a video.
    VideoFrameModel* frame_ = nullptr;
    QString file_;
    QString failure_;
};

} // namespace sv
