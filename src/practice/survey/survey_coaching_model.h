#pragma once

#include "cloud/jobs/poller.h"
#include "cloud/jobs/unknown_job.h"
#include "practice/analysis/analysis_job.h"
#include "routes/practice_routes.h"
#include "ui/navigation/busy_lane.h"

namespace sv {

/// AI coaching on a survey's answers: one analysis job a distinct request, kept under "surveyCoaching" by
/// member and request key, so that reopening the same survey shows the kept job and sends nothing. The body
/// is kept as "unconfirmed" before it is posted; "같은 요청 접수 확인" posts it again under the same request
/// id.
class SurveyCoachingModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// False for a guest or once the account has changed: then only `reopenText` shows.
    Q_PROPERTY(bool forMember READ isForMember NOTIFY changed)
    Q_PROPERTY(QString reopenText READ reopenText CONSTANT)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(bool configured READ isConfigured CONSTANT)
    Q_PROPERTY(bool hasAnalysis READ hasAnalysis NOTIFY changed)
    /// "none", "unconfirmed" or "sent".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(bool following READ isFollowing NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(bool canRequest READ canRequest NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QStringList observations READ observations NOTIFY changed)
    Q_PROPERTY(QString limitations READ limitations NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* recommendations READ recommendations NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* report READ report NOTIFY changed)

public:
    SurveyCoachingModel(ScreenContext context, SurveyCoachingRoute route);

    bool isForMember() const;
    // Fixed: shown as written to another account
    QString reopenText() const { return "현재 계정에서 코칭을 다시 열어 주세요."; }
    QString heading() const;
    bool isConfigured() const;
    bool hasAnalysis() const { return analysis().is_object(); }
    QString phase() const;
    /// The running analysis's state; nothing once the service has not known it for a while.
    QString statusLine() const;
    /// The running analysis is read on: not past the poll's limit, nor once the service has not known it for
    /// a while.
    bool isFollowing() const;
    bool isBusy() const { return busy_.isBusy(); }
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    bool canRequest() const { return !busy_.isBusy() && consent_ && isForMember(); }
    const QString& error() const { return error_; }
    QString summary() const;
    QStringList observations() const;
    QString limitations() const;
    ScreenModel* recommendations() const { return recommendations_; }
    ScreenModel* report() const { return report_; }

    Q_INVOKABLE void request() {
        launch(guard([this] { return send(); }));
    }
    Q_INVOKABLE void check() {
        launch(guard([this] { return checkOnce(); }));
    }

    const Json& record() const { return record_; }
    const QString& cacheKey() const { return cacheKey_; }
    int polls() const { return polls_; }

protected:
    void start() override;

private:
    Task<> guard(std::function<Task<>()> action);
    Task<> send();
    /// Asks for the job's state once, and follows it while it runs.
    Task<> checkOnce();
    Task<> read();
    Task<> followingRead();
    Task<> persist(Json record);
    /// Follows a running job by itself, at most `analysis::pollLimit` polls since the last send.
    void schedule();
    Task<> followJob();
    Task<Poll> pollOnce();
    void adopt(Json record);
    const Json& analysis() const { return valueAt(record_, "analysis"); }

    SurveyCoachingRoute route_;
    const QString language_;
    Json requestSurvey_;
    QString cacheKey_;
    Json record_;
    QString error_;
    BusyLane busy_;
    bool consent_ = false;
    int polls_ = 0;
    Poller poller_{*this};
    UnknownJob unknown_{clock(), analysis::pollInterval};
    ScreenModel* recommendations_ = nullptr;
    ScreenModel* report_ = nullptr;
};

} // namespace sv
