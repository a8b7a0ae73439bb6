#pragma once

#include "routes/film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// "MAKE IT YOURS": a card for each main film template, from snapshots taken as the strip is drawn.
class FilmTemplateStripModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Cards with id, title and poster.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale CONSTANT)

public:
    using ScreenModel::ScreenModel;

    QVariantList cards() const;
    double textScale() const { return textScale_; }

    Q_INVOKABLE QSizeF cardSize(double screenWidth) const;
    Q_INVOKABLE double metaHeight() const;
    /// Opens the card's template as it showed it.
    Q_INVOKABLE void openCard(const QString& id);

protected:
    void start() override;

private:
    double textScale_ = 1;
};

} // namespace sv
