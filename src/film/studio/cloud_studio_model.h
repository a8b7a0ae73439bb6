#pragma once

#include "base/async/single_flight.h"
#include "cloud/jobs/owed_results.h"
#include "cloud/jobs/poller.h"
#include "cloud/jobs/unknown_job.h"
#include "film/archive/film_archive.h"
#include "routes/film_routes.h"
#include "ui/navigation/busy_lane.h"

#include <QVariantList>

namespace sv {

class CloudApi;

/// The AI film studio: connects to the service, follows every job of the member, keeps each finished film in
/// the account's archive exactly once, and sends a request only after it is kept in the store, so that
/// sending it again carries the same request id. A new film is never requested from here: films wait for a
/// cost confirmation that this version does not have, and only a kept request is sent again.
class CloudStudioModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(QString task READ task NOTIFY changed)
    Q_PROPERTY(QString field READ field WRITE setField NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(QString sourceMime READ sourceMime NOTIFY changed)
    Q_PROPERTY(bool sourceIsImage READ sourceIsImage NOTIFY changed)
    Q_PROPERTY(QString reference READ reference NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY changed)
    Q_PROPERTY(bool rightsAccepted READ rightsAccepted WRITE setRightsAccepted NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY changed)
    Q_PROPERTY(bool configured READ configured CONSTANT)
    Q_PROPERTY(bool signedIn READ isMember CONSTANT)
    Q_PROPERTY(QString accountLine READ accountLine CONSTANT)
    Q_PROPERTY(bool online READ online NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    Q_PROPERTY(QString connectionError READ connectionError NOTIFY changed)
    Q_PROPERTY(QString connectionStatus READ connectionStatus NOTIFY changed)
    Q_PROPERTY(QString connectLabel READ connectLabel NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(QString lastRefresh READ lastRefresh NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString activityLine READ activityLine NOTIFY changed)
    Q_PROPERTY(QString providerLine READ providerLine NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString archiveNotice READ archiveNotice NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(bool preparingSource READ preparingSource NOTIFY changed)
    Q_PROPERTY(bool held READ held NOTIFY changed)
    Q_PROPERTY(bool keptInStore READ keptInStore NOTIFY changed)
    Q_PROPERTY(bool videoRemake READ videoRemake NOTIFY changed)
    Q_PROPERTY(bool selectedReference READ selectedReference NOTIFY changed)
    Q_PROPERTY(QString referenceTitle READ referenceTitle NOTIFY changed)
    Q_PROPERTY(QString referencePoster READ referencePoster NOTIFY changed)
    Q_PROPERTY(QVariantMap capabilities READ capabilityMap NOTIFY changed)
    // The film screen.
    Q_PROPERTY(bool previousOnFile READ previousOnFile NOTIFY changed)
    Q_PROPERTY(bool inputsLocked READ inputsLocked NOTIFY changed)
    Q_PROPERTY(bool waitingFilm READ waitingFilm NOTIFY changed)
    Q_PROPERTY(bool filmWorkInProgress READ filmWorkInProgress NOTIFY changed)
    Q_PROPERTY(QString filmGuide READ filmGuide NOTIFY changed)
    Q_PROPERTY(bool planNotReady READ planNotReady NOTIFY changed)
    Q_PROPERTY(bool referenceNotReady READ referenceNotReady NOTIFY changed)
    Q_PROPERTY(bool createEnabled READ createEnabled NOTIFY changed)
    Q_PROPERTY(int filmCount READ filmCount NOTIFY changed)
    Q_PROPERTY(bool showAllFilms READ showAllFilms WRITE setShowAllFilms NOTIFY changed)
    Q_PROPERTY(QVariantList filmCards READ filmCards NOTIFY changed)
    // The task page.
    Q_PROPERTY(QString jobFilter READ jobFilter WRITE setJobFilter NOTIFY changed)
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY changed)
    Q_PROPERTY(QVariantList taskChips READ taskChips NOTIFY changed)
    Q_PROPERTY(QVariantList taskCards READ taskCards NOTIFY changed)
    Q_PROPERTY(QString emptyJobsLine READ emptyJobsLine NOTIFY changed)
    Q_PROPERTY(QVariantList remakeTakes READ remakeTakes NOTIFY changed)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY changed)
    Q_PROPERTY(bool keepingResults READ keepingResults NOTIFY changed)
    Q_PROPERTY(QString keepingLine READ keepingLine NOTIFY changed)

public:
    CloudStudioModel(ScreenContext context, CloudStudioRoute route);

    QString face() const;
    const QString& task() const { return task_; }
    const QString& field() const { return field_; }
    void setField(const QString& field);
    const QString& source() const { return source_; }
    const QString& sourceMime() const { return sourceMime_; }
    bool sourceIsImage() const { return sourceMime_.startsWith("image/"); }
    const QString& reference() const { return reference_; }
    int seconds() const { return seconds_; }
    void setSeconds(int seconds);
    bool rightsAccepted() const { return rightsAccepted_; }
    void setRightsAccepted(bool accepted);
    const QString& prompt() const { return prompt_; }
    void setPrompt(const QString& prompt);
    bool configured() const;
    QString accountLine() const;
    /// Capabilities are loaded for the signed-in member, and no connection fails or runs.
    bool online() const;
    bool connected() const { return capabilities_.has_value(); }
    bool connecting() const { return connecting_; }
    const QString& connectionError() const { return connectionError_; }
    QString connectionStatus() const;
    QString connectLabel() const;
    bool refreshing() const { return refreshing_; }
    const QString& lastRefresh() const { return lastRefresh_; }
    bool busy() const { return busy_.isBusy(); }
    QString activityLine() const;
    /// Who handles what, and how long the service keeps its files; without the service's hours that sentence
    /// is left out. Translated.
    QString providerLine() const;
    const QString& notice() const { return notice_; }
    const QString& archiveNotice() const { return archiveNotice_; }
    bool submitting() const { return submitting_; }
    bool preparingSource() const { return preparingSource_; }
    bool held() const { return heldRequest_.has_value(); }
    bool keptInStore() const;
    bool videoRemake() const;
    bool selectedReference() const;
    bool selectedReferenceReady() const;
    QString referenceTitle() const;
    QString referencePoster() const;
    QVariantMap capabilityMap() const;
    bool previousOnFile() const { return held() || keptInStore(); }
    bool inputsLocked() const { return submitting_ || preparingSource_ || previousOnFile(); }
    bool waitingFilm() const;
    bool filmWorkInProgress() const {
        return submitting_ || preparingSource_ || busy_.isBusy() || waitingFilm();
    }
    QString filmGuide() const;
    bool planNotReady() const;
    bool referenceNotReady() const;
    bool createEnabled() const;
    int filmCount() const;
    bool showAllFilms() const { return showAllFilms_; }
    void setShowAllFilms(bool all);
    QVariantList filmCards();
    const QString& jobFilter() const { return jobFilter_; }
    void setJobFilter(const QString& filter);
    QVariantList filterChips() const;
    QVariantList taskChips() const;
    QVariantList taskCards() const;
    QString emptyJobsLine() const;
    QVariantList remakeTakes() const;
    bool sendEnabled() const;
    /// A finished job's film is still being kept in the archive.
    bool keepingResults() const { return !owed_.isSettled(); }
    /// What the page says while `keepingResults`: that this computer could not save a film, or that it keeps
    /// them.
    QString keepingLine() const;
    const Json& jobs() const { return jobs_; }
    bool conflictingPendingReference() const;
    bool mayGoBack() override { return !busy_.isBusy(); }

    Q_INVOKABLE void connectService() {
        launch(busy_.run([this] { return connect(); }));
    }
    Q_INVOKABLE void refreshJobs() {
        launch(busy_.run([this] { return refresh(); }));
    }
    Q_INVOKABLE void resume(const QString& jobId);
    Q_INVOKABLE void remove(const QString& jobId);
    Q_INVOKABLE void submit() { launch(submitTask()); }
    Q_INVOKABLE void sendAgain() {
        launch(busy_.run([this] { return sendPending(); }));
    }
    Q_INVOKABLE void save(const QString& jobId, bool openPlayer = true);
    Q_INVOKABLE void keepReview(const QString& jobId);
    Q_INVOKABLE void adoptSuggestion(const QString& jobId);
    Q_INVOKABLE void chooseTask(const QString& task);
    Q_INVOKABLE void pickFilmSource() { launch(videoRemake() ? pickFilmVideo() : pickFilmPhoto()); }
    Q_INVOKABLE void pick(bool image) {
        launch(busy_.run([this, image] { return pickMaterial(image); }));
    }
    Q_INVOKABLE void clearMaterial();
    Q_INVOKABLE void openBeautyStudio();
    Q_INVOKABLE void openRemake(const QString& file);
    Q_INVOKABLE void openTemplate(const QString& templateId);

    /// The verified archive file of a finished film, downloaded at most once at a time.
    Task<QString> resultFile(QString jobId);
    /// Archives every finished film that is not yet archived.
    Task<> archiveCompleted();
    /// The film's preview on its card.
    ScreenModel* previewOf(const QString& jobId);
    /// The coaching report of an analysis, made once a job, shown inside the job's card.
    ScreenModel* coachingOf(const QString& jobId, const Json& coaching);

protected:
    void start() override;
    void stop() override;

private:
    static constexpr Duration pollInterval = 10s;

    Task<> connect();
    Task<> refresh();
    Task<Poll> pollOnce();
    /// Polls every `pollInterval` until the page closes or connects again.
    Task<> followJobs();
    Task<> restoreLocalJobs();
    Task<> resumeJob(QString jobId);
    Task<> deleteJob(QString jobId);
    Task<> submitTask();
    Task<> submitRequest();
    Task<> sendPending();
    Task<Json> keepPendingSelection(Json body);
    Task<bool> confirmSelectedReference(Json* body);
    Task<> savePreparation();
    Task<> pickFilmPhoto();
    Task<> pickFilmVideo();
    Task<> pickMaterial(bool image);
    Task<> saveResult(QString jobId, bool openPlayer);
    Task<QString> fetch(QString jobId);
    Task<> keepAnalysisOf(QString jobId);
    void restoreSelection();
    void settleOnRefresh(const Json& serverJobs);
    film::FilmArchive archive() const;
    CloudApi& cloud() const;
    Json jobById(const QString& id) const;
    QString preparationKey() const;
    bool isOwner(const QString& uid) const { return isCurrent() && memberId() == uid; }
    /// The job runs by the last list, and the service has not known it for a while: what the list told of its
    /// state is gone.
    bool isLost(const Json& job) const;
    QVariantMap cardOf(const Json& job);

    const Json plan_;
    const Json survey_;
    Json activePlan_;
    QString task_ = "video";
    QString field_ = "dance";
    QString source_, sourceMime_, reference_, referenceMime_;
    int seconds_ = 8;
    bool rightsAccepted_ = false;
    QString prompt_;
    std::optional<Json> capabilities_;
    QString connectedUid_;
    bool connecting_ = false;
    QString connectionError_;
    Json jobs_ = Json::array();
    QString lastRefresh_;
    bool refreshing_ = false;
    BusyLane busy_;
    QString activity_ = "작업 처리 중"; // Fixed: the activity view's words
    int elapsedSeconds_ = 0;
    Timer busyTicker_;
    QString notice_;
    bool submitting_ = false;
    bool preparingSource_ = false;
    std::optional<Json> heldRequest_;
    std::optional<Json> requestMeta_;
    QString jobFilter_ = "all";
    QString matchedJobId_;
    bool showAllFilms_ = false;
    bool archiving_ = false;
    QString archiveNotice_;
    Poller poller_{*this};
    /// The service's "not found" while it runs a job of the member's.
    UnknownJob unknown_{clock(), pollInterval};
    /// The films of finished jobs, by job id, until each is in the archive or has failed with a message.
    OwedResults owed_{clock(), pollInterval};
    SingleFlight<QString> downloads_;
    std::map<QString, ScreenModel*> previews_;
    std::map<QString, ScreenModel*> coachings_;
};

} // namespace sv
