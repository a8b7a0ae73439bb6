#pragma once

#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariant>

namespace sv {

/// "코치 변경 · 12명": every roster coach in roster order; a card answers its coach's id.
class CoachChoiceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList coaches READ coaches NOTIFY changed)

public:
    CoachChoiceModel(ScreenContext context, CoachChoiceRoute) : ScreenModel(std::move(context)) {}

    /// "id", "name", "part", "motto", "image", "field".
    QVariantList coaches() const;
    Q_INVOKABLE void choose(const QString& id) { finish<CoachChoiceRoute>(id); }
};

/// A roster profile as a coach card shows it; empty for an unknown coach.
QVariantMap coachCard(const QString& id);

} // namespace sv
