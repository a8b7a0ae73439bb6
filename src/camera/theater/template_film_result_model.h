#pragma once

#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class BeautyApi;

/// "나의 템플릿 영상": one finished template film, played from the service and saved from its local file.
class TemplateFilmResultModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(sv::ScreenModel* film READ film CONSTANT)
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton CONSTANT)

public:
    TemplateFilmResultModel(ScreenContext context, TemplateFilmResultRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    /// The title, " · ", the length and "초".
    QString heading() const;
    ScreenModel* film() const { return film_; }
    ScreenModel* saveButton() const { return saveButton_; }

protected:
    void start() override;
    void stop() override;

private:
    const TemplateFilmResultRoute route_;
    std::shared_ptr<BeautyApi> client_;
    ScreenModel* film_ = nullptr;
    ScreenModel* saveButton_ = nullptr;
};

} // namespace sv
