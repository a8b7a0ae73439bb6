/*
 * Lends the limits and starting day of a route to QML as ISO text, and turns the picked text back
 * into a QDate that finishes the screen. The route is stored once at construction, so the
 * properties are constant and need no change signal.
 */
#pragma once

#include "routes/common_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class DatePickerModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString helpText READ helpText CONSTANT)
    Q_PROPERTY(QString firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QString lastDate READ lastDate CONSTANT)
    Q_PROPERTY(QString initialDate READ initialDate CONSTANT)

public:
    DatePickerModel(ScreenContext context, DatePickerRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString helpText() const { return route_.helpText; }
    QString firstDate() const { return route_.first.toString(Qt::ISODate); }
    QString lastDate() const { return route_.last.toString(Qt::ISODate); }
    QString initialDate() const { return route_.initial.toString(Qt::ISODate); }

    Q_INVOKABLE void pick(const QString& date) {
        // Text that is not an ISO date becomes an invalid QDate and is handed on as such.
        finish<DatePickerRoute>(QDate::fromString(date, Qt::ISODate));
    }

private:
    DatePickerRoute route_;
};

} // namespace sv
