#pragma once

#include "camera/drama/drama_films.h"
#include "camera/drama/drama_job.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/owed_results.h"
#include "cloud/jobs/poller.h"
#include "cloud/jobs/unknown_job.h"
#include "desktop/monitor/pc_part_model.h"
#include "desktop/sets/drama_sets.h"
#include "ui/navigation/screen_model.h"

#include <set>

namespace sv {

class BeautyApi;
class DramaSetPartModel;

/// A set seen by five cameras, with the member in it: one face photo and consent, one job that starts each
/// camera, a read every 10 seconds until every camera has ended, and the stills kept in the account folder.
///
/// The job's id is the request id, stored under "dramaStillsV1:" before the create leaves. A create whose
/// answer was lost is read by that id, and a stored job whose cameras wait is started again once, so a job
/// is never paid twice. A set counts as in progress until each of its stills is kept or has failed with a
/// message (`OwedResults`): its shoot is not offered again before, and each set stays listed under
/// "dramaOwedV1:" until then, so that an opening of the page fetches it again, also one that a newer set
/// has replaced. A set that the service has not known for a while (`UnknownJob`) is looked for on, and the
/// member may shoot another. A camera whose still cannot be fetched ends without it, and the status line
/// says so.
class DramaSetModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool studio READ isStudio CONSTANT)
    Q_PROPERTY(QString setId READ setId CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString earlierResults READ earlierResults NOTIFY changed)
    Q_PROPERTY(QString quotaLabel READ quotaLabel NOTIFY changed)
    Q_PROPERTY(bool hasJob READ hasJob NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(bool canShoot READ canShoot NOTIFY changed)
    Q_PROPERTY(bool hasStills READ hasStills NOTIFY changed)
    Q_PROPERTY(bool canFilm READ canFilm NOTIFY changed)
    Q_PROPERTY(int selectedCam READ selectedCam WRITE select NOTIFY changed)
    /// Of cameras 1 to 5: n, title, own (the member's still file, or empty), sample, fallback, state
    /// ("rendering", "attention" or empty) and selected.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QVariantMap monitor READ monitor NOTIFY changed)
    /// The save button of the selected camera's still; null without one.
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton NOTIFY changed)
    /// The part page of a studio set; null for a plain set.
    Q_PROPERTY(sv::PcPartModel* part READ part CONSTANT)

public:
    static constexpr int pollSeconds = 10;
    static constexpr int filmRetrySeconds = 15;

    DramaSetModel(ScreenContext context, DramaSetRoute route);

    const DramaSet& set() const { return set_; }
    bool isStudio() const { return !set_.kind.isEmpty(); }
    const QString& setId() const { return set_.setId; }
    QString title() const { return set_.title.text(); }
    QString description() const { return set_.description.text(); }
    const QString& photo() const { return photo_; }
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    bool isBusy() const { return showsBusy(busy_); }
    QString status() const;
    /// How many earlier sets of this page are still looked for, in the member's words.
    QString earlierResults() const;
    QString quotaLabel() const;
    bool hasJob() const { return job_.has_value(); }
    bool inProgress() const;
    bool canShoot() const;
    bool hasStills() const { return !stills_.empty(); }
    bool canFilm() const;
    int selectedCam() const { return selectedCam_; }
    QVariantList tiles() const;
    QVariantMap monitor() const;
    ScreenModel* saveButton() const { return saveButton_; }
    PcPartModel* part() const;

    /// Of the selected camera, as the tiles show it.
    QString camTitle(int n) const;
    QString stillOf(int n) const;
    const QMap<int, QString>& films() const { return films_; }
    const QString& jobId() const { return id_; }

    Q_INVOKABLE void pick() { launch(pickPhoto()); }
    Q_INVOKABLE void shoot() { launch(shootSet()); }
    Q_INVOKABLE void select(int n);
    Q_INVOKABLE void film() { launch(filmSelected()); }
    Q_INVOKABLE void samplePtz();
    Q_INVOKABLE void myPtz();
    /// The studio layout's console: on the samples until a still of the member's has come.
    Q_INVOKABLE void pcPtz(int camera);
    Q_INVOKABLE void pcSamplePtz();

