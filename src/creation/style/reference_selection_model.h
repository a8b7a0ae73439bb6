/*
 * Backs a button that opens Photo Select, with a label that depends on the layout the route asks
 * for.
 */
#pragma once

#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class ReferenceSelectionModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString label READ label NOTIFY changed)

public:
    ReferenceSelectionModel(ScreenContext context, ReferenceSelectionRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QString label() const;
    Q_INVOKABLE void select() { launch(openSelection()); }

private:
    Task<> openSelection();

    // Held as a member because onChanged is called only after the opened page has returned.
    ReferenceSelectionRoute route_;
};

} // namespace sv
