#pragma once

#include "cloud/jobs/unknown_job.h"
#include "practice/analysis/analysis_job.h"
#include "routes/practice_routes.h"
#include "ui/navigation/busy_lane.h"

namespace sv {

/// AI coaching on one take: the member's video goes to the service as an analysis job, with the scene and
/// the learner context. The body, video and all, is kept under "sceneReviews" as "unconfirmed" before it is
/// posted and until the job has succeeded; a press on CHECK posts that same body under its request id again.
/// Nothing is sent without a press. A review of the video with a production prompt leads to the film studio.
class SceneReviewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The archived record, shown instead for a field this version no longer offers; else null.
    Q_PROPERTY(sv::ScreenModel* replacement READ replacement CONSTANT)
    Q_PROPERTY(QString sceneTitle READ sceneTitle CONSTANT)
    Q_PROPERTY(QString brief READ brief CONSTANT)
    Q_PROPERTY(QStringList guideLines READ guideLines NOTIFY changed)
    Q_PROPERTY(bool showsActionsGuide READ showsActionsGuide NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool usable READ isUsable NOTIFY changed)
    Q_PROPERTY(bool hasAnalysis READ hasAnalysis NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QStringList observations READ observations NOTIFY changed)
    Q_PROPERTY(QString nextStep READ nextStep NOTIFY changed)
    Q_PROPERTY(QString limitations READ limitations NOTIFY changed)
    Q_PROPERTY(QStringList criteria READ criteria NOTIFY changed)
    Q_PROPERTY(bool hasMediaReview READ hasMediaReview NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* recommendations READ recommendations NOTIFY changed)
    /// "consent" before a first request, "login" without a member, else "check" or "review".
    Q_PROPERTY(bool showsConsent READ showsConsent NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(bool actionEnabled READ isActionEnabled NOTIFY changed)

public:
    SceneReviewModel(ScreenContext context, SceneReviewRoute route);

    ScreenModel* replacement() const { return replacement_; }
    QString sceneTitle() const;
    QString brief() const;
    QStringList guideLines() const;
    bool showsActionsGuide() const { return guideLines().isEmpty(); }
    bool isBusy() const { return busy_.isBusy(); }
    bool isUsable() const { return !busy_.isBusy() && isCurrent(); }
    bool hasAnalysis() const { return analysis().is_object(); }
    QString summary() const;
    QStringList observations() const;
    QString nextStep() const;
    QString limitations() const;
    QStringList criteria() const;
    bool hasMediaReview() const;
    ScreenModel* recommendations() const { return recommendations_; }
    bool showsConsent() const { return !hasAnalysis() && !record_.is_object(); }
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    QString action() const;
    bool isActionEnabled() const;

    Q_INVOKABLE void review() {
        launch(guard([this] { return send(); }));
    }
    Q_INVOKABLE void check() {
        launch(guard([this] { return poll(); }));
    }
    Q_INVOKABLE void play() {
        launch(guard([this] { return playTake(); }));
    }
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void createFilm();

    const Json& record() const { return record_; }
    int polls() const { return polls_; }

protected:
    void start() override;

private:
    Task<> guard(std::function<Task<>()> action);
    void ensureCurrent() const;
    Task<> send();
    Task<Json> newBody();
    Task<> poll();
    Task<> playTake();
    Task<> persist(Json record);
    void schedule();
    void adopt(Json record);
    Json analysis() const;
    QString field() const;

    const SceneReviewRoute route_;
    const QString language_;
    const QString owner_;
    std::string key_;
    Json record_;
    bool consent_ = false;
    BusyLane busy_;
    QString error_;
    int polls_ = 0;
    Timer timer_;
    UnknownJob unknown_{clock(), analysis::pollInterval};
    ScreenModel* replacement_ = nullptr;
    ScreenModel* recommendations_ = nullptr;
};

} // namespace sv
