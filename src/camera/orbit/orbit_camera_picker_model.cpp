#include "camera/orbit/orbit_camera_picker_model.h"

#include "camera/pickers/five_camera_picker_model.h"

namespace sv {

OrbitCameraPickerModel::OrbitCameraPickerModel(ScreenContext context, OrbitCameraPickerRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

ScreenModel* OrbitCameraPickerModel::picker() const {
    return picker_;
}

void OrbitCameraPickerModel::start() {
    picker_ = static_cast<FiveCameraPickerModel*>(
        embed(FiveCameraPickerRoute{.selection = {route_.camera.camera, "overhead"},
                                    .onSelect =
                                        [this](FiveCameraSelection picked) {
                                            if (picked.camera < 1 || picked.camera > 4)
                                                return;
                                            route_.camera = {picked.camera, route_.camera.jibCut};
                                            if (route_.onSelect)
                                                route_.onSelect(route_.camera);
                                        },
                                    .photo = route_.photo,
                                    .imageRef = route_.imageRef}));
}

void OrbitCameraPickerModel::setCamera(CameraCutSelection camera) {
    route_.camera = std::move(camera);
    if (picker_)
        picker_->setSelection({route_.camera.camera, "overhead"});
}

} // namespace sv
