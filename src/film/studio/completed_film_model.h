#pragma once

#include "platform/player/video_slot.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class CloudStudioModel;

/// The still of a finished film on its card: fetched through the studio, shown at its first frame, never
/// played here. Tapping it opens the film through the studio.
class CompletedFilmModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(sv::VideoPlayer* player READ player NOTIFY changed)
    Q_PROPERTY(bool openable READ openable NOTIFY changed)

public:
    CompletedFilmModel(ScreenContext context, CloudStudioModel* studio, QString jobId);

    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    VideoPlayer* player() const { return slot_.ready(); }
    bool openable() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void openFilm();

protected:
    void start() override { launch(prepare()); }
    void stop() override { launch(slot_.release()); }

private:
    Task<> prepare();

    std::weak_ptr<CloudStudioModel> studio_;
    const QString jobId_;
    VideoSlot slot_;
    bool loading_ = true;
    bool failed_ = false;
};

} // namespace sv
