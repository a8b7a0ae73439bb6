// What the three faces of the studio show, chosen on each read.
#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "cloud/api/cloud_api.h"
#include "core/auth/sign_in_state.h"
#include "core/store/corvel_store.h"
#include "film/jobs/film_job.h"
#include "film/request/reference_clip.h"
#include "film/studio/cloud_studio_model.h"
#include "film/templates/film_template.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/beauty_routes.h"
#include "routes/practice_routes.h"
#include "routes/studio_routes.h"
#include "ui/photos/photo_intake.h"
#include "ui/video/video_sources.h"

#include <QFileInfo>

namespace sv {
namespace {

// Keeps the order of the list and turns items that are not strings into text as well, so the view
// receives plain strings.
QStringList textsOf(const Json& list) {
    QStringList texts;
    for (const Json& item : list)
        texts << textForm(item);
    return texts;
}

// The order here is the order of the task chips. Each key is also the name of the service's
// capability for that task, so a changed key would make its chip read as not offered. Labels are
// only marked here and translated when shown.
const QList<std::pair<QString, QString>> taskTable{{"analyze", translatable("내 자료 분석")},
                                                   {"video", translatable("AI 영상")},
                                                   {"polish", translatable("내 노래·랩 원음 정리")},
                                                   {"music", translatable("새 음악 만들기")}};

// A task missing from the table is shown by its own key, so a job of a kind unknown here still has
// a label.
QString taskLabel(const QString& task) {
    for (const auto& [key, label] : taskTable) {
        if (key == task)
            return label;
    }
    return task;
}

} // namespace

// The field is looked at first: without one the hub shows even when the task is "video". With a
// field, "video" gives the film screen and the other tasks share one page.
QString CloudStudioModel::face() const {
    if (field_.isEmpty())
        return "hub";
    return task_ == "video" ? "film" : "tasks";
}

void CloudStudioModel::setField(const QString& field) {
    // The field stays fixed while work runs or a request is held, and also when the survey brought
    // a scene with it. The call then returns without a signal.
    if (busy_.isBusy() || heldRequest_ || valueAt(survey_, "scene").is_object())
        return;
    field_ = field;
    emit changed();
}

void CloudStudioModel::setSeconds(int seconds) {
    // Stored as given; for films the range is judged in submitRequest(), where the service's limit
    // is known.
    seconds_ = seconds;
    emit changed();
}

void CloudStudioModel::setRightsAccepted(bool accepted) {
    // The value gates both buttons and is checked again on sending. restoreSelection() can set it
    // too, from a stored request.
    rightsAccepted_ = accepted;
    emit changed();
}

void CloudStudioModel::setPrompt(const QString& prompt) {
    prompt_ = prompt;
    emit changed();
}

void CloudStudioModel::setShowAllFilms(bool all) {
    showAllFilms_ = all;
    emit changed();
}

void CloudStudioModel::setJobFilter(const QString& filter) {
    jobFilter_ = filter;
    emit changed();
}

// Fixed: the connection card of the film screen and the task page reads so in every language.
QString CloudStudioModel::accountLine() const {
    if (!isMember())
        return "계정으로 로그인한 뒤 서버 작업을 확인하세요.";
    const auto& member = service<SignInState>().member();
    // The email is preferred to the display name. When both are empty, or no member is loaded yet,
    // the general word for a member is shown.
    const QString name = !member ? QString() : !member->email.isEmpty() ? member->email : member->displayName;
    return "로그인 계정 · " + (name.isEmpty() ? QString("회원") : name);
}

// Fixed: the connection card of the film screen and the task page reads so in every language.
QString CloudStudioModel::connectionStatus() const {
    // The first matching line wins, so a working connection hides an older error, and a missing
    // sign-in is named before a connection attempt in progress.
    if (online())
        return "제작 준비 완료";
    if (!isMember())
        return "로그인 필요";
    if (connecting_)
        return "서버 연결 확인 중";
    return connectionError_.isEmpty() ? "서버 연결 확인 전" : "서버 연결 재확인 필요";
}

// Fixed: the connection card of the film screen and the task page reads so in every language.
QString CloudStudioModel::connectLabel() const {
    // Here an attempt in progress comes first, so the button tells of it even before the member is
    // known.
    return connecting_ ? "연결 확인 중…" : !isMember() ? "로그인하고 연결" : "서버 연결 확인";
}

// Fixed: the activity view reads so in every language.
QString CloudStudioModel::activityLine() const {
    return activity_ + " · " + QString::number(elapsedSeconds_) + "초";
}

QString CloudStudioModel::providerLine() const {
    // The retention time is the service's figure and not a constant. Until the capabilities have
    // arrived, the text leaves that sentence out rather than name a number.
    const QString hours = capabilities_ ? textForm(valueAt(*capabilities_, "retentionHours")) : QString();
    if (hours.isEmpty())
        return sv::tr("분석: Google · 영상 생성: MiniMax · 새 음악: Google · 원음 정리: 운영 서버.") + " " +
               sv::tr("제공업체의 별도 보관 조건은 운영 안내를 확인해 주세요. 공개 게시되지 않습니다.");
    return sv::tr("분석: Google · 영상 생성: MiniMax · 새 음악: Google · 원음 정리: 운영 서버. 서버 파일은 "
                  "최대 ") +
           hours +
           sv::tr("시간 보관합니다. 제공업체의 별도 보관 조건은 운영 안내를 확인해 주세요. 공개 게시되지 "
                  "않습니다.");
}

// Fixed: the film screen names a plan without a title so in every language.
QString CloudStudioModel::referenceTitle() const {
    return textAt(activePlan_, "lookbookTitle", "나의 참고 영상");
}

QString CloudStudioModel::referencePoster() const {
    // Only a selected reference has a poster to show; for other plans the empty string tells the
    // view so, even when the plan holds a poster entry.
    return selectedReference() ? textAt(activePlan_, "referencePosterAsset") : QString();
}

QVariantMap CloudStudioModel::capabilityMap() const {
    QVariantMap map;
    if (capabilities_) {
        // Booleans stay booleans so that the view can test them directly, and other values become
        // text. Before the first connection the map is empty.
        for (const auto& [key, value] : capabilities_->items())
            map.insert(QString::fromStdString(key),
                       value.is_boolean() ? QVariant(value.get<bool>()) : QVariant(textForm(value)));
    }
    return map;
}

// A status of "unknown" counts as waiting, because the film may still come. A job stopped over its
// photo does not, whatever its status says. filmCards() uses the same test to choose its cards.
bool CloudStudioModel::waitingFilm() const {
    const Json films = film::filmJobs(jobs_);
    return std::any_of(films.begin(), films.end(), [](const Json& job) {
        const QString status = textAt(job, "status");
        return !film::photoStopped(job) && (film::isActiveStatus(status) || status == "unknown");
    });
}

// Gives the first step that is still open. An earlier film comes before a missing source, and a
// missing source before the connection: offline with nothing chosen, the guide asks for the
// source.
QString CloudStudioModel::filmGuide() const {
    if (previousOnFile() || waitingFilm())
        return "video-wait";
    if (source_.isEmpty())
        return videoRemake() ? "video-source-remake" : "video-source";
    return online() ? "video-quote-pending" : "video-connect";
}

bool CloudStudioModel::planNotReady() const {
    // Offline the answer is no, since readiness cannot be judged yet and the connection card
    // already speaks for that state. The test also has to come before the capabilities are read
    // below.
    if (!online())
        return false;
    const Json& caps = *capabilities_;
    // The kinds are tested in the order submitRequest() uses for its creation mode, and against
    // the same version strings, so a new version has to be changed in both places.
    if (selectedReference())
        return !selectedReferenceReady();
    if (videoRemake())
        return textAt(caps, "videoRemakeMode") != "video-remake-v1";
    return textAt(caps, "magazineTemplate") != "magazine-v1";
}

// Tells of a chosen reference that the connected service cannot take; submitRequest() refuses that
// combination.
bool CloudStudioModel::referenceNotReady() const {
    return online() && !reference_.isEmpty() && !isTrueAt(*capabilities_, "videoReferenceEnabled");
}

bool CloudStudioModel::createEnabled() const {
    // Being online is tested before the capabilities are read, which are not there without a
    // connection.
    if (filmWorkInProgress() || !rightsAccepted_ || !online())
        return false;
    const Json& caps = *capabilities_;
    const bool reference = selectedReference(), remake = videoRemake();
    // Mirrors the checks of submitRequest() without its messages. A remake needs a video as its
    // source, the other kinds a photo. A ready selected reference passes without keywords and
    // without the "video" capability; a magazine film needs both, and its template version. Length
    // and engine are not judged here, so those refusals appear only on sending.
    return sourceMime_.startsWith(remake ? "video/" : "image/") &&
           (reference || !prompt_.trimmed().isEmpty()) && !conflictingPendingReference() &&
           (reference || isTrueAt(caps, "video")) &&
           (reference_.isEmpty() || isTrueAt(caps, "videoReferenceEnabled")) &&
           (!reference || selectedReferenceReady()) &&
           (!remake || textAt(caps, "videoRemakeMode") == "video-remake-v1") &&
           (reference || remake || textAt(caps, "magazineTemplate") == "magazine-v1");
}

QString CloudStudioModel::keepingLine() const {
    return owed_.savingLine(sv::tr("완성된 결과를 보관하고 있어요. 보관을 마치면 새 요청을 보낼 수 있어요."));
}

int CloudStudioModel::filmCount() const {
    return int(film::filmJobs(jobs_).size());
}

bool CloudStudioModel::isLost(const Json& job) const {
    // Only a job last seen running can be lost. A finished one keeps its state even when the
    // service no longer answers for it.
    return !unknown_.tellsState() && film::isActiveStatus(textAt(job, "status"));
}

// Builds the map for one card from a job on each read. It is not const because showing a coaching
// may embed a new report model.
QVariantMap CloudStudioModel::cardOf(const Json& job) {
    const QString id = textAt(job, "id");
    const QString status = textAt(job, "status");
    // A running job that the service has not known for a while has no state to tell: its card reads as one
    // whose state is to be checked, beside the words that it could not be found, until the list has it again.
    const bool lost = isLost(job);
    // A lost job is taken out of the active group, so its card does not claim that the film is
    // still being made.
    const bool active = film::jobGroup(job) == "active" && !lost;
    // A stopped photo is named first, then a lost job reads as "unknown", and otherwise the job's
    // own status speaks. The headline uses this label only when the film is neither kept on the
    // device nor active.
    const QString label = film::photoStopped(job) ? translatable("영상을 만들지 못했습니다")
                                                  : film::statusLabel(lost ? QString("unknown") : status);
    // The message of a lost job is left out, since it describes a state that may no longer hold.
    // Deletion goes by the service's own status: a lost job that last read as running is not
    // offered for deletion, although its label says unknown.
    QVariantMap card{{"id", id},
                     {"task", textAt(job, "task")},
                     {"headline", sv::tr(isTrueAt(job, "localSaved") ? QString("MY FILMS에 보관됨")
                                         : active ? QString("나만의 영상을 만들고 있습니다")
                                                  : label)},
                     {"taskLine", sv::tr(taskLabel(textAt(job, "task"))) + " · " + sv::tr(label)},
                     {"active", active},
                     {"message", lost ? QString() : textForm(valueAt(job, "message"))},
                     {"hasFilm", film::hasFilm(job)},
                     {"offersResume", film::offersResume(job)},
                     {"offersDelete", status == "succeeded" || status == "failed" || status == "unknown"}};
    // The preview is made only for a signed-in member with a film to show, so other cards have no
    // "preview" key.
    if (film::hasFilm(job) && isMember())
        card.insert("preview", QVariant::fromValue(previewOf(id)));
    // The keys below exist only for a job with an analysis; the view has to test "hasAnalysis"
    // before it reads them.
    if (const Json& analysis = valueAt(job, "analysis"); analysis.is_object()) {
        card.insert("hasAnalysis", true);
        card.insert("summary", textAt(analysis, "summary"));
        card.insert("observations", textsOf(listAt(analysis, "observations")));
        card.insert("nextSteps", textsOf(listAt(analysis, "nextSteps")));
        card.insert("limitations", textAt(analysis, "limitations"));
        if (const Json& coaching = valueAt(analysis, "coaching"); coaching.is_object())
            card.insert("coaching", QVariant::fromValue(coachingOf(id, coaching)));
        // At most three, each of a known film template, as the coaching's recommendations show them.
        QVariantList templates;
        // An unknown template is passed over without using up a place: of five items with the
        // second unknown, the first, third and fourth are shown.
        for (const Json& item : listAt(analysis, "recommendations")) {
            const QString id = textAt(item, "templateId");
            if (templates.size() < 3 && filmTemplateById(id))
                templates << QVariantMap{{"templateId", id}, {"reason", textAt(item, "reason")}};
        }
        card.insert("recommendations", templates);
    }
    return card;
}

// Without the show-all switch only the film just requested and those still waiting get a card; the
// rest are left to the switch.
QVariantList CloudStudioModel::filmCards() {
    const Json films = film::filmJobs(jobs_);
    Json shown = Json::array();
    for (const Json& job : films) {
        const QString status = textAt(job, "status");
        const bool waiting =
            !film::photoStopped(job) && (film::isActiveStatus(status) || status == "unknown");
        if (showAllFilms_ || textAt(job, "id") == matchedJobId_ || waiting)
            shown.push_back(job);
    }
    // With films on file but none chosen above, the first of the list is shown, so the screen does
    // not look as if there were no films.
    if (shown.empty() && !films.empty())
        shown.push_back(films.front());
    QVariantList cards;
    for (const Json& job : shown)
        cards << cardOf(job);
    return cards;
}

// The counts cover the whole job list and not the current filter, so choosing one chip does not
// change the numbers on the others. With three jobs the first chip reads "전체 3".
QVariantList CloudStudioModel::filterChips() const {
    QVariantList chips;
    for (const auto& [key, label] :
         QList<std::pair<QString, QString>>{{"all", translatable("전체")},
                                            {"active", translatable("진행 중")},
                                            {"done", translatable("완료")},
                                            {"attention", translatable("확인 필요")}})
        chips << QVariantMap{
            {"key", key}, {"label", sv::tr(label) + " " + QString::number(film::countInGroup(jobs_, key))}};
    return chips;
}

QVariantList CloudStudioModel::taskChips() const {
    QVariantList chips;
    for (const auto& [key, label] : taskTable) {
        // Before the capabilities are known each task reads as in preparation. While work runs or
        // a request is held, an offered task keeps its plain label and is only disabled.
        const bool offered = capabilities_ && isTrueAt(*capabilities_, key.toStdString());
        chips << QVariantMap{{"key", key},
                             {"label", sv::tr(label) + (offered ? QString() : " · " + sv::tr("준비 중"))},
                             {"enabled", offered && !busy_.isBusy() && !heldRequest_}};
    }
    return chips;
}

QVariantList CloudStudioModel::taskCards() const {
    QVariantList cards;
    for (const Json& job : film::visibleJobs(jobs_, jobFilter_))
        cards << const_cast<CloudStudioModel*>(this)->cardOf(job);
    return cards;
}

// Fixed: the task page's job summary reads so in every language.
QString CloudStudioModel::emptyJobsLine() const {
    // Says nothing while the list may still change or when there are cards to show; an empty
    // string hides the line.
    if (busy_.isBusy() || refreshing_ || !film::visibleJobs(jobs_, jobFilter_).empty())
        return {};
    // The order separates the causes: no refresh so far, a failed connection, and only then a list
    // that is truly empty. The last line tells an account without jobs from a filter that matches
    // none.
    if (lastRefresh_.isEmpty())
        return "서버 연결 후 작업 목록을 확인할 수 있습니다.";
    if (!connectionError_.isEmpty())
        return "최근 조회에 실패했습니다. 연결을 다시 확인해 주세요.";
    return jobs_.empty() ? "아직 접수된 작업이 없습니다." : "이 항목에 해당하는 작업이 없습니다.";
}

QVariantList CloudStudioModel::remakeTakes() const {
    QVariantList files;
    for (const Json& take : store().takes()) {
        // Takes of other engines are passed over; only the file name is given, not a full path.
        if (textAt(objectAt(take, "settings"), "engine") == "cloud-ai-original")
            files << textAt(take, "file");
    }
    return files;
}

// A request of the page's task is not offered again while one of that task runs or its film is still being
// kept: the member would pay for the same work twice.
bool CloudStudioModel::sendEnabled() const {
    // A finished job still counts while its result is owed to the device, so the button comes back
    // only once the film has been kept.
    const bool inProgress = std::any_of(jobs_.begin(), jobs_.end(), [this](const Json& job) {
        return textAt(job, "task") == task_ &&
               (film::isActiveStatus(textAt(job, "status")) || owed_.isOwed(textAt(job, "id")));
    });
    return !busy_.isBusy() && !heldRequest_ && rightsAccepted_ && online() && !inProgress &&
           isTrueAt(*capabilities_, task_.toStdString());
}

void CloudStudioModel::clearMaterial() {
    // The source and the reference each go together with their type, so no type is left behind
    // without a file. Keywords, plan and consent stay.
    source_.clear();
    sourceMime_.clear();
    reference_.clear();
    referenceMime_.clear();
    emit changed();
}

void CloudStudioModel::openBeautyStudio() {
    if (!filmWorkInProgress())
        open(BeautyStudioRoute{.resume = false});
}

void CloudStudioModel::openRemake(const QString& file) {
    // The file name is turned into a full path by the store here, so the route receives a source
    // it can open.
    if (!busy_.isBusy())
        open(VideoRemakeRoute{.source = store().pathFor(file), .field = "acting"});
}

void CloudStudioModel::openTemplate(const QString& templateId) {
    // The same id goes in twice: once as the template to show and once as the recommendation that
    // led to it.
    open(FilmTemplateRoute{.templateId = templateId, .recommendationTemplateId = templateId});
}

ScreenModel* CloudStudioModel::coachingOf(const QString& jobId, const Json& coaching) {
    // One report per job, made on the first read and reused afterwards. The cards are rebuilt on
    // each read, so without this each read would embed another model. A later coaching for the
    // same job does not rebuild the report.
    auto& report = coachings_[jobId];
    if (!report)
        report = embed(CoachingReportRoute{.coaching = coaching});
    return report;
}

// Fixed: the film screen shows its notice as written in every language.
Task<> CloudStudioModel::pickFilmPhoto() {
    if (preparingSource_ || submitting_)
        co_return;
    // Blocks a second picker and also submitTask(), so that a request is not built while its
    // source is being replaced.
    preparingSource_ = true;
    emit changed();
    try {
        // The photo is limited to 2048 pixels a side and to the same size limit that sending
        // applies. A cancelled pick gives nothing and leaves the old source in place.
        const auto picked =
            co_await pickMemberPhoto(platform(), {.maxWidth = 2048, .maxHeight = 2048, .quality = 92},
                                     {.largest = film::largestMaterial});
        if (picked && isCurrent()) {
            // The photo is copied into the account's folder under a fresh id. The draft saved
            // below then does not depend on the picker's own file, and an earlier copy is not
            // overwritten.
            const QString copy = store().pathFor("video-preparation-" + CloudApi::requestId() + "." +
                                                 imageExtensionFor(picked->mime));
            co_await inBackground([bytes = picked->bytes, copy] { writeFileAtomically(copy, bytes); });
            // Asked again because the write was a wait; the source is set only once its file is
            // complete.
            if (isCurrent()) {
                source_ = copy;
                sourceMime_ = picked->mime;
                notice_.clear();
                emit changed();
                // Comes last, since the draft records the source and type set just above.
                co_await savePreparation();
            }
        }
    } catch (const Failure& failure) {
        if (isCurrent()) {
            // Failures that carry words meant for the member are shown as they are; others get the
            // general advice about photo access.
            const bool ownWords = dynamic_cast<const CloudFailure*>(&failure) || isInputError(failure);
            notice_ = ownWords
                          ? messageOf(failure)
                          : QString("사진을 열지 못했습니다. 사진 접근 권한을 확인하고 다시 선택해 주세요.");
            notify({.text = notice_});
        }
    }
    // Reached after success, cancelling and a caught failure alike, so the picker is released in
    // each of these cases.
    if (isCurrent()) {
        preparingSource_ = false;
        emit changed();
    }
}

// Fixed: the film screen shows its notice as written in every language.
Task<> CloudStudioModel::pickFilmVideo() {
    if (preparingSource_ || submitting_)
        co_return;
    preparingSource_ = true;
    emit changed();
    try {
        const auto picked = co_await pickVideo(platform());
        if (picked && isCurrent()) {
            const QString lower = picked->toLower();
            // The ending is tested first and the size next, both cheap, before a player is opened
            // for the length.
            if (!lower.endsWith(".mp4") && !lower.endsWith(".mov"))
                throw CloudFailure("MP4·MOV 영상을 선택해 주세요.");
            if (QFileInfo(*picked).size() > film::largestMaterial)
                throw CloudFailure("12MB 이하의 영상을 선택해 주세요.");
            const auto player = fileVideo(*this, *picked);
            // The player serves only to measure the length. The guard releases it on leaving the
            // block, also when a check below throws; the disposal is launched because a guard
            // cannot wait for it.
            const auto release = qScopeGuard([this, player] { launch(player->dispose()); });
            co_await player->initialize();
            // Both ends are allowed: 2,000 and 65,000 milliseconds pass, 1,999 and 65,001 do not.
            if (player->durationMs() < 2'000 || player->durationMs() > 65'000)
                throw CloudFailure("2~65초 영상을 선택해 주세요.");
            // Set after the checks have passed, so a refused video leaves the earlier source as it
            // was. Unlike a photo, the video is used from where it lies, and no draft is saved.
            source_ = *picked;
            sourceMime_ = lower.endsWith(".mov") ? "video/quicktime" : "video/mp4";
            notice_.clear();
        }
    } catch (const Failure& failure) {
        if (isCurrent()) {
            const auto* cloud = dynamic_cast<const CloudFailure*>(&failure);
            notice_ = cloud ? cloud->message() : QString("영상을 불러오지 못했습니다.");
        }
    }
    if (isCurrent()) {
        preparingSource_ = false;
        emit changed();
    }
}

// Picks the material for the task page. Unlike the two film pickers it catches nothing, so a
// failure reaches the caller, and the preparing flag is not used.
Task<> CloudStudioModel::pickMaterial(bool image) {
    if (image) {
        const auto photo =
            co_await pickMemberPhoto(platform(), {.maxWidth = 1600, .maxHeight = 1600, .quality = 88},
                                     {.largest = film::largestMaterial});
        if (photo && isCurrent()) {
            // The photo is used from the picker's path without a copy.
            source_ = photo->path;
            sourceMime_ = photo->mime;
            emit changed();
        }
        co_return;
    }
    const auto picked = co_await pickVideo(platform());
    if (!picked)
        co_return;
    if (QFileInfo(*picked).size() > film::largestMaterial)
        throw CloudFailure(
            translatable("12MB 이하 파일을 선택해 주세요. 영상은 먼저 짧게 편집할 수 있습니다."));
    if (isCurrent()) {
        source_ = *picked;
        // An ending other than ".mov" is taken as MP4; the ending is compared in lower case, so
        // "A.MOV" counts as QuickTime.
        sourceMime_ = picked->toLower().endsWith(".mov") ? "video/quicktime" : "video/mp4";
        emit changed();
    }
}

} // namespace sv
