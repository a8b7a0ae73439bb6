#pragma once

#include "makeup_film/diary/film_result_model.h"
#include "routes/studio_routes.h"

namespace sv {

class BeautyApi;

/// "나의 템플릿 영상": one finished template film, played from the service and saved from its local file.
class TemplateFilmResultModel : public FilmResultModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString heading READ heading CONSTANT)

public:
    TemplateFilmResultModel(ScreenContext context, TemplateFilmResultRoute route)
        : FilmResultModel(std::move(context)), route_(std::move(route)) {}

    /// The title, " · ", the length and "초"; what the job lacks is left out, with its separator.
    QString heading() const;

protected:
    void start() override;
    void stop() override;

private:
    const TemplateFilmResultRoute route_;
    std::shared_ptr<BeautyApi> client_;
};

} // namespace sv
