#pragma once

#include "routes/camera_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class FiveCameraPickerModel;

/// Chooses a makeup film's camera on the five-camera picker, so the member sees the service's still of
/// their photo from each camera first. Cameras 1 to 4 are reported with the jib cut already chosen;
/// camera 5 only shows its still.
class OrbitCameraPickerModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* picker READ picker CONSTANT)

public:
    OrbitCameraPickerModel(ScreenContext context, OrbitCameraPickerRoute route);

    ScreenModel* picker() const;
    /// The owner's camera changed.
    void setCamera(CameraCutSelection camera);

protected:
    void start() override;

private:
    OrbitCameraPickerRoute route_;
    FiveCameraPickerModel* picker_ = nullptr;
};

} // namespace sv
