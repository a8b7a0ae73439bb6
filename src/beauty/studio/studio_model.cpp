#include "beauty/studio/studio_model.h"

#include "base/async/background.h"
#include "beauty/moods/mood_selection.h"
#include "beauty/studio/project_request.h"
#include "beauty/studio/sharing_grant.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_failure.h"
#include "cloud/catalogs/camera_cut_selection.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/account_routes.h"
#include "routes/studio_routes.h"
#include "ui/clients/beauty_client.h"

#include <QFileInfo>

namespace sv {
namespace {

const char* defaultFailure = "제작 연결을 완료하지 못했습니다. 다시 연결하거나 계정을 확인해 주세요.";
const char* pollFailure = "연결 확인 중 · 서버의 제작 작업은 계속됩니다.";

QString failureText(const std::exception& failure) {
    if (dynamic_cast<const CloudFailure*>(&failure) || dynamic_cast<const HttpError*>(&failure) ||
        dynamic_cast<const StateError*>(&failure))
        return messageOf(failure);
    return translatable(defaultFailure);
}

const Json& listOrFail(const Json& answer, std::string_view key) {
    const Json& list = valueAt(answer, key);
    if (!list.is_array())
        throw FormatError("A list is missing.");
    return list;
}

QString cut(const QString& text, int longest) {
    return text.size() <= longest ? text : text.left(longest - 1) + "…";
}

} // namespace

QString beautyPhotoType(const QString& path) {
    const QString extension = path.section('.', -1).toLower();
    if (!path.contains('.'))
        return {};
    if (extension == "jpg" || extension == "jpeg")
        return "image/jpeg";
    if (extension == "png")
        return "image/png";
    if (extension == "webp")
        return "image/webp";
    return {};
}

BeautyStudioModel::BeautyStudioModel(ScreenContext context, BeautyStudioRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      owner_(memberId()),
      photo_(route_.photo),
      photoType_(beautyPhotoType(route_.photo)),
      busy_(*this, {.admits = [this] { return ownerHolds(); },
                    .begin = [this] { message_.clear(); },
                    .failed =
                        [this](const std::exception& failure) {
                            if (ownerHolds())
                                message_ = failureText(failure);
                        }}) {}

void BeautyStudioModel::start() {
    if (!route_.resume) {
        makeupFilm_ = embed(MakeupFilmRoute{.photo = route_.photo});
        return;
    }
    readPending();
    follow(store(), &CorvelStore::changed, [this] { readPending(); });
    follow(*platform().foreground, &Foreground::resumed, [this] {
        startPolling();
        launch(pollProgress());
    });
    follow(*platform().foreground, &Foreground::paused, [this] { stopPolling(); });
    if (platform().foreground->isForeground())
        startPolling();
    load();
}

const std::shared_ptr<BeautyApi>& BeautyStudioModel::beauty() {
    if (!beauty_)
        beauty_ = beautyClientFor(*this);
    return beauty_;
}

std::optional<BeautyRequestJournal> BeautyStudioModel::journal() {
    if (owner_.isEmpty())
        return std::nullopt;
    return BeautyRequestJournal(sharedStore(), owner_,
                                [state = &service<SignInState>()] { return state->memberId(); });
}

void BeautyStudioModel::readPending() {
    bool pending = false;
    if (auto journal = this->journal(); journal && ownerHolds()) {
        try {
            pending = journal->read().has_value();
        } catch (const Failure&) {
        }
    }
    if (pending != pending_) {
        pending_ = pending;
        emit changed();
    }
}

qint64 BeautyStudioModel::nowMs() const {
    return clock().millisecondsSinceEpoch();
}

Task<> BeautyStudioModel::loadAll() {
    if (!route_.selection || route_.resume) {
        if (!photo_.isEmpty())
            photoAvailable_ = co_await inBackground([path = photo_] { return QFileInfo::exists(path); });
    } else {
        co_await connectPhoto();
    }
    if (route_.selection)
        co_await refreshSharingEligibility();
    if (!route_.projectId.isEmpty()) {
        Json project = co_await beauty()->request("projects/" + pathSegment(route_.projectId));
        if (ownerHolds())
            adoptProject(std::move(project));
    }
    Json capabilities = co_await beauty()->request("capabilities");
    if (!ownerHolds())
        co_return;
    capabilities_ = std::move(capabilities);
    emit changed();
    if (!route_.projectId.isEmpty()) {
        Json project = co_await beauty()->request("projects/" + pathSegment(route_.projectId));
        if (ownerHolds())
            adoptProject(std::move(project));
    }
    if (!ownerHolds() || !isEnabled())
        co_return;
    listOrFail(co_await beauty()->request("templates"), "templates");
    const Json results = co_await beauty()->request("survey-results");
    const Json& list = listOrFail(results, "results");
    if (!ownerHolds())
        co_return;
    surveyResults_ = list;
    emit changed();
    if (!route_.selection && objectAt(project_, "policy").contains("publicSharing") &&
        valueAt(objectAt(project_, "policy"), "publicSharing").is_object())
        co_await refreshSharingEligibility();
}

Task<> BeautyStudioModel::refreshSharingEligibility() {
    try {
        Json answer = co_await beauty()->request("sharing-eligibility");
        qInfo().noquote() << "SHARING_ELIGIBILITY http=200 eligible=" +
                                 QString(isTrueAt(answer, "eligible") ? "true" : "false");
        if (ownerHolds())
            sharing_ = std::move(answer);
    } catch (const std::exception& failure) {
        const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure);
        qInfo().noquote() << "SHARING_ELIGIBILITY http=" + QString::number(refusal ? refusal->status : 0) +
                                 " eligible=false";
        if (ownerHolds())
            sharing_ = Json{{"eligible", false}};
    }
    emit changed();
}

Task<> BeautyStudioModel::connectPhoto() {
    photoAvailable_ = false;
    link_ = nullptr;
    emit changed();
    try {
        if (!ownerHolds() || route_.photo.isEmpty() || !route_.selection)
            throw StateError("source_missing");
        Json linked = co_await linker_.connect(
            [api = beauty(), member = [state = &service<SignInState>()] { return state->memberId(); },
             photo = route_.photo, owner = owner_, selection = *route_.selection] {
                return linkMakeupImage(api, member, photo, owner, selection);
            });
        if (ownerHolds()) {
            link_ = std::move(linked);
            photoAvailable_ = true;
            emit changed();
        }
    } catch (const std::exception& failure) {
        const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure);
        QString line = "MAKEUP_STEP stage=photo code=";
        if (refusal)
            line += "http http=" + QString::number(refusal->status) +
                    " safe=" + (refusal->code.isEmpty() ? QString("unclassified") : refusal->code);
        else
            line += dynamic_cast<const FileError*>(&failure) ? "file" : "verification";
        qInfo().noquote() << line;
    }
}

