#pragma once

#include "platform/player/video_slot.h"
#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class VideoFrameModel;

/// The muted sample film of one template, in the inline player frame. It plays, asks for the clip pack's
/// download, or says why it cannot; it does not try again by itself.
class RemakeSampleModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString poster READ poster NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* frame READ frame CONSTANT)

public:
    RemakeSampleModel(ScreenContext context, RemakeSampleRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString title() const;
    QString poster() const;
    bool ready() const { return player_ != nullptr; }
    double aspectRatio() const;
    /// A source text.
    QString message() const { return message_.isEmpty() ? QString() : sv::tr(message_); }
    ScreenModel* frame() const;
    const std::shared_ptr<VideoPlayer>& player() const { return player_; }

protected:
    void start() override;
    void stop() override;

private:
    Task<> load();

    const RemakeSampleRoute route_;
    VideoSlot video_;
    VideoFrameModel* frame_ = nullptr;
    std::shared_ptr<VideoPlayer> player_;
    QString message_;
};

} // namespace sv
