/*
 * Links the studio page to the film service and keeps its job list current. start() launches the
 * reading of archived films and then the connection; a successful connect() refreshes the list and
 * starts the poll, and each refresh that succeeds launches archiveCompleted() for finished films.
 * A wait can outlast the page or the signed-in member, so answers are stored only after isOwner()
 * or isCurrent() is asked again. Work that the member starts runs through busy_, and the poll
 * skips its turn while busy_ is occupied.
 */
#include "film/studio/cloud_studio_model.h"

#include "account/enrollment/member_enrollment.h"
#include "cloud/api/cloud_api.h"
#include "cloud/jobs/failure_case.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "film/jobs/film_job.h"
#include "film/request/kept_request.h"
#include "film/request/selected_reference.h"
#include "routes/account_routes.h"
#include "routes/common_routes.h"

#include <QDateTime>

namespace sv {
namespace {

// Goes by the ending alone, ignoring case, and does not read the file: "Clip.MOV" gives
// video/quicktime. An unlisted ending or an empty path counts as image/jpeg.
QString mimeByName(const QString& path) {
    const QString name = path.toLower();
    return name.endsWith(".mp4")    ? "video/mp4"
           : name.endsWith(".mov")  ? "video/quicktime"
           : name.endsWith(".png")  ? "image/png"
           : name.endsWith(".webp") ? "image/webp"
                                    : "image/jpeg";
}

bool anyActive(const Json& jobs) {
    return std::any_of(jobs.begin(), jobs.end(),
                       [](const Json& job) { return film::isActiveStatus(textAt(job, "status")); });
}

} // namespace

// A plan or survey that is not an object becomes an empty one, so the lookups below fall to their
// defaults. plan_ stays as the route gave it, which keeps preparationKey() stable; activePlan_ is
// the copy that may change.
CloudStudioModel::CloudStudioModel(ScreenContext context, CloudStudioRoute route)
    : ScreenModel(std::move(context)),
      plan_(route.plan.is_object() ? route.plan : Json::object()),
      survey_(route.survey.is_object() ? route.survey : Json::object()),
      activePlan_(plan_),
      busy_(*this, {.begin =
                        [this] {
                            elapsedSeconds_ = 0;
                            activity_ = "작업 처리 중"; // Fixed: the activity view's words
                            notice_.clear();
                            // The tick announces a change each second so that the page can show
                            // the elapsed time; .end stops it after success and failure alike.
                            busyTicker_ = every(1s, [this] {
                                ++elapsedSeconds_;
                                emit changed();
                            });
                        },
                    .failed =
                        [this](const std::exception& failure) {
                            if (!isCurrent())
                                return;
                            // Only a failure of the service or of the input is shown in its own
                            // words; others get a general sentence that points to the job list.
                            const bool ownWords =
                                dynamic_cast<const CloudFailure*>(&failure) || isInputError(failure);
                            notice_ =
                                ownWords
                                    ? messageOf(failure)
                                    : translatable("처리를 완료하지 못했습니다. 작업 목록을 확인해 주세요.");
                            notify({.text = sv::tr(notice_), .duration = 8s});
                        },
                    .end = [this] { busyTicker_.stop(); }}) {
    // Any task other than "analyze" is treated as "video".
    task_ = route.task == "analyze" ? "analyze" : "video";
    if (task_ == "video") {
        const auto planned = numberAt(activePlan_, "seconds");
        // Keeps a film between 6 and 12 seconds: a plan of 20 gives 12, a plan of 3 gives 6, and a
        // plan without a length gives 12.
        seconds_ = std::clamp(planned ? int(*planned) : 12, 6, 12);
    }
    reference_ = route.referenceVideoAsset;
    // The route's reference wins; the plan's is used only for a video that came without one.
    if (reference_.isEmpty() && task_ == "video")
        reference_ = textAt(activePlan_, "referenceVideoAsset");
    if (!reference_.isEmpty())
        referenceMime_ = "video/mp4";
    source_ = route.source;
    // The plan's field wins over the survey's. With neither, the field becomes empty, which
    // replaces the default in the header.
    field_ = valueAt(activePlan_, "field").is_string() ? textAt(activePlan_, "field")
             : valueAt(survey_, "field").is_string()   ? textAt(survey_, "field")
                                                       : QString();
    if (task_ == "video")
        prompt_ = videoRemake() ? "STARVALE" : textAt(activePlan_, "keywords");
    else
        prompt_ = textAt(activePlan_, "purpose",
                         "연습 자료를 분석해 주세요."); // Fixed: sent as the member leaves it
}

void CloudStudioModel::start() {
    if (isMember()) {
        if (source_.isEmpty()) {
            const Json& draft =
                objectAt(objectAt(*store().data(), "videoPreparationDrafts"), preparationKey().toStdString());
            // The key already contains the member's id, yet the draft must also name that member
            // as its owner before its source is used.
            if (textAt(draft, "ownerUid") == memberId() && valueAt(draft, "source").is_string())
                source_ = textAt(draft, "source");
        }
        launch(restoreLocalJobs());
    }
    // Must follow the draft lookup above, which may have just filled source_; otherwise the type
    // would stay empty for a restored source.
    if (!source_.isEmpty())
        sourceMime_ = mimeByName(source_);
    if (task_ == "video")
        restoreSelection();
    if (conflictingPendingReference())
        notice_ =
            translatable("다른 영상의 이전 요청이 남아 있습니다. 현재 선택한 영상은 유지했습니다. 이전 요청 "
                         "상태를 먼저 확인해 주세요.");
    follow(store(), &CorvelStore::changed);
    // Its first step waits for the service, by which time the page is shown for an enrollment to cover it.
    if (configured() && isMember())
        connectService();
}

void CloudStudioModel::stop() {
    poller_.stop();
    busyTicker_.stop();
}

CloudApi& CloudStudioModel::cloud() const {
    return service<CloudApi>();
}

bool CloudStudioModel::configured() const {
    return cloud().configured();
}

// Binds the archive to the member of this moment: its check turns false once the page closes or
// another member signs in. Code that waits should make it once and keep it, since a new one would
// take the id of whoever is signed in by then.
film::FilmArchive CloudStudioModel::archive() const {
    const QString uid = memberId();
    return film::FilmArchive(sharedStore(), uid, [this, uid] { return isOwner(uid); });
}

// Runs one operation that the member started; a second one while it runs is ignored, not queued.
Task<> CloudStudioModel::connect() {
    activity_ = "로그인 및 서버 연결 확인 중"; // Fixed: the activity view's words
    emit changed();
    if (!isMember()) {
        // A sign-in rebuilds the account's pages, so this one is gone when it succeeds.
        co_await open(LoginRoute{.requireEnrollment = true});
        co_return;
    }
    const QString uid = memberId();
    // The earlier poll ends here and a new one is launched at the end, so reconnecting does not
    // leave two running.
    poller_.stop();
    unknown_.clear();
    connecting_ = true;
    connectionError_.clear();
    // Another member's capabilities must not carry over. For the same member they stay, so
    // connected() remains true while the connection is checked again.
    if (connectedUid_ != uid) {
        capabilities_.reset();
        lastRefresh_.clear();
    }
    emit changed();
    try {
        if (co_await MemberEnrollment::ensure(this) && isOwner(uid)) {
            co_await cloud().call("GET", "/v1/me");
            if (isOwner(uid)) {
                Json answer = co_await cloud().call("GET", "/v1/capabilities");
                if (isOwner(uid)) {
                    capabilities_ = std::move(answer);
                    // Set before refresh(), which returns without reading anything unless
                    // connectedUid_ is the present member.
                    connectedUid_ = uid;
                    emit changed();
                    co_await refresh();
                }
            }
        }
    } catch (const Failure& failure) {
        if (isOwner(uid)) {
            const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
            connectionError_ = cloud ? cloud->message() : translatable("서버 연결을 확인하지 못했습니다.");
            // Cleared here as well, because the rethrow skips the lines after the block. The
            // rethrow lets busy_ show its notice and keeps followJobs() from starting.
            connecting_ = false;
            emit changed();
        }
        throw;
    }
    if (!isCurrent())
        co_return;
    connecting_ = false;
    emit changed();
    // False when enrollment was not completed and this member had no earlier connection; then
    // there is nothing to poll.
    if (connectedUid_ == memberId())
        launch(followJobs());
}

Task<> CloudStudioModel::followJobs() {
    co_await poller_.run({.interval = pollInterval}, [this] { return pollOnce(); });
}

// The poll refreshes only while a job is active or its film is still to be kept, and no failure waits for the
// member.
Task<Poll> CloudStudioModel::pollOnce() {
    // A skipped turn makes no call but keeps the poll alive. With one finished job whose film is
    // already archived, nothing is active or owed, so the service is not asked.
    if (busy_.isBusy() || refreshing_ || !connectionError_.isEmpty() ||
        (!anyActive(jobs_) && owed_.isSettled()))
        co_return Poll::Pending;
    try {
        co_await refresh();
    } catch (const Failure&) {
        co_return Poll::Failed; // the connection error now pauses the poll
    }
    co_return Poll::Pending;
}

Task<> CloudStudioModel::refresh() {
    const QString uid = memberId();
    // Returns silently, so a caller cannot tell a skipped refresh from a completed one. The flag
    // is set before the first wait, which keeps two refreshes from overlapping.
    if (refreshing_ || !capabilities_ || uid.isEmpty() || uid != connectedUid_)
        co_return;
    refreshing_ = true;
    emit changed();
    const auto stillOwner = [this, uid] { return isOwner(uid) && connectedUid_ == uid; };
    try {
        const Json answer = co_await cloud().call("GET", "/v1/jobs");
        const Json& serverJobs = valueAt(answer, "jobs");
        if (!serverJobs.is_array())
            throw FormatError("jobs");
        if (stillOwner()) {
            settleOnRefresh(serverJobs);
            const Json archived = co_await archive().availableJobs();
            // Asked again because the member may have changed while the archive was being read.
            if (stillOwner()) {
                unknown_.clear();
                // The list is rebuilt from the service's answer and the archive, not added to the
                // previous jobs_.
                jobs_ = film::mergeJobs(serverJobs, archived);
                for (const Json& job : jobs_) {
                    if (!film::hasFilm(job))
                        continue;
                    // Sorts finished films into kept and owed. An owed film keeps the poll going
                    // even when no job is active any more.
                    if (isTrueAt(job, "localSaved"))
                        owed_.keep(textAt(job, "id"));
                    else
                        owed_.owe(textAt(job, "id"));
                }
                connectionError_.clear();
                lastRefresh_ =
                    QDateTime::fromMSecsSinceEpoch(clock().microsecondsSinceEpoch() / 1000)
                        .toString("HH:mm:ss") +
                    QString(" · %1개 작업 확인").arg(jobs_.size()); // Fixed: the job summary's words
                emit changed();
                // Launched, not awaited, so the refresh ends without waiting for downloads. If
                // archiving already runs, the new call returns at once.
                launch(archiveCompleted());
            }
        }
    } catch (const Failure& failure) {
        // A service that has not caught up with a job that it took says "not found" too: the list is read
        // again at the poll's pace, and only a job that stays unknown for a while stops the poll.
        const bool readPast = isOwner(uid) && anyActive(jobs_) && unknown_.readPast(failure);
        // A failure that is read past sets no connection error and is not rethrown, so the next
        // poll asks again. Any other failure of the current member sets the error, which makes
        // pollOnce() skip its turns until it is cleared.
        if (isOwner(uid) && !readPast) {
            const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
            // The jobs stay listed and their requests kept: a check of the connection, or the next opening,
            // reads the list again.
            // Fixed: the film screen shows its texts as written, in every language.
            connectionError_ =
                unknown_.isGivenUp() && anyActive(jobs_)
                    ? QString("요청한 작업을 아직 찾지 못했어요. 접수한 요청은 그대로 두었으니 서버 "
                              "연결 확인으로 다시 찾아 주세요.")
                : cloud ? cloud->message()
                        : translatable("작업 목록을 갱신하지 못했습니다.");
            // The rethrow below skips the reset at the end, so the flag has to fall here or later
            // refreshes would return at once.
            refreshing_ = false;
            emit changed();
        }
        if (!readPast)
            throw;
    }
    if (isCurrent()) {
        refreshing_ = false;
        emit changed();
    }
}

Task<> CloudStudioModel::restoreLocalJobs() {
    const QString uid = memberId();
    try {
        const Json archived = co_await archive().availableJobs();
        if (isOwner(uid)) {
            // Merges into the present jobs_, because the service's list may have arrived while the
            // archive was being read.
            jobs_ = film::mergeJobs(jobs_, archived);
            emit changed();
        }
    } catch (const Failure&) {
        // The list stays as it was.
    }
}

void CloudStudioModel::resume(const QString& jobId) {
    launch(busy_.run([this, jobId] { return resumeJob(jobId); }));
}

// Asks the service to look at the job again; it starts no new generation.
Task<> CloudStudioModel::resumeJob(QString jobId) {
    co_await cloud().call("POST", "/v1/jobs/" + pathSegment(jobId) + "/resume");
    if (isCurrent())
        co_await refresh();
}

void CloudStudioModel::remove(const QString& jobId) {
    launch(busy_.run([this, jobId] { return deleteJob(jobId); }));
}

// The archived copy stays: deleting concerns only the service's data.
Task<> CloudStudioModel::deleteJob(QString jobId) {
    const auto yes = co_await open(ConfirmRoute{
        .title = sv::tr("서버의 자료와 결과를 삭제할까요?"),
        .text = sv::tr(
            "MY에 저장한 파일은 유지됩니다. AI 제공업체에서 진행 중인 작업이나 별도 보관 자료는 이 버튼으로 "
            "취소·삭제되지 않습니다."),
        .cancelLabel = sv::tr("취소"),
        .confirmLabel = sv::tr("삭제")});
    // A dialog closed without an answer counts as a no.
    if (!yes.value_or(false) || !isCurrent())
        co_return;
    try {
        co_await cloud().call("DELETE", "/v1/jobs/" + pathSegment(jobId));
    } catch (const Failure& failure) {
        // A job that the service no longer knows is as good as deleted.
        if (classifyFailure(failure) != FailureCase::Unknown)
            throw;
    }
    if (isCurrent())
        co_await refresh();
}

// Returns a copy, which stays valid when a refresh replaces jobs_ during a caller's wait. An
// unknown id gives null.
Json CloudStudioModel::jobById(const QString& id) const {
    for (const Json& job : jobs_) {
        if (textAt(job, "id") == id)
            return job;
    }
    return nullptr;
}

// Joins the member's id and the whole plan as JSON, so plans that differ in a single value have
// separate drafts.
QString CloudStudioModel::preparationKey() const {
    return memberId() + ':' + QString::fromUtf8(encodeJson(plan_));
}

bool CloudStudioModel::online() const {
    // The test for an empty id matters: without it, an unset connectedUid_ would match the empty
    // id of a signed-out visitor.
    return capabilities_ && !connectedUid_.isEmpty() && connectedUid_ == memberId() &&
           connectionError_.isEmpty() && !connecting_;
}

bool CloudStudioModel::keptInStore() const {
    return !valueAt(*store().data(), film::pendingRequestKey).is_null();
}

bool CloudStudioModel::videoRemake() const {
    return isTrueAt(activePlan_, "videoRemake");
}

bool CloudStudioModel::selectedReference() const {
    return film::isSelectedReferencePlan(activePlan_);
}

bool CloudStudioModel::selectedReferenceReady() const {
    // Needs this exact mode; missing capabilities or any other value count as not ready.
    return capabilities_ && textAt(*capabilities_, "selectedReferenceMode") == "selected-reference-v1";
}

bool CloudStudioModel::conflictingPendingReference() const {
    return film::conflictingPendingReference(*store().data(), activePlan_, memberId());
}

} // namespace sv