Task<> BeautyStudioModel::requestBrief() {
    Json brief = co_await beauty()->request(
        "briefs", beautyBriefPayload(
                      answers_, selectedResult_.isEmpty() ? std::nullopt : std::optional(selectedResult_),
                      route_.selection));
    if (!ownerHolds())
        co_return;
    if (!valueAt(brief, "look").is_string())
        throw FormatError("The brief has no look.");
    look_ = textAt(brief, "look");
    brief_ = std::move(brief);
    guidanceAccepted_ = publicSharingConsent_ = photoConsent_ = false;
    usage_ = Unset;
    emit changed();
}

Task<> BeautyStudioModel::pickPhoto() {
    const std::optional<QString> picked = co_await pickImage(platform());
    if (!picked || !ownerHolds())
        co_return;
    const QString type = beautyPhotoType(*picked);
    if (type.isEmpty())
        throw StateError("JPG·PNG·WebP 사진을 선택해 주세요.");
    photo_ = *picked;
    photoType_ = type;
    photoConsent_ = false;
    photoAvailable_ = true;
    emit changed();
}

Task<Json> BeautyStudioModel::submit(QString path, Json body) {
    auto journal = this->journal();
    if (!journal)
        throw StateError("안전한 요청 복구를 위해 저장소 연결이 필요합니다.");
    co_return co_await journal->submit(
        std::move(path), std::move(body),
        [api = beauty()](QString to, Json sent) { return api->request(to, sent); });
}

