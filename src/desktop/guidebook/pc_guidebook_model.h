#pragma once

#include "desktop/shell/pc_view_model.h"

namespace sv {

/// The guidebook's wording, which an operator does not edit, and where its steps lead.
class PcGuidebookModel : public PcViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "id", "title", "text"
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    /// "portrait", "name", "role", "lines"
    Q_PROPERTY(QVariantList guides READ guides NOTIFY changed)
    /// "label", "value"
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    /// "title", and "rows" of "label" and "value"
    Q_PROPERTY(QVariantList featureMap READ featureMap NOTIFY changed)

public:
    using PcViewModel::PcViewModel;

    static QVariantList steps();
    static QVariantList guides();
    static QVariantList questions();
    static QVariantList featureMap();

    Q_INVOKABLE void guideGo(const QString& id);
};

} // namespace sv
