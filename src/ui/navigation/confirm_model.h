/*
 * Puts a yes-or-no question to the member and returns the answer to whoever opened the route. The
 * wording comes from the route and stays the same while the screen lives, so the properties need
 * no change signal.
 */
#pragma once

#include "routes/common_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class ConfirmModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)

public:
    ConfirmModel(ScreenContext context, ConfirmRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString title() const { return route_.title; }
    QString text() const { return route_.text; }
    QString cancelLabel() const { return route_.cancelLabel; }
    QString confirmLabel() const { return route_.confirmLabel; }

    // Refusing is an answer too: the caller gets false, while a dialog closed by Back gives it no
    // value at all.
    Q_INVOKABLE void answer(bool confirmed) { finish<ConfirmRoute>(confirmed); }

private:
    ConfirmRoute route_;
};

} // namespace sv
