#pragma once

#include "cloud/catalogs/camera_cut_selection.h"
#include "makeup_film/diary/makeup_film_model.h"

namespace sv {

/// The diary's camera cut, chosen on the orbit picker in a dialog of its own. A choice goes to the diary's
/// draft first; when the draft keeps another camera, the picker is made again on that one. A job that
/// begins or turns up meanwhile closes the dialog.
struct DiaryCameraRoute {
    static constexpr auto name = "makeup-diary-camera";

    std::shared_ptr<MakeupFilmModel> diary;
};

class DiaryCameraModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::MakeupFilmModel* diary READ diary CONSTANT)
    Q_PROPERTY(sv::ScreenModel* picker READ picker NOTIFY changed)

public:
    DiaryCameraModel(ScreenContext context, DiaryCameraRoute route);

    MakeupFilmModel* diary() const { return diary_.get(); }
    ScreenModel* picker() const { return picker_; }

protected:
    void start() override;

private:
    void showPicker();
    Task<> choose(CameraCutSelection selection);

    std::shared_ptr<MakeupFilmModel> diary_;
    ScreenModel* picker_ = nullptr;
};

} // namespace sv
