#pragma once

#include "camera/pickers/picker_session.h"
#include "routes/camera_routes.h"

namespace sv {

/// The open stage: front, left, right, rear high and front low, cameras 2 and 5 from a second job.
class PublicStudioPickerModel : public CameraPickerSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PublicStudioPickerModel(ScreenContext context, PublicStudioPickerRoute route);

    /// Whoever embeds the picker keeps the selection and hands it back here.
    void setSelection(PublicStudioSelection selection) { setCamera(selection.camera); }

    Q_INVOKABLE QPointF diagramMarker(int camera) const;
    Q_INVOKABLE QPointF mapMarker(int camera) const;
    Q_INVOKABLE double legendLeft(int camera) const;
    Q_INVOKABLE double legendWidth(int camera) const;

protected:
    void report(int camera) override;
    std::shared_ptr<AnglePreviewController> makeController(AnglePreviewController::Hooks hooks) override;
    Task<IdolStageSource> loadImage() override;

private:
    std::function<void(PublicStudioSelection)> onSelect_;
};

} // namespace sv
