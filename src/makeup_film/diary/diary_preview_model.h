#pragma once

#include "makeup_film/diary/makeup_film_model.h"

namespace sv {

/// The wipe viewer enlarged to the whole window. It shows the diary's own players and divider, so nothing
/// is opened again and a drag here is a drag there.
struct DiaryPreviewRoute {
    static constexpr auto name = "makeup-diary-preview";

    std::shared_ptr<MakeupFilmModel> diary;
};

class DiaryPreviewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::MakeupFilmModel* diary READ diary CONSTANT)

public:
    DiaryPreviewModel(ScreenContext context, DiaryPreviewRoute route)
        : ScreenModel(std::move(context)), diary_(std::move(route.diary)) {}

    MakeupFilmModel* diary() const { return diary_.get(); }

private:
    std::shared_ptr<MakeupFilmModel> diary_;
};

} // namespace sv
