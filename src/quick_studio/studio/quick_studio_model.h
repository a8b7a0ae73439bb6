#pragma once

#include "base/async/turns.h"
#include "cloud/jobs/owed_results.h"
#include "quick_studio/engine/recovery_gate.h"
#include "routes/studio_routes.h"
#include "ui/navigation/screen_model.h"

#include <QVariant>

namespace sv {

class BeautyApi;
class BeautySavedResultsRepository;

/// The quick studio: one portrait and a few choices become a brief, then a project on the beauty service
/// whose operations make pictures, films and voiced films. Every answer is a whole snapshot of the project;
/// they are applied in turn and never go back to an older revision. What is stored before it is sent goes out
/// again under the same request id, so no creation is paid twice.
class QuickStudioModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Content content READ content CONSTANT)
    Q_PROPERTY(sv::ScreenModel* embedded READ embeddedContent CONSTANT)
    Q_PROPERTY(bool sameUser READ sameUser NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QVariantMap pageGuide READ pageGuide NOTIFY changed)
    Q_PROPERTY(QStringList statusLines READ statusLines NOTIFY changed)
    Q_PROPERTY(bool announce READ announce NOTIFY changed)
    Q_PROPERTY(Area area READ area NOTIFY changed)
    Q_PROPERTY(QString previewImage READ previewImage CONSTANT)
    // The set-up.
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(QString selectedWish READ selectedWish CONSTANT)
    Q_PROPERTY(QString mood READ mood NOTIFY changed)
    Q_PROPERTY(QString change READ change NOTIFY changed)
    Q_PROPERTY(QString wish READ wish NOTIFY changed)
    Q_PROPERTY(bool videoOnly READ videoOnly NOTIFY changed)
    Q_PROPERTY(bool pendingCreate READ hasPendingCreate NOTIFY changed)
    Q_PROPERTY(QVariantMap brief READ briefView NOTIFY changed)
    Q_PROPERTY(bool guidanceChecked READ guidanceChecked NOTIFY changed)
    Q_PROPERTY(bool rightsConfirmed READ rightsConfirmed NOTIFY changed)
    Q_PROPERTY(bool dataConsent READ dataConsent NOTIFY changed)
    // The film options.
    Q_PROPERTY(int seconds READ seconds NOTIFY changed)
    Q_PROPERTY(QString filmMode READ filmMode NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(bool filmOptionsEnabled READ filmOptionsEnabled NOTIFY changed)
    // The project.
    Q_PROPERTY(QVariantMap project READ projectView NOTIFY changed)
    Q_PROPERTY(QString correction READ correction NOTIFY changed)
    Q_PROPERTY(QString film READ film NOTIFY changed)
    Q_PROPERTY(bool voiceConsent READ voiceConsent NOTIFY changed)
    // The action bar and the production menu.
    Q_PROPERTY(QVariantMap bar READ barView NOTIFY changed)
    Q_PROPERTY(QVariantList menu READ menuView NOTIFY changed)

public:
    static constexpr Duration pollInterval = std::chrono::seconds(4);
    /// The store key of the account's projects whose results are still owed.
    static constexpr const char* owedKey = "quickStudioOwedV1";

    enum class Content { Studio, Scene, Casting };
    Q_ENUM(Content)
    enum class Area { Empty, Preview, Setup, Project };
    Q_ENUM(Area)

    QuickStudioModel(ScreenContext context, QuickStudioRoute route);

    Content content() const { return content_; }
    ScreenModel* embeddedContent() const { return embedded_; }
    bool sameUser() const { return isMember() && isCurrent(); }
    bool isBusy() const { return showsBusy(busy_); }
    QString eyebrow() const;
    QString headline() const;
    QVariantMap pageGuide() const;
    QStringList statusLines() const;
    bool announce() const;
    Area area() const;
    const QString& previewImage() const { return route_.previewImage; }

    const QString& photo() const { return photo_; }
    QString selectedWish() const;
    const QString& mood() const { return mood_; }
    const QString& change() const { return change_; }
    const QString& wish() const { return wish_; }
    bool videoOnly() const { return videoOnly_; }
    bool hasPendingCreate() const;
    QVariantMap briefView() const;
    bool guidanceChecked() const { return guidanceChecked_; }
    bool rightsConfirmed() const { return rightsConfirmed_; }
    bool dataConsent() const { return dataConsent_.value_or(false); }

    int seconds() const { return seconds_; }
    const QString& filmMode() const { return filmMode_; }
    const QString& prompt() const { return prompt_; }
    bool filmOptionsEnabled() const;

    QVariantMap projectView() const;
    const QString& correction() const { return correction_; }
    const QString& film() const { return film_; }
    bool voiceConsent() const { return voiceConsent_; }

    QVariantMap barView() const;
    QVariantList menuView() const;

    // What the screen changes. Each of the first five drops the brief.
    Q_INVOKABLE void setMood(const QString& mood);
    Q_INVOKABLE void setChange(const QString& change);
    Q_INVOKABLE void setWish(const QString& wish);
    Q_INVOKABLE void setVideoOnly(bool videoOnly);
    Q_INVOKABLE void setGuidanceChecked(bool checked);
    Q_INVOKABLE void setRightsConfirmed(bool checked);
    Q_INVOKABLE void setDataConsent(bool checked);
    Q_INVOKABLE void setVoiceConsent(bool checked);
    Q_INVOKABLE void setCorrection(const QString& correction);
    Q_INVOKABLE void setFilm(const QString& film);
    Q_INVOKABLE void setSeconds(int seconds);
    Q_INVOKABLE void setFilmMode(const QString& mode);
    Q_INVOKABLE void setPrompt(const QString& prompt);

    Q_INVOKABLE void reconnect() {
        launch(run([this] { return load(); }));
    }
    Q_INVOKABLE void barAction();
    Q_INVOKABLE void barSecondaryAction();
    Q_INVOKABLE void chooseMenu(int index);
    Q_INVOKABLE void openGallery() { launch(showGallery()); }
    Q_INVOKABLE void saveShown();
    Q_INVOKABLE void openFirstResult();

    // The engine, public for its tests.
    const Json& snapshot() const { return snapshot_; }
    Json saved() const;
    QString key() const { return key_; }
    bool freeCreationConfirmed() const;
    const QMap<QString, QString>& files() const { return files_; }
    Task<> receive(Json snapshot, bool fetchMissing = true);
    Task<bool> isArchived(QString assetId) const;

signals:
    /// Asks the view to bring "brief" or "voice" into sight.
    void reveal(const QString& panel);
    /// A pass over the earlier projects still listed has ended: each that was due has been asked for.
    void owedListRead();

protected:
    void start() override;
    void stop() override;

private:
    using Step = std::function<Task<>()>;
    struct Entry {
        QString label;
        std::function<void()> action;
        bool costGated = false;
    };
    struct BarStep {
        QString label;
        /// "generate", "upload" or "guide".
        QString role;
        std::function<void()> action;
        QString hint;
        QString secondary;
        std::function<void()> secondaryAction;
    };

    const std::shared_ptr<BeautyApi>& api();
    Task<> remember(Json record);
    Task<> run(Step task);
    Task<> load();
    Task<> prepare();
    Task<> pickPhoto();
    Task<> create();
    Task<> resumeCreate();
    Task<> submitProject(Json body);
    Task<> generate(QString kind);
    Task<Json> filmBody(Json body);
    Task<> review(Json operation, bool accept);
    Task<> refreshOperation(Json operation);
    Task<> voice(bool fromCamera);
    Task<> poll();
    void startTimer();
    void pauseTimer() { timer_.stop(); }

    Task<> receiveProject(Json snapshot, bool fetchMissing);
    struct Fetched {
        QMap<QString, QString> files;
        bool failed = false;
    };
    /// Fetches each result of `project` that `files` lacks, once, into its file; each is owed until it is
    /// kept or has failed with a message.
    Task<Fetched> fetchResults(Json project, QMap<QString, QString> files, bool fetchMissing);
    /// Takes `project` off the account's owed projects once each of its results is kept or has failed.
    Task<> settleIfKept(Json project, QMap<QString, QString> files);
    /// Keeps what earlier projects still owe: a page that was closed or killed while their results came down.
    Task<> keepOwedProjects();
    /// A result of the shown project is still on its way.
    bool keepingResults() const;
    /// How many earlier projects of the list are still looked for, in the member's words.
    QString earlierResults() const;
    Task<bool> archive(Json project, QMap<QString, QString> files);
    Task<> saveResult(QString assetId);
    Task<> showGallery();
    Task<> openProject(QString projectId);
    Task<> startNewLook();
    Task<> retryFailed(Json operation);
    Task<> showFirstResult(QString assetId);
    Task<> makeVideoFrom(QString assetId, QString file);
    Task<> chooseAgain();
    Task<> copyStatus(Json operation);
    Task<> play(QString assetId);
    Task<> openTemplate(int index);

    std::vector<Json> operations() const;
    std::optional<Json> active() const;
    std::optional<Json> inReview() const;
    std::optional<Json> failed() const;
    QString selectedImage() const { return textAt(snapshot_, "selected"); }
    QString shownResult() const;
    QString fileOf(const QString& assetId) const;
    bool isCandidateAsset(const QString& assetId) const;
    bool hasProject() const { return snapshot_.is_object() && !snapshot_.empty(); }
    bool hasFilmAsset() const { return !textAt(snapshot_, "filmAsset").isEmpty(); }
    bool quickEnabled() const { return isTrueAt(capabilities_, "quickEnabled"); }
    void setMessage(const QString& message);
    void dropBrief();
    std::vector<Entry> menuEntries() const;
    BarStep barStep() const;
    /// Runs `step` under the busy flag, for a const getter's actions.
    std::function<void()> running(std::function<Task<>(QuickStudioModel*)> step) const;
    void refreshArchived();

    const QuickStudioRoute route_;
    const Content content_;
    const QString uid_;
    QString key_;
    ScreenModel* embedded_ = nullptr;
    std::shared_ptr<BeautyApi> api_;
    std::shared_ptr<BeautySavedResultsRepository> repository_;
    Timer timer_;
    Turns receiving_;
    BeautyRecoveryGate gate_{clock(), pollInterval};
    /// The results of this page's projects, by asset id.
    OwedResults owed_{clock(), pollInterval};

    QString photo_;
    QString mood_ = "rose";
    QString change_ = "editorial";
    QString film_ = "magazine";
    QString correction_ = "different";
    QString wish_;
    QString prompt_;
    QString filmMode_ = "director";
    int seconds_ = 10;
    bool videoOnly_ = false;
    Json capabilities_ = nullptr;
    Json brief_ = nullptr;
    Json snapshot_ = Json::object();
    QList<Json> projects_;
    QMap<QString, QString> files_;
    QSet<QString> archived_;
    std::optional<QString> projectId_;
    std::optional<QString> audioId_;
    QString message_;
    /// The shown message when it says only that the followed project could not be reached: the next answer
    /// with that project takes it away.
    QString unreached_;
    bool connected_ = false;
    bool covered_ = false;
    /// While the first-result page that this studio opened is shown.
    bool firstResultShown_ = false;
    bool busy_ = false;
    bool polling_ = false;
    bool guidanceChecked_ = false;
    bool rightsConfirmed_ = false;
    bool voiceConsent_ = false;
    std::optional<bool> dataConsent_;
};

} // namespace sv