Task<> BeautyStudioModel::createProject() {
    const bool shared = route_.selection.has_value();
    if (shared && (!photoAvailable_ || !link_.is_object()))
        throw StateError("사진을 불러오지 못했어요.");
    if (shared && !valueAt(*route_.selection, "filmPlan").is_null() &&
        textAt(capabilities_, "cameraFilmVersion") != "makeup-six-v1")
        throw StateError("30초 영상 연결을 준비하고 있어요.");
    if (shared && !freeCreationConfirmed())
        throw StateError("공개 공유 조건과 무료 자격을 아직 확인하지 못했어요. 제작은 실행되지 않습니다.");
    if (auto journal = this->journal(); journal && journal->read())
        throw StateError("접수 상태 확인이 필요한 요청을 먼저 복구해 주세요.");
    if (!briefHeld() || !guidanceAccepted_ || (shared ? !publicSharingConsent_ : usage_ == Unset))
        throw StateError("설문과 메이크업 안내, 이용 방식을 확인해 주세요.");
    if (!capabilities_.is_object() || !valueAt(capabilities_, "maxProjectBudget").is_number_integer())
        throw FormatError("The budget limit is missing.");
    const qint64 budget = projectBudget(capabilities_);
    if (budget <= 0 || budget > valueAt(capabilities_, "maxProjectBudget").get<qint64>())
        throw StateError(
            "전체 제작 예산이 계정 한도를 넘거나 설정되지 않았습니다. 운영자 설정을 확인해 주세요.");
    if (!photoConsent_ || photoType_.isEmpty())
        throw StateError("사진과 처리 동의를 확인해 주세요.");
    if (shared && photo_ != route_.photo)
        throw StateError("생성 이미지가 바뀌었어요. 촬영 계획을 다시 확인해 주세요.");

    QString sourceId = textAt(link_, "recoveredSourceAssetId");
    if (sourceId.isEmpty() && shared)
        sourceId = textAt(*route_.selection, "resultAssetId");
    if (sourceId.isEmpty())
        sourceId = co_await beauty()->upload(photo_, photoType_);
    if (!ownerHolds())
        co_return;
    const ProjectRequest request{.sourceId = sourceId,
                                 .link = link_,
                                 .selection = route_.selection,
                                 .look = look_,
                                 .photoConsent = photoConsent_,
                                 .budget = budget,
                                 .brief = brief_,
                                 .dataConsent = usage_ == Free,
                                 .publicSharingConsent = publicSharingConsent_,
                                 .sharing = sharing_};
    Json project = co_await submit("projects", request.body());
    if (ownerHolds())
        adoptProject(std::move(project));
}

Task<> BeautyStudioModel::resendPending() {
    auto journal = this->journal();
    if (!journal)
        throw StateError("안전한 요청 복구를 위해 저장소 연결이 필요합니다.");
    Json project =
        co_await journal->retry([api = beauty()](QString to, Json sent) { return api->request(to, sent); });
    if (ownerHolds())
        adoptProject(std::move(project));
}

void BeautyStudioModel::startPolling() {
    launch(followProject());
}

void BeautyStudioModel::stopPolling() {
    poller_.stop();
}

// Until the page closes or goes to the background; a failed poll has said so on the page.
Task<> BeautyStudioModel::followProject() {
    co_await poller_.run({.interval = 4s}, [this] { return pollOnce(); });
}

Task<Poll> BeautyStudioModel::pollOnce() {
    co_await pollProgress();
    co_return Poll::Pending;
}

Task<> BeautyStudioModel::pollProgress() {
    if (!ownerHolds() || busy_.isBusy() || polling_ || !project_.is_object())
        co_return;
    polling_ = true;
    try {
        co_await refresh();
    } catch (const std::exception&) {
        if (ownerHolds()) {
            message_ = translatable(pollFailure);
            emit changed();
        }
    }
    polling_ = false;
}

// An older revision, or an answer for a project that is no longer shown, is dropped.
Task<> BeautyStudioModel::refresh() {
    const QString id = textAt(project_, "id");
    if (id.isEmpty())
        co_return;
    Json fetched = co_await beauty()->request("projects/" + pathSegment(id));
    if (valueAt(objectAt(fetched, "policy"), "publicSharing").is_object())
        co_await refreshSharingEligibility();
    if (!ownerHolds() || textAt(project_, "id") != id)
        co_return;
    const Json& revision = valueAt(fetched, "revision");
    const Json& shown = valueAt(project_, "revision");
    if (!revision.is_number_integer() || !shown.is_number_integer())
        throw FormatError("A revision is not a whole number.");
    if (revision.get<qint64>() < shown.get<qint64>())
        co_return;
    message_.clear();
    adoptProject(std::move(fetched));
}

