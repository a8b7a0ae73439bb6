#include "camera/pickers/public_studio_picker_model.h"

#include "camera/pickers/camera_stages.h"
#include "cloud/content/public_studio_source.h"

namespace sv {

PublicStudioPickerModel::PublicStudioPickerModel(ScreenContext context, PublicStudioPickerRoute route)
    : CameraPickerSession(std::move(context),
                          // Fixed: the public-studio layout shows its camera names as written
                          {.labels = {"정면", "좌측", "우측", "후면 부감", "정면 로우샷"},
                           .translated = false,
                           .scene = "studio",
                           .inputPrefix = "public-studio-input-"},
                          route.selection.camera, {}, route.imageRef),
      onSelect_(std::move(route.onSelect)) {}

QPointF PublicStudioPickerModel::diagramMarker(int camera) const {
    return publicStudioStage::diagramMarker(camera);
}

QPointF PublicStudioPickerModel::mapMarker(int camera) const {
    return publicStudioStage::mapMarker(camera);
}

double PublicStudioPickerModel::legendLeft(int camera) const {
    return publicStudioStage::legendLeft(camera);
}

double PublicStudioPickerModel::legendWidth(int camera) const {
    return publicStudioStage::legendWidth(camera);
}

void PublicStudioPickerModel::report(int camera) {
    if (onSelect_)
        onSelect_({camera});
}

std::shared_ptr<AnglePreviewController>
PublicStudioPickerModel::makeController(AnglePreviewController::Hooks hooks) {
    return std::make_shared<PublicStudioPreviewController>(std::move(hooks));
}

Task<IdolStageSource> PublicStudioPickerModel::loadImage() {
    co_return co_await loadPublicStudioSource(context()->services(), imageRef());
}

} // namespace sv
