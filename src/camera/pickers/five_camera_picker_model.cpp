#include "camera/pickers/five_camera_picker_model.h"

#include "camera/pickers/camera_stages.h"

namespace sv {

FiveCameraPickerModel::FiveCameraPickerModel(ScreenContext context, FiveCameraPickerRoute route)
    : CameraPickerSession(std::move(context),
                          {.labels = {QT_TR_NOOP("좌측"), QT_TR_NOOP("정면"), QT_TR_NOOP("우측"),
                                      QT_TR_NOOP("정면 부감"), QT_TR_NOOP("정면 로우샷")},
                           .scene = "portrait",
                           .inputPrefix = "orbit-input-"},
                          route.selection.camera, route.photo, route.imageRef),
      selection_(route.selection),
      onSelect_(std::move(route.onSelect)) {}

void FiveCameraPickerModel::setSelection(FiveCameraSelection selection) {
    const bool otherCamera = selection.camera != selection_.camera;
    selection_ = std::move(selection);
    if (otherCamera)
        setCamera(selection_.camera);
    emit changed();
}

QPointF FiveCameraPickerModel::marker(int camera) const {
    return fiveCameraStage::marker(camera);
}

QPointF FiveCameraPickerModel::lens(int camera) const {
    return fiveCameraStage::lens(camera);
}

double FiveCameraPickerModel::wedgeHalfWidth() const {
    return fiveCameraStage::wedgeHalfWidth(camera(), selection_.jibCut);
}

void FiveCameraPickerModel::report(int camera) {
    selection_.camera = camera;
    if (onSelect_)
        onSelect_(selection_);
}

std::shared_ptr<AnglePreviewController>
FiveCameraPickerModel::makeController(AnglePreviewController::Hooks hooks) {
    return std::make_shared<FiveAnglePreviewController>(std::move(hooks));
}

Task<IdolStageSource> FiveCameraPickerModel::loadImage() {
    co_return IdolStageSource(*co_await service<IdolStageSourceLoader>().load(imageRef()));
}

bool FiveCameraPickerModel::restoresAtStart() const {
    return isMember() && (!photo().isEmpty() || !imageRef().isEmpty());
}

} // namespace sv
