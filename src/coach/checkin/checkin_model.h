#pragma once

#include "core/language/ko_en_text.h"
#include "routes/coach_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/busy_lane.h"

namespace sv {

/// The coach check-in: a photo that stays on the device, a discipline, a goal and consent; then the service's
/// questions round by round; then the result with the first practice.
///
/// Every request body is journalled in the draft entry, and saved, before it is posted; "Check the same
/// request" posts the journalled bytes again, or reads the record back first, so a lost answer never leads
/// to a second, different request.
class CoachCheckInModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString coachName READ coachName NOTIFY changed)
    Q_PROPERTY(QString field READ field NOTIFY changed)
    /// Null while the discipline is offered; else the casting hub or the archived record, shown instead.
    Q_PROPERTY(sv::ScreenModel* replacement READ replacement NOTIFY changed)
    Q_PROPERTY(bool signedIn READ hasOwner CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool openForInput READ isOpenForInput NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY changed)
    Q_PROPERTY(bool pending READ isPending NOTIFY changed)
    Q_PROPERTY(bool optionalFinal READ isOptionalFinal NOTIFY changed)
    Q_PROPERTY(QString guideKorean READ guideKorean NOTIFY changed)
    Q_PROPERTY(QString guideEnglish READ guideEnglish NOTIFY changed)
    /// The photo's path in the account folder, or empty.
    Q_PROPERTY(QString photo READ photoPath NOTIFY changed)
    Q_PROPERTY(QString goal READ goal WRITE setGoal NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    /// Rows with key (the question id), prompt, single, hint, text and options (id, label, chosen).
    Q_PROPERTY(sv::RowModel* questions READ questions CONSTANT)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY changed)
    Q_PROPERTY(bool mainEnabled READ isMainEnabled NOTIFY changed)
    Q_PROPERTY(bool offersRestart READ offersRestart NOTIFY changed)
    /// summary, observations, practiceTitle, instructions and limitations of a completed record.
    Q_PROPERTY(QVariantMap result READ result NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* surveyCoaching READ surveyCoaching NOTIFY changed)

public:
    CoachCheckInModel(ScreenContext context, CoachCheckInRoute route);

    const QString& coachName() const { return coachName_; }
    const QString& field() const { return field_; }
    ScreenModel* replacement() const { return replacement_; }
    bool hasOwner() const { return !owner_.isEmpty(); }
    bool isBusy() const { return busy_.isBusy(); }
    bool isOpenForInput() const { return !busy_.isBusy() && !isPending(); }
    bool hasRecord() const { return record_.is_object(); }
    bool isCompleted() const;
    bool isPending() const { return pending_.is_object(); }
    bool isOptionalFinal() const;
    QString guideKorean() const { return guide().korean; }
    QString guideEnglish() const { return guide().english; }
    QString photoPath() const;
    const QString& goal() const { return goal_; }
    void setGoal(const QString& goal);
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    RowModel* questions() { return &questions_; }
    QString progressText() const;
    double progress() const;
    const QString& message() const { return message_; }
    QString mainLabel() const;
    bool isMainEnabled() const;
    bool offersRestart() const;
    QVariantMap result() const;
    ScreenModel* surveyCoaching() const { return surveyCoaching_; }

    Q_INVOKABLE void proceed();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void choosePhoto();
    Q_INVOKABLE void selectField(const QString& field);
    Q_INVOKABLE void chooseOption(const QString& questionId, const QString& optionId);
    Q_INVOKABLE void writeAnswer(const QString& questionId, const QString& text);
    Q_INVOKABLE void restartUnconfirmed();
    Q_INVOKABLE void deleteRecord();
    Q_INVOKABLE void signIn();

    /// The first Back saves the draft; the page closes once it is on disk.
    bool mayGoBack() override;

    /// For tests: the state operations, each under the guard as the page's controls run them.
    Task<> runStart() {
        return guarded([this] { return startIntake(); });
    }
    Task<> runSubmit(bool skip) {
        return guarded([this, skip] { return submitAnswers(skip); });
    }
    Task<> runRecover() { return recover(); }
    Task<> runDelete() { return removeRecord(); }
    Task<> runPurge() { return purgeExpiredRecords(); }
    const Json& record() const { return record_; }
    const Json& journal() const { return pending_; }

private:
    void start() override;
    KoEnText guide() const;

    // The protocol (checkin_model.cpp).
    Task<> guarded(std::function<Task<>()> action);
    void ensureCurrent() const;
    Task<> save();
    void queueSave();
    void restore();
    Task<> startIntake();
    Task<> postCreate();
    Task<> accept(Json reply);
    Task<> submitAnswers(bool skip);
    Task<> sendPendingAnswers();
    Task<> recover();
    Task<> readBack();
    Task<> restart();
    Task<> switchField(QString field);
    Json draftEntry() const;
    void updateQuestions();
    void fail(const std::exception& failure);

    // What lies on the device (checkin_local.cpp).
    Task<> pickPhoto();
    Task<> purgeExpiredRecords();
    Task<> removeRecord();
    Task<> deleteNow();
    Task<> removeSnapshots(QSet<QString> ids);
    Task<> openPractice();
    void embedShownParts();

    const QString owner_;
    QString field_;
    QString coachId_;
    QString coachName_;
    std::function<void(const Json&)> onOpenPractice_;
    QString goal_;
    Json photo_;
    Json record_;
    Json pending_;
    Json answers_ = Json::object();
    bool consent_ = false;
    BusyLane busy_;
    bool readyToLeave_ = false;
    bool leaving_ = false;
    QString message_;
    Timer saveTimer_;
    RowModel questions_;
    ScreenModel* replacement_ = nullptr;
    ScreenModel* surveyCoaching_ = nullptr;
};

} // namespace sv