void BeautyStudioModel::adoptProject(Json project) {
    project_ = std::move(project);
    const QString master = textAt(project_, "master");
    const QString selected = textAt(project_, "selected");
    const QString source = textAt(project_, "sourceId");
    QStringList shown{selected, source, master};
    const Json& operations = objectAt(project_, "operations");
    for (const auto& [key, operation] : operations.items())
        if (operation.is_object() && valueAt(operation, "assetId").is_string())
            shown << textAt(operation, "assetId") + ":" + textAt(operation, "kind");
    if (const QString key = shown.join('|'); key != shownResults_) {
        shownResults_ = key;
        unembed(comparison_);
        comparison_ = nullptr;
        for (ScreenModel* view : std::exchange(results_, {}))
            unembed(view);
        if (!selected.isEmpty() && selected != source)
            comparison_ = embed(BeautyComparisonRoute{.api = beauty(), .before = source, .after = selected});
        if (!master.isEmpty())
            results_ << embed(BeautyAssetRoute{.api = beauty(), .assetId = master, .video = true});
        else
            for (const auto& [key, operation] : operations.items())
                if (operation.is_object() && valueAt(operation, "assetId").is_string())
                    results_ << embed(BeautyAssetRoute{.api = beauty(),
                                                       .assetId = textAt(operation, "assetId"),
                                                       .video = textAt(operation, "kind") == "video"});
    }
    emit changed();
}

Task<> BeautyStudioModel::reconnectAccount() {
    co_await open(LoginRoute{.entry = {.action = BeautyEntryAction::Image}, .requireEnrollment = false},
                  {.theme = theme()});
    if (isClosed())
        co_return;
    if (ownerHolds())
        load();
    else
        dismiss();
}

BeautyStudioModel::Screen BeautyStudioModel::screen() const {
    if (!ownerHolds())
        return Screen::AccountNotice;
    if (!route_.resume)
        return Screen::MakeupFilm;
    return project_.is_object() ? Screen::Project : Screen::SetUp;
}

QStringList BeautyStudioModel::guideLines() const {
    if (route_.selection) {
        if (!message_.isEmpty())
            return {sv::tr(message_)};
        return {busy_.isBusy() ? sv::tr("메이크업 준비")
                : isEnabled()  ? sv::tr("메이크업 선택")
                               : sv::tr("제작 연결 확인")};
    }
    QStringList lines;
    if (!message_.isEmpty())
        lines << sv::tr(message_);
    if (!capabilitiesLoaded() && !busy_.isBusy() && message_.isEmpty())
        lines << sv::tr("나의 설문과 제작 상태를 불러오기 위해 연결이 필요합니다.");
    if (capabilitiesLoaded() && !isEnabled())
        lines << sv::tr("제작 서비스가 열리기 전까지 스타일 예시를 둘러보세요.")
              << sv::tr("AI 스타일 예시 · 눌러서 크게 보기");
    if (isEnabled() && surveyResults_.empty())
        lines << sv::tr(
            "먼저 코칭 설문 분석을 완료해 주세요. 이전 결과가 만료되었다면 다시 분석해야 합니다.");
    if (isEnabled() && message_.isEmpty())
        lines << sv::tr("사진과 설문을 확인하고 이용 조건을 살펴보세요. 결과는 제작 후에 확인할 수 있어요.");
    return lines;
}

bool BeautyStudioModel::guideAnnounces() const {
    return !message_.isEmpty() || !isEnabled();
}

QString BeautyStudioModel::framing() const {
    if (!route_.selection)
        return {};
    const Json& camera = objectAt(*route_.selection, "camera");
    if (textAt(camera, "version") == "camera-cuts-v1")
        return "CAM " + textForm(valueAt(camera, "camera")) + " · " +
               sv::tr(CameraCutSelection::fromJson(camera).label());
    return sv::tr("구도") + " · " +
           (textAt(camera, "angle") == "quarter" ? sv::tr("사선 30°") : sv::tr("정면"));
}

QVariantList BeautyStudioModel::surveyResults() const {
    QVariantList choices;
    for (const Json& result : surveyResults_)
        if (valueAt(result, "id").is_string())
            choices << QVariantMap{
                {"value", textAt(result, "id")},
                {"label",
                 cut(textForm(valueAt(result, "field")) + " · " + textForm(valueAt(result, "created")), 48)}};
    return choices;
}

QVariantList BeautyStudioModel::questions() const {
    QVariantList questions;
    const Json& asked = objectAt(objectAt(capabilities_, "policy"), "questions");
    for (const auto& [key, question] : asked.items()) {
        QVariantList options;
        for (const auto& [option, label] : objectAt(question, "options").items())
            options << QVariantMap{{"value", QString::fromStdString(option)}, {"label", textForm(label)}};
        const QString id = QString::fromStdString(key);
        const auto answered = answers_.find(id);
        questions << QVariantMap{{"key", id},
                                 {"label", textAt(question, "label")},
                                 {"options", options},
                                 {"answer", answered == answers_.end() ? QString() : answered->second}};
    }
    return questions;
}

