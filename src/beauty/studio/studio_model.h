/*
 * Holds the state of a makeup request, from the survey to the finished project, and offers it to
 * QML. Except for the constant ones, its properties share the signal `changed`, so one emit makes
 * their bindings read again. Actions called from QML launch coroutines, and `busy` reports the
 * lane that most of them run in. Many getters keep no copy of their own but read the JSON in
 * `capabilities_`, `brief_` and `sharing_` on each call, so replacing one of these objects changes
 * several properties at once and needs a `changed` after it.
 */
#pragma once

#include "beauty/journal/request_journal.h"
#include "beauty/studio/image_link.h"
#include "cloud/jobs/poller.h"
#include "routes/beauty_routes.h"
#include "ui/navigation/busy_lane.h"

#include <QVariantList>

#include <map>

namespace sv {

// A forward declaration is enough here: `std::shared_ptr` fixes its deleter where the object is
// created, so it can hold and release a type that is incomplete in this header.
class BeautyApi;

/// The makeup studio: survey, brief, consents, portrait and the project request, which goes through the
/// request journal so that a lost answer is never paid twice; then the project, followed every 4 seconds.
/// Only with `resume` does it show its own screens; otherwise it shows the makeup film page in its place.
class BeautyStudioModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Screen screen READ screen NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* makeupFilm READ makeupFilm NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList guideLines READ guideLines NOTIFY changed)
    Q_PROPERTY(bool guideAnnounces READ guideAnnounces NOTIFY changed)
    Q_PROPERTY(QString previewAsset READ previewAsset CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection CONSTANT)
    Q_PROPERTY(QString framing READ framing NOTIFY changed)
    Q_PROPERTY(bool capabilitiesLoaded READ capabilitiesLoaded NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(bool hasPending READ hasPending NOTIFY changed)
    Q_PROPERTY(QVariantList surveyResults READ surveyResults NOTIFY changed)
    Q_PROPERTY(QString selectedResult READ selectedResult NOTIFY changed)
    Q_PROPERTY(QVariantList questions READ questions NOTIFY changed)
    Q_PROPERTY(bool briefHeld READ briefHeld NOTIFY changed)
    Q_PROPERTY(QStringList briefLines READ briefLines NOTIFY changed)
    Q_PROPERTY(QString briefSummary READ briefSummary NOTIFY changed)
    Q_PROPERTY(bool guidanceAccepted READ guidanceAccepted WRITE setGuidanceAccepted NOTIFY changed)
    Q_PROPERTY(QString dataScope READ dataScope NOTIFY changed)
    Q_PROPERTY(QString keepingLine READ keepingLine NOTIFY changed)
    Q_PROPERTY(QString paidScope READ paidScope NOTIFY changed)
    Q_PROPERTY(bool freeAvailable READ freeAvailable NOTIFY changed)
    Q_PROPERTY(QString paidLabel READ paidLabel NOTIFY changed)
    Q_PROPERTY(bool paidAvailable READ paidAvailable NOTIFY changed)
    Q_PROPERTY(int usage READ usage NOTIFY changed)
    Q_PROPERTY(bool sharingEligible READ sharingEligible NOTIFY changed)
    Q_PROPERTY(QString sharingScope READ sharingScope NOTIFY changed)
    Q_PROPERTY(
        bool publicSharingConsent READ publicSharingConsent WRITE setPublicSharingConsent NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(bool photoConsent READ photoConsent WRITE setPhotoConsent NOTIFY changed)
    Q_PROPERTY(bool offersCreate READ offersCreate NOTIFY changed)
    Q_PROPERTY(QString createLabel READ createLabel NOTIFY changed)
    Q_PROPERTY(bool freeCreationConfirmed READ freeCreationConfirmed NOTIFY changed)
    Q_PROPERTY(QString projectGuide READ projectGuide NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* comparison READ comparison NOTIFY changed)
    Q_PROPERTY(QVariantList results READ resultViews NOTIFY changed)
    Q_PROPERTY(bool resultsNeedCheck READ resultsNeedCheck NOTIFY changed)
    Q_PROPERTY(QVariantList moodCards READ moodCards CONSTANT)

public:
    enum class Screen { AccountNotice, MakeupFilm, SetUp, Project };
    Q_ENUM(Screen)
    /// The usage choice: data use for a free creation, or paid.
    enum Usage { Unset = -1, Paid = 0, Free = 1 };

    BeautyStudioModel(ScreenContext context, BeautyStudioRoute route);

    Screen screen() const;
    ScreenModel* makeupFilm() const { return makeupFilm_; }
    bool isBusy() const { return busy_.isBusy(); }
    // `message_` keeps the source text and is translated on each read, so a new value must be
    // assigned untranslated.
    QString message() const { return sv::tr(message_); }
    QStringList guideLines() const;
    bool guideAnnounces() const;
    // This and `hasSelection` are CONSTANT properties read from `route_`. QML gets no signal for
    // them, so neither part of the route may change once the view is bound.
    const QString& previewAsset() const { return route_.previewAsset; }
    bool hasSelection() const { return route_.selection.has_value(); }
    QString framing() const;
    // Kept apart from `enabled`, so that a view can tell capabilities that are not known yet from
    // a studio that is switched off. Anything but a JSON object counts as not loaded.
    bool capabilitiesLoaded() const { return capabilities_.is_object(); }
    bool isEnabled() const { return isTrueAt(capabilities_, "enabled"); }
    // Answers from a flag, so that reading the property does not open the journal. The flag must
    // therefore be brought up to date whenever the journal changes.
    bool hasPending() const { return pending_; }
    QVariantList surveyResults() const;
    const QString& selectedResult() const { return selectedResult_; }
    QVariantList questions() const;
    // The brief counts as held only while it is a JSON object; the initial null does not. The
    // scopes, `freeAvailable` and other brief getters depend on the same object.
    bool briefHeld() const { return brief_.is_object(); }
    QStringList briefLines() const;
    QString briefSummary() const;
    bool guidanceAccepted() const { return guidanceAccepted_; }
    void setGuidanceAccepted(bool accepted);
    QString dataScope() const { return textAt(brief_, "dataScope"); }
    /// How long the data is kept, and that the consent can be withdrawn.
    QString keepingLine() const;
    QString paidScope() const { return textAt(brief_, "paidScope"); }
    bool freeAvailable() const { return isTrueAt(brief_, "freeAvailable"); }
    QString paidLabel() const;
    // Paying needs a price of at least 1: with a price of 0 or a negative one the paid choice is
    // unavailable, with 1 it is available.
    bool paidAvailable() const { return briefPrice() >= 1; }
    // Is -1 until a choice is made, so a view must handle three values and not treat everything
    // but 1 as paid.
    int usage() const { return usage_; }
    // Read from `sharing_` and not from the brief, so replacing the brief alone leaves the
    // eligibility and its scope as they were.
    bool sharingEligible() const { return isTrueAt(sharing_, "eligible"); }
    QString sharingScope() const { return textAt(sharing_, "scope"); }
    bool publicSharingConsent() const { return publicSharingConsent_; }
    void setPublicSharingConsent(bool consent);
    const QString& photo() const { return photo_; }
    bool photoConsent() const { return photoConsent_; }
    void setPhotoConsent(bool consent);
    bool offersCreate() const;
    QString createLabel() const;
    /// The service has confirmed that this creation is free; the create button waits for it.
    bool freeCreationConfirmed() const;
    QString projectGuide() const;
    ScreenModel* comparison() const { return comparison_; }
    // For C++ callers, without a copy. QML reads the property of the same name through
    // `resultViews()`.
    const QList<ScreenModel*>& results() const { return results_; }
    // Wraps each pointer in a QVariant for QML. The list is new on each call, but the views in it
    // are the same objects as in `results_`.
    QVariantList resultViews() const {
        QVariantList list;
        for (ScreenModel* view : results_)
            list << QVariant::fromValue(view);
        return list;
    }
    bool resultsNeedCheck() const;

    /// The studio gallery's three reference pictures.
    QVariantList moodCards() const;
    Q_INVOKABLE void openMoodReference(int index);

    Q_INVOKABLE void chooseSurveyResult(const QString& id);
    Q_INVOKABLE void answer(const QString& question, const QString& option);
    // Takes a plain number because `Usage`, unlike `Screen`, is not registered with Q_ENUM: QML
    // passes 0 for paid and 1 for free.
    Q_INVOKABLE void chooseUsage(int usage);
    // The lane receives a function and not a started task, so `loadAll()` does not begin before
    // the lane calls it. The brief, photo, create and retry actions below follow the same pattern
    // and share this lane.
    Q_INVOKABLE void load() {
        launch(busy_.run([this] { return loadAll(); }));
    }
    Q_INVOKABLE void prepareBrief() {
        launch(busy_.run([this] { return requestBrief(); }));
    }
    Q_INVOKABLE void pick() {
        launch(busy_.run([this] { return pickPhoto(); }));
    }
    Q_INVOKABLE void create() {
        launch(busy_.run([this] { return createProject(); }));
    }
    Q_INVOKABLE void retryPending() {
        launch(busy_.run([this] { return resendPending(); }));
    }
    // Launched directly, without the `busy_.run` that wraps the other coroutine actions here.
    Q_INVOKABLE void recoverAccount() { launch(reconnectAccount()); }

    /// One poll, as the 4-second poll runs it.
    Task<> pollProgress();
    const Json& project() const { return project_; }

protected:
    void start() override;

private:
    // Being current is not enough: with an empty `owner_` this is false, so work that depends on
    // it cannot proceed before an owner is recorded.
    bool ownerHolds() const { return !owner_.isEmpty() && isCurrent(); }
    const std::shared_ptr<BeautyApi>& beauty();
    // Can come back empty, so a caller must check it before reading or writing a request.
    std::optional<BeautyRequestJournal> journal();
    Task<> loadAll();
    Task<> refreshSharingEligibility();
    Task<> requestBrief();
    Task<> pickPhoto();
    Task<> createProject();
    Task<> resendPending();
    Task<> refresh();
    Task<> reconnectAccount();
    Task<> connectPhoto();
    // Path and body are taken by value because a coroutine keeps its parameters across
    // suspensions; references could point to a caller's temporaries that are already gone.
    Task<Json> submit(QString path, Json body);
    void startPolling();
    Task<> followProject();
    Task<Poll> pollOnce();
    void stopPolling();
    void adoptProject(Json project);
    void clearBrief();
    void readPending();
    qint64 briefPrice() const;
    qint64 nowMs() const;

    BeautyStudioRoute route_;
    QString owner_;
    std::shared_ptr<BeautyApi> beauty_;
    MakeupImageLinker linker_;
    Json capabilities_;
    Json project_;
    Json brief_;
    std::map<QString, QString> answers_;
    QString selectedResult_;
    // Starts as an empty array and not as JSON null, so it is a list even before the first load.
    Json surveyResults_ = Json::array();
    Json sharing_;
    Json link_;
    QString photo_;
    QString photoType_;
    bool photoAvailable_ = false;
    bool photoConsent_ = false;
    bool guidanceAccepted_ = false;
    int usage_ = Unset;
    bool publicSharingConsent_ = false;
    QString look_ = "rose";
    QString message_;
    BusyLane busy_;
    bool polling_ = false;
    bool pending_ = false;
    // Built with a reference to this model while the model is still under construction: the
    // members declared below are not initialised yet at that moment.
    Poller poller_{*this};
    // Null until the film page is set, and `makeupFilm` hands that null to QML, so a view must
    // allow for it. The same holds for `comparison_`.
    ScreenModel* makeupFilm_ = nullptr;
    ScreenModel* comparison_ = nullptr;
    QList<ScreenModel*> results_;
    QString shownResults_;
};

/// The type of a photo by its extension, or empty.
QString beautyPhotoType(const QString& path);

} // namespace sv
