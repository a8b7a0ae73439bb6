#pragma once

#include "base/async/single_flight.h"
#include "cloud/api/taste_issue.h"
#include "cloud/jobs/owed_results.h"
#include "routes/creation_routes.h"
#include "ui/navigation/screen_model.h"

#include <optional>

namespace sv {

class BeautyApi;
class ImageConsultationModel;
class SequentialTasteController;

/// "MY DEBUT": turns the style selection, the photo consultation and an optional portrait into debut photos,
/// one at a time, up to eight, and leads on to the coaching survey with the finished one.
class TasteEntryModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    /// The next image may be asked for: nothing runs, and every finished image is kept or has failed.
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(bool verified READ isVerified NOTIFY changed)
    Q_PROPERTY(bool finished READ isFinished NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(int debutStep READ debutStep NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool hasPortrait READ hasPortrait NOTIFY changed)
    Q_PROPERTY(bool showLogin READ showLogin NOTIFY changed)
    Q_PROPERTY(bool showGenerate READ showGenerate NOTIFY changed)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed)
    Q_PROPERTY(bool surveyFailed MEMBER surveyFailed_ NOTIFY changed)
    /// "step" with `guideKey` and its two texts, or "bubble" with `guideMessages`.
    Q_PROPERTY(QString guideKind READ guideKind NOTIFY changed)
    Q_PROPERTY(QString guideKey READ guideKey NOTIFY changed)
    Q_PROPERTY(QString guideKorean READ guideKorean NOTIFY changed)
    Q_PROPERTY(QString guideEnglish READ guideEnglish NOTIFY changed)
    Q_PROPERTY(QStringList guideMessages READ guideMessages NOTIFY changed)
    Q_PROPERTY(bool showLimitGuide READ showLimitGuide NOTIFY changed)
    Q_PROPERTY(QString limitReason READ limitReason NOTIFY changed)
    /// Negative when the service named no price.
    Q_PROPERTY(int limitPoints READ limitPoints NOTIFY changed)
    Q_PROPERTY(bool limitMonthly READ limitMonthly NOTIFY changed)
    Q_PROPERTY(QString assetId READ assetId NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* picture MEMBER picture_ NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* saveButton MEMBER saveButton_ NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* consultation READ consultation CONSTANT)
    Q_PROPERTY(sv::ScreenModel* referenceSelection MEMBER referenceSelection_ CONSTANT)

public:
    TasteEntryModel(ScreenContext context, TasteEntryRoute route);
    ~TasteEntryModel() override;

    bool isBusy() const { return busy_; }
    bool canCreate() const { return !busy_ && owed_.isSettled(); }
    bool isVerified() const;
    bool isFinished() const;
    bool hasRecord() const;
    /// The number of the image being made, from 1.
    int debutStep() const;
    QString status() const;
    QString notice() const;
    int selectedCount() const;
    bool hasPortrait() const;
    bool showLogin() const;
    bool showGenerate() const { return !isVerified() || !isFinished(); }
    bool showProgress() const { return showProgress_ && busy_; }
    QString guideKind() const;
    QString guideKey() const;
    QString guideKorean() const;
    QString guideEnglish() const;
    QStringList guideMessages() const;
    bool showLimitGuide() const;
    QString limitReason() const { return serverMessage_.value_or(QString()); }
    int limitPoints() const;
    bool limitMonthly() const;
    QString assetId() const;
    ScreenModel* consultation() const;

    Q_INVOKABLE void create() {
        if (canCreate())
            launch(run(&TasteEntryModel::createImage, "request"));
    }
    /// The points-limit guide's offer: the next image is paid with points.
    Q_INVOKABLE void createWithPoints();
    Q_INVOKABLE void startSurvey() { launch(runSurvey()); }
    Q_INVOKABLE void signIn();
    /// The style selection has changed on its page.
    Q_INVOKABLE void selectionChanged();

private:
    static constexpr Duration keepInterval = std::chrono::seconds(3);

    void start() override;
    SequentialTasteController& controller();
    Task<> run(Task<> (TasteEntryModel::*operation)(), QString stage);
    Task<> loadConnection();
    Task<> createImage();
    Task<> runSurvey();
    Task<> survey();
    void record(const std::exception& failure, const QString& stage);
    /// Embeds the result's view and save button for the verified image, or removes them.
    void showResult();
    void redraw();
    Task<QString> resultFile();
    /// The verified file of the image that `answer` names, one download and check at a time for each image.
    Task<QString> ownedFile(Json answer);
    Task<QString> loadOwned(Json answer);
    /// Owes the shown image until its file is kept.
    void oweResult(const QString& shown);
    Task<> keepResult(QString assetId, Json answer);
    Task<std::optional<QString>> savedFile();
    Task<> download(QString assetId, QString file);

    TasteEntryRoute route_;
    std::unique_ptr<SequentialTasteController> controller_;
    bool busy_ = false;
    bool surveyFailed_ = false;
    bool showProgress_ = false;
    std::optional<QString> notice_;
    QString surveyStage_ = "lookup";
    std::optional<TasteIssue> issue_;
    std::optional<QString> serverMessage_;
    /// The service's own words behind `serverMessage_`, untranslated, which name its limits.
    QString serverText_;
    std::optional<int> serverStatus_;
    std::optional<Json> capabilities_;
    OwedResults owed_{clock(), keepInterval};
    SingleFlight<QString> owning_;
    std::shared_ptr<BeautyApi> resultApi_;
    std::optional<QString> previewNote_;
    QString shownAsset_;
    ScreenModel* picture_ = nullptr;
    ScreenModel* saveButton_ = nullptr;
    ImageConsultationModel* consultation_ = nullptr;
    ScreenModel* referenceSelection_ = nullptr;
};

} // namespace sv
