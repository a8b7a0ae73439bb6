#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The coaches of one training field: its picture, the member's coaching preferences and a row a roster
/// coach, as the operator has published them. A field this version does not offer shows the casting hub.
class CoachPageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The casting hub, shown instead for a field that is not on offer; else null.
    Q_PROPERTY(sv::ScreenModel* replacement READ replacement CONSTANT)
    Q_PROPERTY(QString field READ field CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(sv::ScreenModel* preferences READ preferences CONSTANT)
    /// Each a profile as the coach rows read it.
    Q_PROPERTY(QVariantList coaches READ coaches NOTIFY changed)

public:
    CoachPageModel(ScreenContext context, CoachRoute route)
        : ScreenModel(std::move(context)), field_(std::move(route.field)) {}

    ScreenModel* replacement() const { return replacement_; }
    const QString& field() const { return field_; }
    QString label() const;
    QString picture() const;
    ScreenModel* preferences() const { return preferences_; }
    QVariantList coaches() const;

    Q_INVOKABLE void openCoach(const QString& id);

protected:
    void start() override;

private:
    const QString field_;
    ScreenModel* replacement_ = nullptr;
    ScreenModel* preferences_ = nullptr;
};

} // namespace sv
