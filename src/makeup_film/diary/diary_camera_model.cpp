#include "makeup_film/diary/diary_camera_model.h"

#include "cloud/catalogs/camera_cut_selection.h"
#include "routes/camera_routes.h"

namespace sv {

DiaryCameraModel::DiaryCameraModel(ScreenContext context, DiaryCameraRoute route)
    : ScreenModel(std::move(context)), diary_(std::move(route.diary)) {}

// A job holds its camera, also one that the diary found only after the dialog opened.
void DiaryCameraModel::start() {
    // Only a diary opens the dialog; opened by its name alone there is nothing to choose for.
    if (!diary_) {
        dismiss();
        return;
    }
    follow(*diary_, &MakeupFilmModel::changed, [this] {
        if (!diary_->canChooseCamera() && isCurrent())
            dismiss();
    });
    showPicker();
}

// The picker follows its own picks; it is made again only to show a camera that it did not pick.
void DiaryCameraModel::showPicker() {
    if (picker_)
        unembed(picker_);
    picker_ = embed(OrbitCameraPickerRoute{
        .camera = CameraCutSelection::fromJson(diary_->state().camera),
        .onSelect = [this](CameraCutSelection selection) { launch(choose(std::move(selection))); },
        .photo = diary_->photo()});
    emit changed();
}

Task<> DiaryCameraModel::choose(CameraCutSelection selection) {
    co_await diary_->chooseCamera(selection.toJson());
    if (isCurrent() && CameraCutSelection::fromJson(diary_->state().camera) != selection)
        showPicker();
}

} // namespace sv
