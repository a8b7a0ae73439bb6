#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// One dance lesson of the catalog: its numbered steps, practice to one's own music, and the shoot page with
/// the lesson and its coach as the session.
class DanceLessonModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// "1. " and the step, and so on.
    Q_PROPERTY(QStringList steps READ steps NOTIFY changed)

public:
    DanceLessonModel(ScreenContext context, DanceLessonRoute route)
        : ScreenModel(std::move(context)), lesson_(std::move(route.lesson)) {}

    QString title() const { return sv::tr(part(0)); }
    QString heading() const { return sv::tr(part(2)); }
    QStringList steps() const;

    Q_INVOKABLE void practiseWithMusic();
    Q_INVOKABLE void shoot();

private:
    QString part(size_t index) const;

    const Json lesson_;
};

} // namespace sv
