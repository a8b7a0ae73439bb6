#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The coaching part of an analysis that the service returned: focus, criteria, exercises and the next
/// shooting task. Every line, the service's too, is shown translated.
class CoachingReportModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each {style, text}: style "heading", "strong", "body" or "gap".
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)

public:
    CoachingReportModel(ScreenContext context, CoachingReportRoute route)
        : ScreenModel(std::move(context)), coaching_(std::move(route.coaching)) {}

    QVariantList lines() const;

private:
    const Json coaching_;
};

} // namespace sv
