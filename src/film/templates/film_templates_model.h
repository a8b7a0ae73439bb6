#pragma once

#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The main shell's "templates": the theater's template page, handed the shell's way to a field's coaching.
class FilmTemplatesModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* theater READ theater CONSTANT)

public:
    FilmTemplatesModel(ScreenContext context, FilmTemplatesRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    ScreenModel* theater() const { return theater_; }

protected:
    void start() override { theater_ = embed(TemplateH3Route{.chooseField = route_.onChoose}); }

private:
    const FilmTemplatesRoute route_;
    ScreenModel* theater_ = nullptr;
};

} // namespace sv
