#pragma once

#include "camera/pickers/picker_session.h"
#include "routes/camera_routes.h"

namespace sv {

/// The portrait set: left, front, right, front high and front low. Its main job is the one that a makeup
/// film of the same photo finds by the photo's digest.
class FiveCameraPickerModel : public CameraPickerSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString jibCut READ jibCut NOTIFY changed)

public:
    FiveCameraPickerModel(ScreenContext context, FiveCameraPickerRoute route);

    const QString& jibCut() const { return selection_.jibCut; }

    Q_INVOKABLE QPointF marker(int camera) const;
    Q_INVOKABLE QPointF lens(int camera) const;
    Q_INVOKABLE double wedgeHalfWidth() const;
    /// The owner's selection: another camera than before is shown at once.
    void setSelection(FiveCameraSelection selection);

protected:
    void report(int camera) override;
    std::shared_ptr<AnglePreviewController> makeController(AnglePreviewController::Hooks hooks) override;
    Task<IdolStageSource> loadImage() override;
    bool restoresAtStart() const override;

private:
    FiveCameraSelection selection_;
    std::function<void(FiveCameraSelection)> onSelect_;
};

} // namespace sv
