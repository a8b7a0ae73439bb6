#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The shooting plan: records or imports one practice video, copies it into the account as a take that
/// carries the capture settings and the session, and opens its review. A practice scene's shoot ("scene" an
/// object) takes clips of up to 15 seconds and opens the scene review; any other up to 90 seconds and the
/// video page.
///
/// While the picker is open the capture waits under "pendingCapture". A clip that could not be saved stays
/// pending, and only RETRY SAVE leads on.
class ShootModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool sceneMode READ sceneMode CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canCapture READ canCapture NOTIFY changed)
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    Q_PROPERTY(QString light READ light NOTIFY changed)
    Q_PROPERTY(QStringList lights READ lights CONSTANT)
    /// The settings that every take carries, as "KEY · value" lines.
    Q_PROPERTY(QStringList settingLines READ settingLines NOTIFY changed)
    Q_PROPERTY(bool referencesShown READ referencesShown NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* lookbook READ lookbook NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* showcase READ showcase NOTIFY changed)

public:
    ShootModel(ScreenContext context, ShootRoute route);

    QString heading() const;
    QString subtitle() const;
    bool sceneMode() const { return scene().is_object(); }
    bool busy() const { return showsBusy(busy_); }
    bool canCapture() const { return !showsBusy(busy_) && !pendingFile_; }
    bool pending() const { return pendingFile_.has_value(); }
    QString light() const { return textAt(settings_, "light"); }
    QStringList lights() const;
    QStringList settingLines() const;
    bool referencesShown() const { return referencesShown_; }
    ScreenModel* lookbook() const { return lookbook_; }
    ScreenModel* showcase() const { return showcase_; }

    Q_INVOKABLE void record() { capture(Source::Camera); }
    Q_INVOKABLE void importClip() { capture(Source::Gallery); }
    Q_INVOKABLE void retrySave();
    Q_INVOKABLE void chooseLight(const QString& light);
    Q_INVOKABLE void toggleReferences();

private:
    enum class Source { Camera, Gallery };

    const Json& scene() const { return valueAt(route_.session, "scene"); }
    Json captureMap() const;
    void capture(Source source);
    Task<> runCapture(Source source);
    Task<> runRetry();
    Task<> commit(Json settings);
    void setBusy(bool busy);

    const ShootRoute route_;
    Json settings_;
    bool busy_ = false;
    bool referencesShown_ = false;
    std::optional<QString> pendingFile_;
    std::optional<Json> pendingSettings_;
    ScreenModel* lookbook_ = nullptr;
    ScreenModel* showcase_ = nullptr;
};

} // namespace sv
