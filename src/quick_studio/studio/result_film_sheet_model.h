#pragma once

#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariant>

namespace sv {

/// The sheet that turns a first result into a film: a row for each main film template, which closes it with
/// that template's id, beside the makeup film that is not offered yet.
class ResultFilmSheetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each with "id" and "title", the published title or the template's own.
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)

public:
    ResultFilmSheetModel(ScreenContext context, QuickResultFilmRoute) : ScreenModel(std::move(context)) {}

    QVariantList templates() const;
    Q_INVOKABLE void choose(const QString& templateId);

private:
    void start() override;
};

} // namespace sv