QStringList BeautyStudioModel::briefLines() const {
    QStringList lines;
    for (const Json& reason : listAt(brief_, "reasons"))
        lines << textForm(reason);
    for (const Json& step : listAt(brief_, "steps"))
        lines << textAt(step, "guide");
    if (const QString notice = textAt(brief_, "notice"); !notice.isEmpty())
        lines << notice;
    return lines;
}

QString BeautyStudioModel::briefSummary() const {
    const QString summary = textAt(objectAt(objectAt(brief_, "sourceSurvey"), "analysis"), "summary");
    return "기준 설문 결과: " +
           (summary.isEmpty() ? QString("완료된 설문 분석 결과를 반영합니다.") : summary);
}

qint64 BeautyStudioModel::briefPrice() const {
    return integerAt(brief_, "priceKrw").value_or(0);
}

QString BeautyStudioModel::paidLabel() const {
    if (briefPrice() < 1)
        return "유료 제작 · 가격 설정 준비 중";
    return "동의하지 않고 유료 제작 · " + QString::number(briefPrice()) + "원";
}

bool BeautyStudioModel::offersCreate() const {
    if (photo_.isEmpty() || !photoConsent_ || !guidanceAccepted_)
        return false;
    return route_.selection ? publicSharingConsent_ : usage_ != Unset;
}

QString BeautyStudioModel::createLabel() const {
    return !route_.selection && usage_ == Paid ? "유료 제작 준비" : "무료 제작 접수";
}

bool BeautyStudioModel::freeCreationConfirmed() const {
    if (!ownerHolds())
        return false;
    const Json& policy = valueAt(project_, "policy");
    if (policy.is_object() && valueAt(policy, "publicSharing").is_object())
        return sharingProjectConfirmed(policy, sharing_, nowMs());
    if (!route_.selection || project_.is_object()) {
        if (!project_.is_object())
            return freeAvailable() && usage_ == Free;
        return policy.is_object() && textAt(policy, "mode") == "free" && isTrueAt(policy, "dataConsent");
    }
    const Json& offered = objectAt(brief_, "sharingEligibility");
    return publicSharingConsent_ && sharingGrantConfirmed(sharing_, nowMs()) &&
           isTrueAt(offered, "eligible") && valueAt(offered, "version") == valueAt(sharing_, "version");
}

QString BeautyStudioModel::projectGuide() const {
    return textAt(project_, "status") == "finished" ? sv::tr("나의 필름이 완성됐어요.")
                                                    : sv::tr("진행 상황을 다시 확인하고 있어요.");
}

bool BeautyStudioModel::resultsNeedCheck() const {
    return textAt(project_, "master").isEmpty() && !results_.isEmpty();
}

QVariantList BeautyStudioModel::moodCards() const {
    QVariantList cards;
    const QStringList pictures = beautyPreviewAssets(route_.previewAsset);
    for (int i = 0; i < pictures.size(); ++i)
        cards << QVariantMap{{"title", beautyMoodTitles()[i]}, {"image", pictures[i]}};
    return cards;
}

void BeautyStudioModel::openMoodReference(int index) {
    const QStringList pictures = beautyPreviewAssets(route_.previewAsset);
    if (index >= 0 && index < pictures.size())
        open(BeautyMoodReferenceRoute{.title = beautyMoodTitles()[index], .image = pictures[index]});
}

void BeautyStudioModel::chooseSurveyResult(const QString& id) {
    selectedResult_ = id;
    clearBrief();
}

void BeautyStudioModel::answer(const QString& question, const QString& option) {
    answers_[question] = option;
    clearBrief();
}

void BeautyStudioModel::chooseUsage(int usage) {
    if (busy_.isBusy() || (usage == Free && !freeAvailable()) || (usage == Paid && !paidAvailable()))
        return;
    usage_ = usage;
    photoConsent_ = false;
    emit changed();
}

void BeautyStudioModel::clearBrief() {
    brief_ = nullptr;
    guidanceAccepted_ = false;
    usage_ = Unset;
    emit changed();
}

void BeautyStudioModel::setGuidanceAccepted(bool accepted) {
    if (busy_.isBusy())
        return;
    guidanceAccepted_ = accepted;
    emit changed();
}

void BeautyStudioModel::setPublicSharingConsent(bool consent) {
    if (busy_.isBusy())
        return;
    publicSharingConsent_ = consent;
    emit changed();
}

void BeautyStudioModel::setPhotoConsent(bool consent) {
    if (busy_.isBusy())
        return;
    photoConsent_ = consent;
    emit changed();
}

} // namespace sv
