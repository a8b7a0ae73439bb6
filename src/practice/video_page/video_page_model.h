/*
 * Holds the state of a page for a single video: the fixed route, the slot with the player and the
 * flag of a running export. The getters compute from these on each call, so QML sees a new value
 * only after changed is emitted.
 */
#pragma once

#include "platform/player/video_slot.h"
#include "routes/video_routes.h"
#include "ui/video/frame/video_frame_model.h"

namespace sv {

/// One video on its own page. A member's file can be exported or shared, and is never changed.
class VideoPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* frame READ frame CONSTANT)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool exportable READ isExportable CONSTANT)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool exporting READ isExporting NOTIFY changed)

public:
    VideoPageModel(ScreenContext context, VideoPageRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString title() const { return sv::tr(route_.title); }
    // Null until start has embedded the frame. The property is CONSTANT, so no signal announces it
    // later.
    VideoFrameModel* frame() const { return frame_; }
    bool isReady() const { return video_.ready(); }
    QString errorText() const;
    bool isExportable() const { return route_.exportable; }
    QString note() const;
    bool isExporting() const { return exporting_; }

    Q_INVOKABLE void reopen() { launch(load()); }
    // Both exports share one task and one flag, so a share in progress also turns away a save to a
    // file.
    Q_INVOKABLE void exportToFile() { launch(exportVideo(true)); }
    Q_INVOKABLE void share() { launch(exportVideo(false)); }

protected:
    void start() override;
    void stop() override { video_.release(); }

private:
    Task<> load();
    Task<> exportVideo(bool toFile);
    // True only when the file was saved; a missing file throws.
    Task<bool> handOver(bool toFile);
    void showGallery();

    const VideoPageRoute route_;
    VideoSlot video_;
    VideoFrameModel* frame_ = nullptr;
    bool exporting_ = false;
};

} // namespace sv
