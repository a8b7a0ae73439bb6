#pragma once

#include "routes/practice_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The practice scene of one saved session: the scene to play, the coach and the coaching connection, and
/// every take of the session with its review of the video. It keeps no state of its own and follows the
/// store, so a review shows on its take as soon as it is filed.
class CoachingFlowModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The archived record, shown instead for a field this version no longer offers; else null.
    Q_PROPERTY(sv::ScreenModel* replacement READ replacement CONSTANT)
    Q_PROPERTY(QString barTitle READ barTitle CONSTANT)
    Q_PROPERTY(QString sceneTitle READ sceneTitle NOTIFY changed)
    Q_PROPERTY(QString coachName READ coachName CONSTANT)
    Q_PROPERTY(bool showsShootGuide READ showsShootGuide CONSTANT)
    Q_PROPERTY(QString reference READ reference NOTIFY changed)
    Q_PROPERTY(QString challenge READ challenge NOTIFY changed)
    Q_PROPERTY(QStringList focus READ focus NOTIFY changed)
    Q_PROPERTY(bool canChangeScene READ canChangeScene CONSTANT)
    Q_PROPERTY(sv::ScreenModel* profile READ profile CONSTANT)
    Q_PROPERTY(sv::ScreenModel* status READ status CONSTANT)
    /// Each {key, number, summary, nextSteps, reviewed, canFilm}, newest first.
    Q_PROPERTY(QVariantList takes READ takes NOTIFY changed)

public:
    CoachingFlowModel(ScreenContext context, CoachingFlowRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    ScreenModel* replacement() const { return replacement_; }
    QString barTitle() const;
    QString sceneTitle() const;
    QString coachName() const;
    bool showsShootGuide() const;
    QString reference() const;
    QString challenge() const;
    QStringList focus() const;
    bool canChangeScene() const { return bool(route_.onChangeScene); }
    ScreenModel* profile() const { return profile_; }
    ScreenModel* status() const { return status_; }
    QVariantList takes() const;

    Q_INVOKABLE void record();
    Q_INVOKABLE void changeScene();
    Q_INVOKABLE void playTake(const QString& id);
    Q_INVOKABLE void reviewTake(const QString& id, bool film);

protected:
    void start() override;

private:
    QList<Json> sessionTakes() const;
    std::optional<Json> reviewFor(const Json& take) const;
    Json scene() const { return objectAt(route_.session, "scene"); }
    QString coachId() const;

    const CoachingFlowRoute route_;
    ScreenModel* replacement_ = nullptr;
    ScreenModel* profile_ = nullptr;
    ScreenModel* status_ = nullptr;
};

} // namespace sv
