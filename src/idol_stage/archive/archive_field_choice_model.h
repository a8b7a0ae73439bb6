/*
 * Lists the fields and closes the chooser with the picked one, which MediaArchiveModel::askField
 * awaits.
 */
#pragma once

#include "routes/lookbook_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The gallery's coach chooser: one button a field.
class ArchiveFieldChoiceModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList fields READ fields CONSTANT)

public:
    using ScreenModel::ScreenModel;

    // These strings are handed on as they stand, so the receiver must know them.
    static QStringList fields() { return {"acting", "dance", "vocal", "rap", "trot"}; }
    Q_INVOKABLE void choose(const QString& field) { finish<ArchiveFieldChoiceRoute>(field); }
};

} // namespace sv
