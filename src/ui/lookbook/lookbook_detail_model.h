#pragma once

#include "routes/lookbook_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Opens the player on a built-in film and the others of its section, as they are published now.
void openGlamFilm(ScreenModel& screen, const ArchiveMedia& film);

class LookbookDetailModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool available MEMBER available_ CONSTANT)
    /// Null for a guest, for whom nothing is fetched or played.
    Q_PROPERTY(sv::ScreenModel* playlist MEMBER playlist_ CONSTANT)

public:
    LookbookDetailModel(ScreenContext context, LookbookDetailRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

protected:
    void start() override;

private:
    const LookbookDetailRoute route_;
    bool available_ = false;
    ScreenModel* playlist_ = nullptr;
};

} // namespace sv
