#pragma once

#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The casting meeting: the roster's coaches, four of them large, and a partner coach drawn by the clock.
/// Choosing a coach opens its chat. It keeps nothing and writes nothing.
class TasteSurveyHubModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Cards with id, image, name, part, motto, story and lead, rebuilt in the current language.
    Q_PROPERTY(QVariantList roster READ roster NOTIFY changed)
    Q_PROPERTY(QVariantList leads READ leads NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    QVariantList roster() const;
    QVariantList leads() const;

    Q_INVOKABLE void openCoach(const QString& id) { launch(openIntake(id)); }
    /// Draws the partner coach from the clock and shows the casting result.
    Q_INVOKABLE void revealPartner();

private:
    Task<> reveal(QString id);
    Task<> openIntake(QString id);
};

} // namespace sv
