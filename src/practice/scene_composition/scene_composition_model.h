#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class BeautyApi;

/// Puts the member's portrait into a chosen stage scene. It proves the scene and the photo to the service and
/// checks every answer against its own digests; a finished composition is shown only once its bytes match.
/// It never starts a composition and never polls.
class SceneCompositionModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sameOwner READ sameOwner NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString sceneSource READ sceneSource CONSTANT)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString resultFile READ resultFile NOTIFY changed)

public:
    SceneCompositionModel(ScreenContext context, SceneCompositionRoute route);

    bool sameOwner() const { return isMember() && isCurrent(); }
    bool isBusy() const { return showsBusy(busy_); }
    const QString& sceneSource() const { return route_.sceneSource; }
    const QString& photo() const { return photo_; }
    QString message() const { return message_.isEmpty() ? QString() : sv::tr(message_); }
    const QString& resultFile() const { return resultFile_; }
    QString draftKey() const { return "sceneCompositionDraft:" + route_.sceneSource; }

    Q_INVOKABLE void retry() { photo_.isEmpty() ? launch(checkScene()) : launch(prepare()); }
    Q_INVOKABLE void pickPhoto() { launch(pick()); }
    Q_INVOKABLE void create() { launch(prepare()); }
    Q_INVOKABLE void continueToMakeup();

protected:
    void start() override;

private:
    const std::shared_ptr<BeautyApi>& api();
    Task<> restore();
    Task<> checkScene();
    /// The opening check or the list of projects failed.
    void failCheck(const std::exception& failure);
    Task<> findFinished(Json proof);
    Task<> pick();
    Task<> keepPicked();
    Task<> prepare();
    Task<QString> digestOfPhoto() const;

    const SceneCompositionRoute route_;
    std::shared_ptr<BeautyApi> api_;
    QString photo_;
    QString photoFileName_;
    QString sourceId_;
    QString message_;
    QString resultFile_;
    Json resultManifest_ = nullptr;
    bool busy_ = false;
};

} // namespace sv
