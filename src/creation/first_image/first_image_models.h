#pragma once

#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariant>

namespace sv {

/// The six sample looks on a page of their own; choosing to begin closes it with true.
class FirstImagePreviewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList samples READ samples NOTIFY changed)

public:
    FirstImagePreviewModel(ScreenContext context, FirstImagePreviewRoute) : ScreenModel(std::move(context)) {}

    QVariantList samples() const;
    Q_INVOKABLE void choose() { finish<FirstImagePreviewRoute>(true); }
};

/// A member's first generated image: save it, make a film with it, or choose photo and preferences again.
class FirstImageResultModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool owned READ owned NOTIFY changed)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton CONSTANT)

public:
    FirstImageResultModel(ScreenContext context, FirstImageResultRoute route);

    /// Still the signed-in member's page.
    bool owned() const { return isCurrent(); }
    QString file() const { return route_.file; }
    QString title() const;
    ScreenModel* saveButton() const { return saveButton_; }

    Q_INVOKABLE void makeVideo();
    Q_INVOKABLE void chooseAgain();

private:
    void start() override;
    Task<std::optional<QString>> ownFile();

    FirstImageResultRoute route_;
    ScreenModel* saveButton_ = nullptr;
};

} // namespace sv
