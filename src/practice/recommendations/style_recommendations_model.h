#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The film styles that an analysis recommends, as poster cards. Choosing one hands the template to the
/// caller, or opens its page; it never starts a film by itself. Its texts are shown as written.
class StyleRecommendationsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each {templateId, title, poster, reason}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    StyleRecommendationsModel(ScreenContext context, StyleRecommendationsRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    QVariantList cards() const;

    Q_INVOKABLE void choose(const QString& templateId);

protected:
    void start() override;

private:
    const StyleRecommendationsRoute route_;
};

} // namespace sv
