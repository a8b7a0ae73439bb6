/*
 * Offers the choice between templates and makeup for a film and finishes the page with the chosen
 * one as its route's result.
 */
#pragma once

#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class FilmChoiceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScreenModel::ScreenModel;

    Q_INVOKABLE void chooseTemplates() { finish<FilmChoiceRoute>(FilmChoiceRoute::Result::Templates); }
    Q_INVOKABLE void chooseMakeup() { finish<FilmChoiceRoute>(FilmChoiceRoute::Result::Makeup); }
};

} // namespace sv