signals:
    /// The opening's pass over the earlier sets still listed has ended: each that was due has been asked for.
    void owedListRead();

protected:
    void start() override;

private:
    bool current() const { return isMember() && isCurrent(); }
    void check() const;
    const std::shared_ptr<BeautyApi>& beauty();
    std::string storageKey() const;
    std::string owedKey() const;

    Task<> pickPhoto();
    Task<> shootSet();
    /// Reads a job that this page did not create, and starts its waiting cameras once.
    Task<> takeUp();
    Task<> sendKeptAgain();
    /// Starts the waiting cameras, then reads the job and follows it.
    Task<> dispatch();
    Task<> startWaitingCams();
    /// Reads the job and follows it.
    Task<> refresh();
    /// One read: whether a still is still to be fetched, or nothing when the page no longer follows the job.
    Task<std::optional<bool>> read();
    /// The service has not known the job for a while.
    Task<> lose(QString id);
    Task<> forget(QString id);
    /// Fetches the stills of the listed sets that the page no longer shows.
    Task<> keepEarlierSets();
    /// Reads a listed set that the page does not show and fetches its stills: whether it has settled.
    Task<bool> keepEarlier(QString id);
    /// Reads on the sets that this page lost and no longer shows, at the pace of its reads.
    Task<> lookForLostSets();
    /// Takes the shown set's stills that are already whole on disk as kept, without owing them first.
    Task<> keepStillsOnDisk(QString id);
    /// One camera's still into the account folder, told to `owed`: how its fetch failed, or nothing once it
    /// is there.
    Task<std::optional<FailureCase>> fetchStill(OwedResults* owed, QString id, DramaCam cam);
    Task<> loadStatus();
    Task<> loadFilms();
    /// One look at the films: whether one is still to come, or nothing when the job is another one now.
    Task<std::optional<bool>> readFilms();
    Task<> filmSelected();
    /// Reads again after a pause while the job runs, or once more when `again`.
    void schedule(bool again);
    bool wantsReads(bool again) const;
    /// A set that this page lost is still to be found, and the page shows another.
    bool looksForLostSets() const;
    Task<> followJob();
    Task<Poll> pollOnce();
    Task<> followFilms();
    Task<Poll> pollFilms();
    /// `saving`: the status is the set's saving line, which gives way to the words that this computer cannot
    /// save while a still is owed and cannot be (`OwedResults::savingLine`).
    void setStatus(KoEnText status, bool saving = false);
    /// The status line follows what the page shows of the job: its making, the stills that cannot be
    /// fetched, or nothing once every still that came is shown.
    void followStatus();
    void embedSaveButton();
    /// The page shows `id`, as `job` answers, and nothing of another set.
    void follow(QString id, std::optional<Json> job);
    void rebuild();

    const DramaSet set_;
    std::shared_ptr<BeautyApi> beauty_;
    QString photo_;
    bool consent_ = false;
    bool busy_ = false;
    bool takingUp_ = false;
    KoEnText status_;
    /// `status_` is the set's saving line.
    bool saving_ = false;
    QString id_;
    std::optional<Json> quota_;
    std::optional<Json> job_;
    OwnStills stills_;
    QMap<int, QString> films_;
    int selectedCam_ = mainCamera;
    Poller poller_{*this};
    Poller filmPoller_{*this};
    /// The stored id whose waiting cameras this page has started.
    QString dispatched_;
    UnknownJob unknown_{clock(), std::chrono::seconds(pollSeconds)};
    /// The shown set has not been known for a while: it is looked for on, and another may be shot.
    bool lost_ = false;
    /// The sets that this page lost, which it looks for until their stills are kept, also once a newer set
    /// shows in their place.
    std::set<QString> lostSets_;
    /// The shown set's stills on disk are being checked.
    bool checkingStills_ = false;
    /// The stills of the shown set that have come under an asset.
    OwedResults owed_{clock(), std::chrono::seconds(pollSeconds)};
    QString savedStill_;
    ScreenModel* saveButton_ = nullptr;
    DramaSetPartModel* part_ = nullptr;
};

} // namespace sv
