#pragma once

#include "routes/camera_film_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The guide, "영상 저장" and "다음 단계" under a finished camera film. It knows nothing of the service or of
/// files: the panel hands it both operations.
class CameraVideoResultActionsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString koreanGuide READ koreanGuide NOTIFY changed)
    Q_PROPERTY(QString englishGuide READ englishGuide NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY changed)

public:
    CameraVideoResultActionsModel(ScreenContext context, CameraVideoResultActionsRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    /// "ready", "saving", "saved", "cancelled" or "failed".
    const QString& status() const { return status_; }
    QString koreanGuide() const;
    QString englishGuide() const;
    bool isBusy() const { return busy_; }
    bool isEnabled() const { return !busy_ && owned(); }

    Q_INVOKABLE void save() { launch(runSave()); }
    Q_INVOKABLE void next();

private:
    bool owned() const { return route_.current && route_.current(); }
    Task<> runSave();

    CameraVideoResultActionsRoute route_;
    QString status_ = "ready";
    bool busy_ = false;
};

} // namespace sv
