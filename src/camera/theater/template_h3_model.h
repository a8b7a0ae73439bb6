#pragma once

#include "base/async/single_flight.h"
#include "base/scratch_folder.h"
#include "camera/theater/theater_records.h"
#include "cloud/jobs/owed_results.h"
#include "cloud/jobs/poller.h"
#include "cloud/jobs/unknown_job.h"
#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariantList>

namespace sv {

/// The theater: a short template film that stars the member. A photo (or an image that the service already
/// approved as theirs), one of the three main templates, a length and a caption become one job on the
/// service, whose request id is kept in the draft before it is sent; the job is read every 8 seconds while
/// the page shows, and every finished film joins the account's history.
class TemplateH3Model : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool coaching READ coaching CONSTANT)
    Q_PROPERTY(QVariantList comingSoon READ comingSoon NOTIFY changed)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)
    Q_PROPERTY(QVariantList photos READ photos NOTIFY changed)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(bool photoIsStage READ photoIsStage NOTIFY changed)
    Q_PROPERTY(QString selectedTemplate READ selectedTemplate NOTIFY changed)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY changed)
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(int maxSeconds READ maxSeconds NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool holdsRequest READ holdsRequest NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(QString catalogMessage READ catalogMessage NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(bool watchable READ watchable NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton NOTIFY changed)

public:
    static constexpr Duration pollInterval = std::chrono::seconds(8);

    TemplateH3Model(ScreenContext context, TemplateH3Route route);

    bool coaching() const { return static_cast<bool>(route_.chooseField); }
    QVariantList comingSoon() const;
    QVariantList templates() const;
    QVariantList photos() const;
    QVariantList history() const;
    QString photo() const { return photo_.value_or(QString()); }
    bool photoIsStage() const;
    QString selectedTemplate() const { return template_; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    int seconds() const { return seconds_; }
    int maxSeconds() const;
    bool consent() const { return consent_; }
    void setConsent(bool consent);
    bool busy() const { return showsBusy(busy_); }
    /// A request id is held and no answer has ended its job, or its finished film is still being fetched. A
    /// job that the service has not known for a while (`UnknownJob`), while no create was under way, is not
    /// active: the member may make another.
    bool active() const;
    /// The job's film is finished and still owed: it has not been fetched, nor failed for good.
    bool isFetching() const;
    bool locked() const { return showsBusy(busy_) || active(); }
    bool holdsRequest() const { return requestId_.has_value(); }
    bool canCreate() const;
    QString catalogMessage() const;
    QString error() const { return error_; }
    QString status() const;
    bool completed() const { return job_ && textAt(*job_, "status") == "completed"; }
    /// A completed film that may be fetched: its asset id is one, and its fetch has not failed for good.
    bool fetchable() const;
    /// A completed film that has been fetched: the member may watch and save it.
    bool watchable() const;
    ScreenModel* saveButton() const { return saveButton_; }
    QString draftKey() const { return theaterDraftKey(route_.approvedSourceId); }

    /// The height of a template card of `width`, from the text it holds.
    Q_INVOKABLE int bannerHeight(const QString& templateId, double width) const;

    Q_INVOKABLE void chooseField() const;
    Q_INVOKABLE void openSample(const QString& templateId);
    Q_INVOKABLE void pickStrip(int index);
    Q_INVOKABLE void upload() { launch(choose(false)); }
    Q_INVOKABLE void shoot() { launch(choose(true)); }
    Q_INVOKABLE void selectTemplate(const QString& id);
    Q_INVOKABLE void selectSeconds(int seconds);
    Q_INVOKABLE void make() { launch(create()); }
    Q_INVOKABLE void check() { launch(checkJob()); }
    Q_INVOKABLE void another() { launch(reset()); }
    Q_INVOKABLE void watch() { launch(result(*job_)); }
    Q_INVOKABLE void watchHistory(int index);

    /// The local file of a finished film, downloaded once a target; none without an asset id.
    Task<std::optional<QString>> resultFile(Json job);

protected:
    void start() override;
    void stop() override;

private:
    Task<> load();
    Task<> refresh();
    /// The member's press on "check": reads the held job, and sends a create that was never answered again.
    Task<> checkJob();
    Task<> sendKeptAgain();
    /// Reads the held request's job every 8 seconds until the page closes.
    Task<> followJob();
    Task<Poll> pollOnce();
    Task<> choose(bool camera);
    Task<> create();
    Task<> reset();
    Task<> save();
    /// Saves the draft with the new photo, then removes the uploaded one that it held before.
    Task<> replacePhoto(std::optional<QString> earlier);
    Task<> result(Json job);
    Task<QByteArray> photoBytes(QString reference);
    Task<> download(QString assetId, QString file);

    /// Fetches a completed film as it shows, so that one the member cannot have is never offered; a fetch
    /// that fails for now goes again at the next read of the job.
    Task<> fetchFilm(Json job);

    TheaterDraft draft() const;
    void adoptJob(Json job);
    void showSaveButton();
    void setError(const std::exception& failure);
    /// A failure of the job's road, such as a read that got no answer: the job's next answer replaces it.
    void setJobError(const QString& message);

    const TemplateH3Route route_;
    QString template_;
    std::optional<QString> photo_;
    std::optional<QString> approvedSource_;
    std::optional<QString> requestId_;
    QString caption_ = theaterDefaultCaption;
    int seconds_ = 10;
    bool consent_ = false;
    bool busy_ = false;
    bool refreshing_ = false;
    /// The service has said for a while that it does not know the held request, while no create was under
    /// way.
    bool forgotten_ = false;
    UnknownJob unknown_{clock(), pollInterval};
    /// The held request, when its create was sent in this page and no answer came back: the service may never
    /// have had it.
    std::optional<QString> unanswered_;
    /// The body of the held request, and after a forgotten one the body to send again under its id.
    std::optional<Json> request_;
    std::optional<Json> job_;
    std::optional<Json> catalog_;
    QString error_;
    /// `error_` came of the job's road, and an answer with the job takes its place.
    bool errorOfJob_ = false;
    /// The finished film, owed until it has been fetched or has failed with a message.
    OwedResults owed_{clock(), pollInterval};
    bool fetching_ = false;
    Poller poller_{*this};
    ScreenModel* saveButton_ = nullptr;
    QString savedAsset_;
    SingleFlight<> downloads_;
    /// Private to the member and gone with the page, so that no film of theirs stays in a shared place and
    /// no file that another left there is taken for it.
    ScratchFolder films_;
};

} // namespace sv
