#pragma once

#include "base/async/single_flight.h"
#include "cloud/jobs/poller.h"
#include "makeup_film/diary/diary_playback.h"
#include "makeup_film/diary/makeup_film_state.h"
#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

#include <QSet>
#include <QVariantList>

namespace sv {

class BeautyApi;

/// The makeup diary: one photo, a motion and a camera cut become a step-by-step makeup film. Owns the job's
/// state, the media of the wipe viewer and the files that it keeps in the account folder.
class MakeupFilmModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sameAccount READ sameAccount NOTIFY changed)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)
    Q_PROPERTY(QVariantList filmOrder READ filmOrder NOTIFY changed)
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(QString cameraText READ cameraText NOTIFY changed)
    Q_PROPERTY(QString totalLength READ totalLength NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString stepGuide READ stepGuide NOTIFY changed)
    Q_PROPERTY(bool recheck READ recheck NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool hasJob READ hasJob NOTIFY changed)
    Q_PROPERTY(QString cutsDone READ cutsDone NOTIFY changed)
    Q_PROPERTY(bool hasMaster READ hasMaster NOTIFY changed)
    Q_PROPERTY(bool offersNewConcept READ offersNewConcept NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool canPickPhoto READ canPickPhoto NOTIFY changed)
    Q_PROPERTY(bool canChooseCamera READ canChooseCamera NOTIFY changed)
    Q_PROPERTY(bool canCheckCost READ canCheckCost NOTIFY changed)
    Q_PROPERTY(bool quoteValid READ quoteValid NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString costText READ costText NOTIFY changed)
    Q_PROPERTY(bool cannotAfford READ cannotAfford NOTIFY changed)
    Q_PROPERTY(bool sharingRequired READ sharingRequired NOTIFY changed)
    Q_PROPERTY(QString scope READ scope NOTIFY changed)
    Q_PROPERTY(bool consent READ consent WRITE setConsent NOTIFY changed)
    Q_PROPERTY(bool sharing READ sharing WRITE setSharing NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(QString progressTitle READ progressTitle NOTIFY changed)
    Q_PROPERTY(QString progressLine READ progressLine NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool showsOwnResult READ showsOwnResult NOTIFY changed)
    Q_PROPERTY(sv::DiaryPlayback* playback READ playback NOTIFY changed)
    Q_PROPERTY(QString stillPoster READ stillPoster NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* saveButton READ saveButton NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* referenceButton READ referenceButton CONSTANT)
    /// The wipe viewer's divider, from the left as a fraction of the picture's width; shared by the page and
    /// the enlarged preview.
    Q_PROPERTY(double divider READ divider WRITE setDivider NOTIFY dividerChanged)
    /// The member has taken the divider, so the introductory sweep leaves it alone.
    Q_PROPERTY(bool dragged READ dragged NOTIFY dividerChanged)
    /// The players show in the full-window preview.
    Q_PROPERTY(bool enlarged READ enlarged NOTIFY enlargedChanged)
    /// Counts the new concepts begun here; at each the page goes back to its top.
    Q_PROPERTY(int concepts READ concepts NOTIFY changed)

public:
    MakeupFilmModel(ScreenContext context, MakeupFilmRoute route);
    ~MakeupFilmModel() override;

    bool sameAccount() const;
    bool isReady() const { return !templates_.empty(); }
    QVariantList templates() const;
    QVariantList filmOrder() const;
    QString selected() const { return state_->selected; }
    QString photo() const { return state_->photo; }
    QString cameraText() const;
    QString totalLength() const;
    QString notice() const;
    QString stepGuide() const;
    bool recheck() const { return state_->delayed || !message_.isEmpty(); }
    bool busy() const { return showsBusy(state_->busy); }
    bool hasJob() const { return state_->job.has_value(); }
    QString cutsDone() const;
    bool hasMaster() const { return !master().isEmpty(); }
    bool offersNewConcept() const { return state_->mayStartNewConcept(); }
    bool hasPrevious() const { return state_->previousMaster().has_value(); }
    bool canPickPhoto() const { return !busy() && !hasJob(); }
    /// A held job or request keeps its camera, also before the job has been read again.
    bool canChooseCamera() const {
        return !hasJob() && state_->jobId.isEmpty() && state_->requestId.isEmpty();
    }
    /// A held request is followed, not quoted again.
    bool canCheckCost() const {
        return state_->enabled && !busy() && !photo().isEmpty() && state_->requestId.isEmpty();
    }
    bool quoteValid() const;
    QString balanceText() const;
    QString costText() const;
    bool cannotAfford() const;
    bool sharingRequired() const;
    QString scope() const;
    bool consent() const { return state_->consent; }
    void setConsent(bool consent);
    bool sharing() const { return state_->sharing; }
    void setSharing(bool sharing);
    bool canCreate() const;
    QString progressTitle() const;
    QString progressLine() const;
    double progress() const;
    bool showsOwnResult() const { return media_ && media_->hasMatchingResult(); }
    DiaryPlayback* playback() const { return playback_.get(); }
    QString stillPoster() const;
    ScreenModel* saveButton() const { return saveButton_; }
    ScreenModel* referenceButton() const { return referenceButton_; }
    MakeupFilmState& state() { return *state_; }
    double divider() const { return divider_; }
    void setDivider(double divider);
    bool dragged() const { return dragged_; }
    bool enlarged() const { return enlarged_; }
    int concepts() const { return concepts_; }

    Q_INVOKABLE void select(const QString& id) { launch(selectTemplate(id)); }
    Q_INVOKABLE void preview(const QString& id) { launch(openSample(id)); }
    Q_INVOKABLE void pickPhoto() { launch(takePhoto()); }
    Q_INVOKABLE void checkCost() { launch(state_->confirmCost()); }
    Q_INVOKABLE void create() { launch(createFilm()); }
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void viewVideo() { launch(showResult(master())); }
    Q_INVOKABLE void viewPrevious();
    Q_INVOKABLE void newConcept() { launch(startNewConcept()); }
    /// Opens the camera dialog while the camera may be chosen.
    Q_INVOKABLE void openCamera();
    /// From the wipe viewer: whether its surface is on screen now.
    Q_INVOKABLE void setPreviewShown(bool shown);
    /// From the enlarged preview: whether its surface is on screen now.
    Q_INVOKABLE void setEnlargedShown(bool shown);
    /// A drag on the picture: the divider follows the pointer, and the sweep stops for this pair.
    Q_INVOKABLE void dragDivider(double fraction);
    /// Moves the players, as they are, into the full-window preview until it closes.
    Q_INVOKABLE void enlarge();
    Q_INVOKABLE void togglePlayback();
    Q_INVOKABLE void reportPlaybackFailure();

    /// Stores a camera cut in the draft; a choice that could not be stored is said.
    Task<> chooseCamera(Json selection);
    /// The file of a finished film, downloaded when missing or empty; none after a change of account.
    Task<std::optional<QString>> masterFile(QString master);

signals:
    void dividerChanged();
    void enlargedChanged();

protected:
    void start() override;
    void stop() override;

private:
    QString master() const;
    const std::shared_ptr<BeautyApi>& beauty();
    Task<> load();
    Task<> loadJobPhoto();
    Task<> loadMainPreview();
    Task<> loadCatalogMedia();
    Task<QString> cache(QString remote, QString name);
    /// One download a target file: later callers await the one under way.
    Task<> fetchAsset(QString assetId, QString file);
    Task<> selectTemplate(QString id);
    Task<> openSample(QString id);
    Task<> takePhoto();
    Task<> createFilm();
    /// The result page of a film; a new concept follows when the member asks for one there.
    Task<> showResult(QString master);
    Task<> startNewConcept();
    /// Follows the job while the program is in the foreground; each pause is the state's own delay.
    void startPolling();
    Task<> followJob();
    Task<Poll> pollOnce();
    void onStateChanged();
    void announceCompletion();
    void setMessage(const QString& message);
    void openPlayback(std::optional<DiaryMediaPair> pair);
    void applyVisibility();
    void closeEnlarged();
    void embedSaveButton();
    const Json* selectedTemplate() const;
    QString revisionText() const;

    MakeupFilmRoute route_;
    QString owner_;
    std::shared_ptr<BeautyApi> beauty_;
    std::unique_ptr<MakeupFilmState> state_;
    std::vector<Json> templates_;
    int templatesGeneration_ = 0;
    bool notified_ = false;
    std::optional<DiaryMediaPair> media_;
    /// Shared with the task that opens it, which may outlive its place here.
    std::shared_ptr<DiaryPlayback> playback_;
    QString message_;
    QString previewSignature_;
    std::string catalogSignature_;
    bool opening_ = false;
    int generation_ = 0;
    Poller poller_{*this};
    Timer syncTimer_;
    bool previewShown_ = false;
    bool enlargedShown_ = false;
    bool enlarged_ = false;
    double divider_ = 0.5;
    bool dragged_ = false;
    int concepts_ = 0;
    ScreenModel* saveButton_ = nullptr;
    QString savedMaster_;
    ScreenModel* referenceButton_ = nullptr;
    SingleFlight<> downloads_;
    SingleFlight<bool> clipChecks_;
    QSet<QString> declinedClips_;
};

} // namespace sv
