/*
 * Runs the beauty studio page from loading through photo, brief and consents to a project and its
 * progress. The page belongs to the member who opened it, so answers that arrive after an account
 * change are dropped. A brief comes before a project, and a new brief or a changed answer
 * withdraws earlier agreements. Project requests go through a journal, from which an unfinished
 * one can be sent again. Loading, creating, resending and polling all end in adoptProject(), which
 * holds the project and rebuilds the result views.
 */
#include "beauty/studio/studio_model.h"

#include "base/async/background.h"
#include "beauty/moods/mood_selection.h"
#include "beauty/studio/project_request.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/cloud_failure.h"
#include "core/auth/sign_in_state.h"
#include "core/language/tr.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/account_routes.h"
#include "routes/studio_routes.h"
#include "ui/clients/beauty_client.h"
#include "ui/photos/photo_intake.h"

#include <QFileInfo>

namespace sv {
namespace {

const char* defaultFailure =
    QT_TR_NOOP("제작 연결을 완료하지 못했습니다. 다시 연결하거나 계정을 확인해 주세요.");
const char* pollFailure = QT_TR_NOOP("연결 확인 중 · 서버의 제작 작업은 계속됩니다.");

// Messages of these failures are shown as they are; other exceptions get the general text, so
// their internal wording stays off the page.
QString failureText(const std::exception& failure) {
    if (dynamic_cast<const CloudFailure*>(&failure) || dynamic_cast<const HttpError*>(&failure) ||
        dynamic_cast<const StateError*>(&failure) || isInputError(failure))
        return messageOf(failure);
    return translatable(defaultFailure);
}

// Returns a reference into the answer, so a caller that keeps the list must keep the answer too.
const Json& listOrFail(const Json& answer, std::string_view key) {
    const Json& list = valueAt(answer, key);
    if (!list.is_array())
        throw FormatError("A list is missing.");
    return list;
}

} // namespace

QString beautyPhotoType(const QString& path) {
    const QString extension = path.section('.', -1).toLower();
    // Without a dot, section() gives the whole path, so a file named just "jpg" would pass for a
    // JPEG.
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

// The owner is fixed here, and ownerHolds() guards later steps against it. Work is admitted only
// while that holds, each run clears the last message, and a failure is shown only to the same
// owner.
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

// A page that is not resumed just embeds the makeup film and neither loads nor polls. Otherwise
// the journal state is read once and again on store changes, and polling follows the foreground.
void BeautyStudioModel::start() {
    if (!route_.resume) {
        makeupFilm_ = embed(MakeupFilmRoute{.photo = route_.photo});
        return;
    }
    readPending();
    follow(store(), &CorvelStore::changed, [this] { readPending(); });
    // Coming back restarts the loop and also asks for progress directly; polling_ keeps the two
    // from overlapping.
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

// Gives nothing without an owner. The journal gets a function instead of an id, so it can ask who
// is signed in at the time of use.
std::optional<BeautyRequestJournal> BeautyStudioModel::journal() {
    if (owner_.isEmpty())
        return std::nullopt;
    return BeautyRequestJournal(sharedStore(), owner_,
                                [state = &service<SignInState>()] { return state->memberId(); });
}

void BeautyStudioModel::readPending() {
    bool pending = false;
    if (auto journal = this->journal(); journal && ownerHolds()) {
        // An unreadable journal merely shows nothing pending here. createProject() reads it again
        // without this handler, so the failure stops a new request there.
        try {
            pending = journal->read().has_value();
        } catch (const Failure&) {
        }
    }
    // Announces real changes only, since this runs on store changes that may have nothing to do
    // with the journal.
    if (pending != pending_) {
        pending_ = pending;
        emit changed();
    }
}

qint64 BeautyStudioModel::nowMs() const {
    return clock().millisecondsSinceEpoch();
}

// Loads in steps that build on each other and gives up quietly when the owner changes. A failed
// request throws and leaves what was loaded before it in place.
Task<> BeautyStudioModel::loadAll() {
    if (!route_.selection || route_.resume) {
        if (!photo_.isEmpty())
            photoAvailable_ = co_await inBackground([path = photo_] { return QFileInfo::exists(path); });
    } else {
        // A handed-over photo has to be proven against the service's record; its mere existence is
        // not enough.
        co_await connectPhoto();
    }
    if (route_.selection)
        co_await refreshSharingEligibility();
    if (!route_.projectId.isEmpty()) {
        // Asked before the capabilities, so the project is already on the page if that request
        // fails.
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
    // The templates are not kept. An answer without the list throws, which ends the load before
    // the survey results.
    listOrFail(co_await beauty()->request("templates"), "templates");
    const Json results = co_await beauty()->request("survey-results");
    const Json& list = listOrFail(results, "results");
    if (!ownerHolds())
        co_return;
    surveyResults_ = list;
    emit changed();
    // Covers a shared project opened without a hand-over; with one, the eligibility was already
    // asked above.
    if (!route_.selection && objectAt(project_, "policy").contains("publicSharing") &&
        valueAt(objectAt(project_, "policy"), "publicSharing").is_object())
        co_await refreshSharingEligibility();
}

// Failures do not reach the caller: they become a refusal, which sharingGrantConfirmed() rejects,
// so a lost connection cannot keep an older grant alive.
Task<> BeautyStudioModel::refreshSharingEligibility() {
    try {
        Json answer = co_await beauty()->request("sharing-eligibility");
        qInfo().noquote() << "SHARING_ELIGIBILITY http=200 eligible=" +
                                 QString(isTrueAt(answer, "eligible") ? "true" : "false");
        if (ownerHolds())
            sharing_ = std::move(answer);
    } catch (const std::exception& failure) {
        const auto* refusal = dynamic_cast<const BeautyApiException*>(&failure);
        // Status 0 stands for a failure that was not an answer from the service.
        qInfo().noquote() << "SHARING_ELIGIBILITY http=" + QString::number(refusal ? refusal->status : 0) +
                                 " eligible=false";
        if (ownerHolds())
            sharing_ = Json{{"eligible", false}};
    }
    emit changed();
}

// The old link goes first, so a failed attempt leaves no proof behind and createProject() refuses
// the hand-over. Failures are logged by kind and not thrown.
Task<> BeautyStudioModel::connectPhoto() {
    photoAvailable_ = false;
    link_ = nullptr;
    emit changed();
    try {
        if (!ownerHolds() || route_.photo.isEmpty() || !route_.selection)
            throw StateError("source_missing");
        // The job captures copies, so it does not depend on the page's fields while it runs.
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
    // Checked before a field changes, so a malformed answer leaves the earlier brief and consents
    // untouched.
    if (!valueAt(brief, "look").is_string())
        throw FormatError("The brief has no look.");
    look_ = textAt(brief, "look");
    brief_ = std::move(brief);
    // The agreements belonged to the earlier brief, so they have to be given again for this one.
    guidanceAccepted_ = publicSharingConsent_ = photoConsent_ = false;
    usage_ = Unset;
    emit changed();
}

// Leaves everything as it was when nothing is picked. In a hand-over, a new photo no longer equals
// the route's, and createProject() then refuses it.
Task<> BeautyStudioModel::pickPhoto() {
    const std::optional<QString> picked = co_await pickImage(platform());
    if (!picked || !ownerHolds())
        co_return;
    // The type comes from the picked name, before the copy is made, so an unsupported file is
    // turned away early.
    const QString type = beautyPhotoType(*picked);
    if (type.isEmpty())
        throw StateError(translatable("JPG·PNG·WebP 사진을 선택해 주세요."));
    const TakenPhoto photo = co_await takeMemberPhoto(*picked, {.largest = BeautyApi::largestPhoto});
    if (!ownerHolds())
        co_return;
    photo_ = photo.path;
    photoType_ = type;
    // Consent was given for the earlier photo and does not carry over to this one.
    photoConsent_ = false;
    photoAvailable_ = true;
    emit changed();
}

// Refuses to send without a journal, since a request that was not recorded could not be recovered.
// The sender holds its own share of the client.
Task<Json> BeautyStudioModel::submit(QString path, Json body) {
    auto journal = this->journal();
    if (!journal)
        throw StateError(translatable("안전한 요청 복구를 위해 저장소 연결이 필요합니다."));
    co_return co_await journal->submit(
        std::move(path), std::move(body),
        [api = beauty()](QString to, Json sent) { return api->request(to, sent); });
}

// Makes its checks before the upload, so a refused creation sends nothing. The order also decides
// which message the user sees when several conditions fail.
Task<> BeautyStudioModel::createProject() {
    const bool shared = route_.selection.has_value();
    if (shared && (!photoAvailable_ || !link_.is_object()))
        throw StateError(translatable("사진을 불러오지 못했어요."));
    if (shared && !valueAt(*route_.selection, "filmPlan").is_null() &&
        textAt(capabilities_, "cameraFilmVersion") != "makeup-six-v1")
        throw StateError(translatable("30초 영상 연결을 준비하고 있어요."));
    if (shared && !freeCreationConfirmed())
        throw StateError(
            translatable("공개 공유 조건과 무료 자격을 아직 확인하지 못했어요. 제작은 실행되지 않습니다."));
    // One unsettled request at a time: a second creation must wait until resendPending() has
    // settled the first.
    if (auto journal = this->journal(); journal && journal->read())
        throw StateError(translatable("접수 상태 확인이 필요한 요청을 먼저 복구해 주세요."));
    if (!briefHeld() || !guidanceAccepted_ || (shared ? !publicSharingConsent_ : usage_ == Unset))
        throw StateError(translatable("설문과 메이크업 안내, 이용 방식을 확인해 주세요."));
    if (!capabilities_.is_object() || !valueAt(capabilities_, "maxProjectBudget").is_number_integer())
        throw FormatError("The budget limit is missing.");
    const qint64 budget = projectBudget(capabilities_);
    // The limit itself is allowed: with a maximum of 4200, a budget of 4200 passes, while 4201 and
    // 0 are refused.
    if (budget <= 0 || budget > valueAt(capabilities_, "maxProjectBudget").get<qint64>())
        throw StateError(translatable(
            "전체 제작 예산이 계정 한도를 넘거나 설정되지 않았습니다. 운영자 설정을 확인해 주세요."));
    if (!photoConsent_ || photoType_.isEmpty())
        throw StateError(translatable("사진과 처리 동의를 확인해 주세요."));
    if (shared && photo_ != route_.photo)
        throw StateError(translatable("생성 이미지가 바뀌었어요. 촬영 계획을 다시 확인해 주세요."));

    // Prefers the asset proven by the link, then the handed-over result, and uploads the photo
    // only when neither gives an id.
    QString sourceId = textAt(link_, "recoveredSourceAssetId");
    if (sourceId.isEmpty() && shared)
        sourceId = textAt(*route_.selection, "resultAssetId");
    if (sourceId.isEmpty())
        sourceId = co_await beauty()->upload(photo_, photoType_);
    // The account may have changed during the upload, and a project must not be made from another
    // member's photo.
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

// Hands the journal just a sender; path and body come from its record, not from the page's current
// choices.
Task<> BeautyStudioModel::resendPending() {
    auto journal = this->journal();
    if (!journal)
        throw StateError(translatable("안전한 요청 복구를 위해 저장소 연결이 필요합니다."));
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

// Asks to go on whatever the project's status, so the loop ends by stopPolling() or with the page.
Task<Poll> BeautyStudioModel::pollOnce() {
    co_await pollProgress();
    co_return Poll::Pending;
}

Task<> BeautyStudioModel::pollProgress() {
    // Skips the turn during other work, during another poll or without a project, instead of
    // queueing it.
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
    // Reached after success and after a caught failure; if it stayed set, later polls would all be
    // skipped.
    polling_ = false;
}

// An older revision, or an answer for a project that is no longer shown, is dropped.
Task<> BeautyStudioModel::refresh() {
    // Kept as a copy, because the project may be replaced while the request waits.
    const QString id = textAt(project_, "id");
    if (id.isEmpty())
        co_return;
    Json fetched = co_await beauty()->request("projects/" + pathSegment(id));
    // Renewed before the project is adopted, so freeCreationConfirmed() judges the new policy by a
    // fresh grant.
    if (valueAt(objectAt(fetched, "policy"), "publicSharing").is_object())
        co_await refreshSharingEligibility();
    if (!ownerHolds() || textAt(project_, "id") != id)
        co_return;
    const Json& revision = valueAt(fetched, "revision");
    const Json& shown = valueAt(project_, "revision");
    if (!revision.is_number_integer() || !shown.is_number_integer())
        throw FormatError("A revision is not a whole number.");
    // With revision 7 shown, 6 is dropped, while another 7 is adopted and still clears a notice
    // about a failed poll.
    if (revision.get<qint64>() < shown.get<qint64>())
        co_return;
    message_.clear();
    adoptProject(std::move(fetched));
}

// Replaces the project and rebuilds the embedded views only when what they show has changed, so
// regular polls leave an open view alone.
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
    // Selected "a", source "b", no master and an image "c" give "a|b||c:image"; a changed status
    // alone keeps the key.
    if (const QString key = shown.join('|'); key != shownResults_) {
        shownResults_ = key;
        unembed(comparison_);
        comparison_ = nullptr;
        // The list is emptied before the views go, so results_ does not hold one that is being
        // removed.
        for (ScreenModel* view : std::exchange(results_, {}))
            unembed(view);
        // Comparing needs a chosen result that differs from the source; otherwise both sides would
        // be the same picture.
        if (!selected.isEmpty() && selected != source)
            comparison_ = embed(BeautyComparisonRoute{.api = beauty(), .before = source, .after = selected});
        // The finished film replaces the single results; until then, each operation with an asset
        // gets its own view.
        if (!master.isEmpty())
            results_ << embed(BeautyAssetRoute{.api = beauty(), .assetId = master, .video = true});
        else
            for (const auto& [key, operation] : operations.items())
                if (operation.is_object() && valueAt(operation, "assetId").is_string())
                    results_ << embed(BeautyAssetRoute{.api = beauty(),
                                                       .assetId = textAt(operation, "assetId"),
                                                       .video = textAt(operation, "kind") == "video"});
    }
    // Sent even when the views stay, since status and policy can change without them.
    emit changed();
}

// The page may close while the sign-in is open. If another member signed in, it goes away, as its
// contents belong to the first.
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

void BeautyStudioModel::openMoodReference(int index) {
    const QStringList pictures = beautyPreviewAssets(route_.previewAsset);
    // An index outside the pictures is ignored; valid ones also pick the title at the same
    // position.
    if (index >= 0 && index < pictures.size())
        open(BeautyMoodReferenceRoute{.title = beautyMoodTitles()[index], .image = pictures[index]});
}

void BeautyStudioModel::chooseSurveyResult(const QString& id) {
    // The brief was made from the earlier result, so it is dropped and must be requested again.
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
    // The photo consent was given under the earlier usage, so switching between free and paid asks
    // for it anew.
    photoConsent_ = false;
    emit changed();
}

// Usage goes with the brief because the price and terms come from it.
void BeautyStudioModel::clearBrief() {
    brief_ = nullptr;
    guidanceAccepted_ = false;
    usage_ = Unset;
    emit changed();
}

void BeautyStudioModel::setGuidanceAccepted(bool accepted) {
    // Ignored during work, so the acceptance cannot change under a running step.
    if (busy_.isBusy())
        return;
    guidanceAccepted_ = accepted;
    emit changed();
}

void BeautyStudioModel::setPublicSharingConsent(bool consent) {
    // createProject() tests this consent before its upload and reads it again afterwards, so
    // changes are ignored while busy.
    if (busy_.isBusy())
        return;
    publicSharingConsent_ = consent;
    emit changed();
}

void BeautyStudioModel::setPhotoConsent(bool consent) {
    // The request carries this value as "consent", which is why it too stays fixed while work is
    // running.
    if (busy_.isBusy())
        return;
    photoConsent_ = consent;
    emit changed();
}

} // namespace sv
