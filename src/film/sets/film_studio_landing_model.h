#pragma once

#include "routes/film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The film studio's front page: the campaign's heading and hero, and the way on to the set.
class FilmStudioLandingModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString button READ button NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    /// Only a published hero film is offered.
    Q_PROPERTY(bool heroFilm READ hasHeroFilm NOTIFY changed)

public:
    FilmStudioLandingModel(ScreenContext context, FilmStudioLandingRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString heading() const;
    QString button() const;
    QString caption() const;
    bool hasHeroFilm() const;

    Q_INVOKABLE void enterStudio();
    Q_INVOKABLE void playHeroFilm();

protected:
    void start() override;

private:
    const FilmStudioLandingRoute route_;
};

} // namespace sv
