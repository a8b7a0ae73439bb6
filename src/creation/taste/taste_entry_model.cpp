/*
 * Runs the page that makes taste images one at a time and leads on to the survey. Opening it asks
 * the service what is allowed and restores a saved job; creating an image goes through the same
 * guarded runner, and both use one controller built at first use. After a run the verified answer
 * decides which picture and save button are embedded, and a loop fetches its file until that is
 * kept or has finally failed. A busy flag keeps runs and the survey from overlapping, and the
 * guide texts are worked out from the shared state at each read.
 */
#include "creation/taste/taste_entry_model.h"

#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "cloud/api/cloud_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/api/ids.h"
#include "cloud/api/own_beauty_client.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "cloud/content/stage_source_loader.h"
#include "core/auth/member_auth.h"
#include "core/store/corvel_store.h"
#include "core/store/shared_keys.h"
#include "creation/consultation/image_consultation_model.h"
#include "creation/taste/sequential_taste_controller.h"
#include "routes/account_routes.h"
#include "routes/beauty_routes.h"
#include "routes/creation_routes.h"
#include "routes/saving_routes.h"
#include "ui/clients/beauty_client.h"

#include <QRegularExpression>

namespace sv {
namespace {

// Gives the log a fixed word in place of the exception's own text. The first matching type wins.
const char* surveyCode(const std::exception& failure) {
    if (dynamic_cast<const FileError*>(&failure))
        return "file_io";
    if (dynamic_cast<const TimeoutError*>(&failure))
        return "timeout";
    if (dynamic_cast<const HttpError*>(&failure))
        return "http";
    if (dynamic_cast<const CloudFailure*>(&failure))
        return "request";
    return "unavailable";
}

// Gives for example " http=404", with the leading space, so the log line can append it directly
// after the code.
QString httpSuffix(const std::exception& failure) {
    const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
    return cloud && cloud->status ? " http=" + QString::number(*cloud->status) : QString();
}

const char* issueName(TasteIssue issue) {
    // Indexed by the enum's number, so the names must keep the order of TasteIssue; a value added
    // or moved there needs the same change here.
    static constexpr const char* names[] = {
        "authentication",  "forbidden", "disabled", "route_missing",    "request_missing",
        "request_expired", "server",    "network",  "invalid_response", "input"};
    return names[static_cast<int>(issue)];
}

} // namespace

TasteEntryModel::TasteEntryModel(ScreenContext context, TasteEntryRoute route)
    : ScreenModel(std::move(context)), route_(std::move(route)) {}

// Defined here, where SequentialTasteController is a complete type: the header only declares it,
// and unique_ptr cannot delete an incomplete type.
TasteEntryModel::~TasteEntryModel() = default;

void TasteEntryModel::start() {
    // Embedded before the launch below, because redraw uses consultation_ without a null test and
    // run redraws before its first wait.
    consultation_ = embedModel<ImageConsultationModel>("Creation.ImageConsultationCard", [this] {
        notice_.reset();
        redraw();
    });
    referenceSelection_ =
        embed(ReferenceSelectionRoute{.pcLayout = true, .onChanged = [this] { selectionChanged(); }});
    follow(store(), &CorvelStore::changed);
    launch(run(&TasteEntryModel::loadConnection, "capabilities"));
}

// Built once and kept for the page's life. The member id is fixed at that moment, while the
// callback reads the signed-in member afresh at each call and gives an empty text when there is
// none, so a change of account shows as a difference between the two.
SequentialTasteController& TasteEntryModel::controller() {
    if (!controller_) {
        const auto& auth = service<MemberAuth>();
        controller_ = std::make_unique<SequentialTasteController>(
            TasteServices{.store = sharedStore(),
                          .cloud = context()->services().find<CloudApi>(),
                          .images = service<IdolStageSourceLoader>(),
                          .content = service<PublishedContent>(),
                          .assets = service<AssetIndex>()},
            memberId(), [&auth] { return auth.member() ? auth.member()->id : QString(); }, clock(),
            [this](Duration pause) { return delay(pause); });
    }
    return *controller_;
}

void TasteEntryModel::redraw() {
    if (isClosed())
        return;
    consultation_->setEnabled(!busy_);
    emit changed();
}

// A call while busy is dropped, not queued. The traces of the last failure are cleared first, so
// whatever issue_ holds afterwards belongs to this run; loadConnection relies on that when it sets
// Disabled without throwing.
Task<> TasteEntryModel::run(Task<> (TasteEntryModel::*operation)(), QString stage) {
    if (busy_)
        co_return;
    busy_ = true;
    issue_.reset();
    serverMessage_.reset();
    serverText_.clear();
    serverStatus_.reset();
    redraw();
    try {
        co_await (this->*operation)();
    } catch (const std::exception& failure) {
        record(failure, stage);
    }
    if (isClosed())
        co_return;
    busy_ = false;
    showResult();
    redraw();
}

// Every failure leaves its issue, but the service's words are kept only for a status from 400 to
// 499 other than 401. A 402 thus supplies the limit guide with message, text and status, while a
// 500 leaves just the issue.
void TasteEntryModel::record(const std::exception& failure, const QString& stage) {
    issue_ = tasteIssue(failure, stage);
    const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
    if (cloud && cloud->status && *cloud->status >= 400 && *cloud->status <= 499 && *cloud->status != 401) {
        serverMessage_ = cloud->message();
        // The limit checks search this text for the service's own wording, so the raw error is
        // preferred to the message.
        serverText_ = cloud->serviceError.isEmpty() ? cloud->message() : cloud->serviceError;
        serverStatus_ = cloud->status;
    }
    qDebug("TASTE_STEP stage=%s code=%s%s", qUtf8Printable(stage), issueName(*issue_),
           qUtf8Printable(httpSuffix(failure)));
}

Task<> TasteEntryModel::loadConnection() {
    // Dropped before the request, so a failed check leaves no earlier permission behind and
    // createImage asks again.
    capabilities_.reset();
    SequentialTasteController& tasks = controller();
    if (tasks.uid().isEmpty())
        throw CloudFailure(translatable("로그인 필요"), "authentication");
    tasks.check();
    const Json answer = co_await service<CloudApi>().call("GET", "/v1/taste/sequences/capabilities");
    if (!valueAt(answer, "enabled").is_boolean())
        throw CloudFailure(translatable("응답 확인 필요"), "invalid_response");
    tasks.check();
    tasks.setConsultationOnly(true);
    capabilities_ = answer;
    // Recorded but not thrown, so the saved job is still loaded below and an image made earlier
    // can be shown.
    if (!isTrueAt(answer, "enabled"))
        issue_ = TasteIssue::Disabled;
    try {
        co_await tasks.loadExisting();
    } catch (const UnusableResult&) {
        // The status says so.
    } catch (const CloudFailure& failure) {
        // The service does not know the step: the page shows what the store holds.
        if (failure.status != 404)
            throw;
    }
}

// Renews the connection if no permission is held, then hands over to the controller. A StateError
// from that second part becomes the notice, so run records no issue for it; an unusable result is
// left to status, and other failures pass on to run.
Task<> TasteEntryModel::createImage() {
    notice_.reset();
    showProgress_ = true;
    redraw();
    if (!isTrueAt(capabilities_.value_or(Json()), "enabled"))
        co_await loadConnection();
    try {
        if (!isTrueAt(capabilities_.value_or(Json()), "enabled"))
            throw StateError(translatable("이미지 제작 연결을 확인해 주세요."));
        co_await controller().createImage();
    } catch (const UnusableResult&) {
        // The status says so.
    } catch (const StateError& failure) {
        notice_ = failure.message();
    } catch (...) {
        showProgress_ = false;
        throw;
    }
    showProgress_ = false;
    redraw();
}

void TasteEntryModel::createWithPoints() {
    if (!canCreate())
        return;
    // Set only after the same test that create makes, so the single use is not left over for some
    // later image.
    controller().usePointsOnce();
    create();
}

// Holds busy_ as run does but keeps its failure apart: surveyFailed_ is set and issue_ stays as it
// was. The log names the stage that survey had reached.
Task<> TasteEntryModel::runSurvey() {
    if (busy_)
        co_return;
    busy_ = true;
    surveyFailed_ = false;
    redraw();
    try {
        co_await survey();
    } catch (const std::exception& failure) {
        surveyFailed_ = true;
        qDebug("TASTE_STEP stage=survey_%s code=%s%s", qUtf8Printable(surveyStage_), surveyCode(failure),
               qUtf8Printable(httpSuffix(failure)));
    }
    if (isClosed())
        co_return;
    busy_ = false;
    redraw();
}

// Confirms the finished image with the service, loads and reads its file, and hands a description
// to the route. Each stage is noted as it begins, membership is checked after each wait, and a
// mismatch ends the survey by throwing.
Task<> TasteEntryModel::survey() {
    SequentialTasteController& tasks = controller();
    surveyStage_ = "lookup";
    tasks.check();
    if (!tasks.succeeded())
        throw StateError("Result not verified");
    const QString assetId = textAt(*tasks.latest(), "resultAssetId");
    if (!tasks.pending())
        throw StateError("Request not found");
    const Json answer = co_await service<CloudApi>().call("GET", tasks.resultPath());
    tasks.check();
    // The fresh answer must name the asset remembered before the wait; if it names another image,
    // the survey stops instead of using the wrong one.
    if (textAt(answer, "state") != "succeeded" || textAt(answer, "model") != tasks.resultModel() ||
        valueAt(answer, "quantity") != 1 || textAt(answer, "resultAssetId") != assetId)
        throw StateError("Existing result not available");

    surveyStage_ = "download";
    const OwnedTasteResult owned = co_await loadOwnedTasteResult(
        tasks.currentUid(), [this](QString id, QString file) { return download(id, file); }, tasks.uid(),
        sharedStore(), answer);
    tasks.check();

    surveyStage_ = "read";
    const QByteArray bytes = co_await inBackground([file = owned.file] { return readFile(file); });
    tasks.check();
    if (bytes.isEmpty())
        throw FileError("Empty result");

    surveyStage_ = "navigation";
    // Length and digest come from the bytes just read, so they describe the file itself and not
    // what the service said of it.
    if (!isClosed() && route_.onComplete)
        route_.onComplete({{"file", "taste-result-" + assetId + ".jpg"},
                           {"mime", "image/jpeg"},
                           {"byteLength", bytes.size()},
                           {"sha256", sha256Hex(bytes)},
                           {"source", "generated_taste"},
                           {"resultAssetId", assetId}});
}

Task<> TasteEntryModel::download(QString assetId, QString file) {
    return downloadWithOwnClient(context()->services().find<CloudApi>(), std::move(assetId), std::move(file));
}

Task<QString> TasteEntryModel::resultFile() {
    return ownedFile(controller().latest().value_or(Json()));
}

// Keyed by asset id, so the picture, the save button and keepResult share a load in progress. The
// callback holds its own copy of the answer, since the controller's latest one may change
// meanwhile.
Task<QString> TasteEntryModel::ownedFile(Json answer) {
    const QString asset = textAt(answer, "resultAssetId");
    return owning_.run(asset, [this, answer] { return loadOwned(answer); });
}

Task<QString> TasteEntryModel::loadOwned(Json answer) {
    SequentialTasteController& tasks = controller();
    const OwnedTasteResult owned = co_await loadOwnedTasteResult(
        tasks.currentUid(), [this](QString id, QString file) { return download(id, file); }, tasks.uid(),
        sharedStore(), answer);
    co_return owned.file;
}

// A finished image is the member's only once its file is kept: until then, or until it has failed with a
// message, no next image is offered, so none is paid for while an earlier one may still be lost. The
// sequence's record holds the answer, so a page opened after a kill owes the image again.
void TasteEntryModel::oweResult(const QString& shown) {
    // showResult comes here after each run and selection change, so an image already dealt with
    // must not start a second loop.
    if (shown.isEmpty() || owed_.isOwed(shown) || owed_.isKept(shown) || owed_.hasFailed(shown))
        return;
    // Must precede the launch: keepResult tests isOwed first and would otherwise end without
    // fetching.
    owed_.owe(shown);
    launch(keepResult(shown, controller().latest().value_or(Json())));
}

Task<> TasteEntryModel::keepResult(QString assetId, Json answer) {
    while (!isClosed() && owed_.isOwed(assetId)) {
        // Carried out of the handler because C++ allows no co_await inside a catch block, and the
        // retry below has to wait.
        std::exception_ptr failure;
        try {
            co_await ownedFile(answer);
            owed_.keep(assetId);
        } catch (...) {
            failure = std::current_exception();
        }
        if (isClosed())
            co_return;
        // A fetch that may work later is asked for again at the page's pace; one that cannot says so.
        if (failure && !owed_.fetchFailed(assetId, failure)) {
            // Says so when this computer could not save it.
            redraw();
            // With keepInterval at 3 seconds, a failing fetch starts again 3 seconds after its
            // last failure. A false result ends the loop.
            if (!co_await delay(keepInterval))
                co_return;
            continue;
        }
        redraw();
    }
}

// Brings the embedded views into line with the verified image, where an empty id means none. If A
// is shown and a run verifies B, A's picture and button are removed and B's embedded; if B is
// still the image after the next run, the early return leaves its views untouched.
void TasteEntryModel::showResult() {
    const QString shown = isVerified() ? assetId() : QString();
    // Stands before the early return, so the debt is looked at even when the picture stays.
    oweResult(shown);
    if (shown == shownAsset_)
        return;
    unembed(picture_);
    unembed(saveButton_);
    picture_ = saveButton_ = nullptr;
    previewNote_.reset();
    shownAsset_ = shown;
    if (shown.isEmpty())
        return;
    if (!resultApi_)
        resultApi_ = beautyClientFor(*this);
    picture_ =
        embed(BeautyAssetRoute{.api = resultApi_,
                               .assetId = shown,
                               .compact = true,
                               .onResult =
                                   [this](const QString& failure) {
                                       std::optional<QString> note;
                                       if (!failure.isEmpty())
                                           note = translatable("미리보기를 불러오지 못했습니다.");
                                       // Only a change is announced, so repeated reports of one
                                       // outcome cause no further redraw.
                                       if (note != previewNote_) {
                                           previewNote_ = note;
                                           redraw();
                                       }
                                   },
                               .fileLoader = [this] { return resultFile(); },
                               .sameMember = [this] { return std::optional(controller().isSameMember()); }});
    saveButton_ =
        embed(GlamSaveNowRoute{.file = [this]() -> Task<std::optional<QString>> { return savedFile(); },
                               .baseName = "Starvale-" + shown,
                               .video = false,
                               .buttonKey = "taste-save-" + shown});
}

Task<std::optional<QString>> TasteEntryModel::savedFile() {
    co_return std::optional(co_await resultFile());
}

void TasteEntryModel::signIn() {
    open(LoginRoute{
        .entry = {.action = BeautyEntryAction::Image}, .requireEnrollment = false, .skipContinuation = true});
}

void TasteEntryModel::selectionChanged() {
    showResult();
    redraw();
}

ScreenModel* TasteEntryModel::consultation() const {
    return consultation_;
}

// Tests controller_ and does not call controller(), so reading the property never builds one.
bool TasteEntryModel::isVerified() const {
    return controller_ && controller_->succeeded();
}

bool TasteEntryModel::isFinished() const {
    return controller_ && controller_->finished();
}

bool TasteEntryModel::hasRecord() const {
    return controller_ && controller_->hasPending();
}

// Counts from the stored record: 2 submitted gives 3, and a missing record or count gives 1. While
// another member is signed in it is 1 too, so this account's progress is not shown to them.
int TasteEntryModel::debutStep() const {
    if (!controller_ || !controller_->isSameMember())
        return 1;
    const std::optional<Json> stored = controller_->record();
    const std::optional<qint64> submitted = integerAt(stored.value_or(Json()), "submitted");
    return submitted ? static_cast<int>(*submitted) + 1 : 1;
}

// Names the asset of the latest answer whether or not that succeeded, which is why showResult
// tests isVerified first.
QString TasteEntryModel::assetId() const {
    return controller_ && controller_->latest() ? textAt(*controller_->latest(), "resultAssetId") : QString();
}

// The order of the tests matters. For a succeeded answer, a file still owed comes before a failure
// message, and that before the plain success line. An unusable result and a lost step are tested
// before the checking line, which could otherwise cover them.
QString TasteEntryModel::status() const {
    if (!controller_)
        return sv::tr("결과를 확인하고 있어요");
    if (controller_->succeeded()) {
        const QString shown = assetId();
        if (owed_.isOwed(shown))
            return owed_.savingLineOf(shown, sv::tr("이미지가 완성됐어요. 이 컴퓨터에 보관하고 있어요."));
        for (const auto& [result, message] : owed_.failures()) {
            if (result == shown)
                return sv::tr(message);
        }
        return sv::tr("이미지가 완성됐어요.");
    }
    if (controller_->resultUnusable())
        return UnusableResult().message();
    // The notice says that the step could not be found: no state of it stands beside that.
    if (!controller_->unknown().tellsState())
        return {};
    if (controller_->isChecking() || !controller_->isLoaded())
        return sv::tr("결과를 확인하고 있어요");
    const QString state = textAt(controller_->latest().value_or(Json()), "state");
    if (state == "queued" || state == "pending")
        return sv::tr("차례를 기다리고 있어요.");
    if (state == "submitting" || state == "running" || state == "processing")
        return sv::tr("이미지를 만들고 있어요.");
    return sv::tr("진행 상황을 다시 확인해 주세요.");
}

QString TasteEntryModel::notice() const {
    return notice_ ? sv::tr(*notice_) : QString();
}

int TasteEntryModel::selectedCount() const {
    const Json preferences = store().value(stylePreferencesKey);
    const Json& selected = valueAt(preferences, "selected");
    if (!selected.is_array())
        return 0;
    // Only entries whose imageRef is a text count: a list with one such entry and one without
    // gives 1.
    return static_cast<int>(std::ranges::count_if(
        selected, [](const Json& entry) { return valueAt(entry, "imageRef").is_string(); }));
}

bool TasteEntryModel::hasPortrait() const {
    return valueAt(store().value(stylePreferencesKey), "portrait").is_object();
}

// Also true until the sign-in state is ready, and for a signed-in member whose last run ended in
// one of the two issues, so they can sign in anew.
bool TasteEntryModel::showLogin() const {
    const auto& auth = service<MemberAuth>();
    return !auth.ready() || !auth.member() ||
           (issue_ && (*issue_ == TasteIssue::Authentication || *issue_ == TasteIssue::Forbidden));
}

// For a verified image the three conditions are those that give guideMessages a line. A message
// added there needs its condition here too, or the step guide hides it.
QString TasteEntryModel::guideKind() const {
    if (isVerified())
        return !busy_ && !surveyFailed_ && !previewNote_ ? "step" : "bubble";
    const bool enabled = isTrueAt(capabilities_.value_or(Json()), "enabled");
    return !busy_ && !hasRecord() && !issue_ && enabled ? "step" : "bubble";
}

// The result decides first, then the portrait, then the selection. Without a verified image, a
// portrait and 0 looks give taste-select, while 3 looks and no portrait still give taste-photo.
QString TasteEntryModel::guideKey() const {
    if (isVerified())
        return hasPortrait() ? "taste-ready" : "taste-ready-photo";
    if (!hasPortrait())
        return "taste-photo";
    return selectedCount() > 0 ? "taste-create" : "taste-select";
}

// Fixed: the Korean half of the guide's pair; guideEnglish gives the other.
QString TasteEntryModel::guideKorean() const {
    const QString key = guideKey();
    if (key == "taste-ready")
        return "글로우업 완료! 완전 다른 나, 만나 봐요. 이 화보는 ‘임시 보관함’에서 24시간 동안 받을 수 "
               "있어요. "
               "‘코치와 시작하기’로 레벨업 이어가요.";
    if (key == "taste-ready-photo")
        return "글로우업 완료! 이 화보는 ‘임시 보관함’에서 24시간 동안 받을 수 있어요. 다음엔 내 사진도 넣어 "
               "줘요. 내 얼굴로 레벨업 시켜 드릴게요.";
    if (key == "taste-create")
        return "레벨업 준비 끝. 사진선택로 글로우업!";
    if (key == "taste-select")
        return "레벨업 준비 끝. 룩은 제가 골라서 글로우업 시켜 드릴게요!";
    return "내 사진 한 장 넣고, 글로우업 시작해요. ‘선택 화면으로 돌아가기’에서 내 사진을 넣어 주세요.";
}

// Must cover the same keys as guideKorean; the last line serves taste-photo.
QString TasteEntryModel::guideEnglish() const {
    const QString key = guideKey();
    if (key == "taste-ready")
        return "Glow-up complete! Save it from Temporary results within 24 hours, then level up with the "
               "coach "
               "button.";
    if (key == "taste-ready-photo")
        return "Glow-up complete! Save it from Temporary results within 24 hours. Add your own photo next "
               "time.";
    if (key == "taste-create" || key == "taste-select")
        return "Ready to level up. Glow up into the look you want!";
    return "Add one photo of you and start your glow-up.";
}

QStringList TasteEntryModel::guideMessages() const {
    QStringList messages;
    if (isVerified()) {
        if (busy_)
            messages << translatable("결과를 확인하고 있어요");
        if (previewNote_)
            messages << *previewNote_;
        if (surveyFailed_)
            messages << translatable(
                "완성 이미지는 그대로 있어요. 설문에 사용할 파일을 불러오지 못했어요. 다시 시도해 주세요.");
        return messages;
    }
    const bool recorded = hasRecord();
    if (busy_)
        messages << translatable("결과를 확인하고 있어요");
    else if (recorded && !status().isEmpty())
        messages << status();
    // With a job on record a network failure adds no line. For other issues the service's own
    // message goes before the standard one.
    if (issue_ && !(recorded && *issue_ == TasteIssue::Network))
        messages << serverMessage_.value_or(tasteIssueMessage(*issue_, languageCode() == "ko"));
    // A step that the service has not known for a while is known to the page: the notice says so, and the
    // press that asks for it again is offered.
    const bool lost = recorded && controller_ && !controller_->unknown().tellsState();
    if (messages.isEmpty() && !lost)
        messages << translatable(
            "제작 가능 여부를 아직 확인하지 못했어요. 다시 확인하거나 이전 화면으로 돌아갈 수 있어요.");
    return messages;
}

// A 402 is enough, but a 429 needs the wording as well, since that status also answers plain
// over-frequent requests.
bool TasteEntryModel::showLimitGuide() const {
    if (busy_ || !serverMessage_)
        return false;
    // Fixed: matched in the service's own Korean words
    return serverStatus_ == 402 || (serverStatus_ == 429 && serverText_.contains("글로우업"));
}

// A text with "30P가 필요" gives 30; without a price the result is -1, which keeps it apart from a
// price of 0.
int TasteEntryModel::limitPoints() const {
    // Fixed: matched in the service's own Korean words
    static const QRegularExpression price("(\\d+)P가 필요");
    const QRegularExpressionMatch found = price.match(serverText_);
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// Either the text names the month or the price implies it: 99 does not, 100 does, and the -1 of a
// missing price does not.
bool TasteEntryModel::limitMonthly() const {
    // Fixed: matched in the service's own Korean words
    return serverText_.contains("이번 달") || limitPoints() > 99;
}

} // namespace sv
