#pragma once

#include "ui/navigation/screen_part.h"

namespace sv {

/// Behind `OfficialSiteLinks`: the outside AI services that the application works with.
class OfficialSites : public ScreenPart {
    Q_OBJECT
    QML_ELEMENT
    /// Each with `name`, `slug` and `logo`.
    Q_PROPERTY(QVariantList sites READ sites CONSTANT)

public:
    QVariantList sites() const;

    /// Opens the address that the settings give for `slug`, or else the service's usual home page.
    Q_INVOKABLE void visit(const QString& slug);
};

} // namespace sv
