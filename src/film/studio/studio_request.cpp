// The request side of the studio: building, keeping, sending and settling.
#include "account/enrollment/member_enrollment.h"
#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "base/partial_files.h"
#include "cloud/api/cloud_api.h"
#include "cloud/jobs/store_then_send.h"
#include "cloud/training.h"
#include "core/store/corvel_store.h"
#include "film/jobs/film_job.h"
#include "film/request/kept_request.h"
#include "film/request/reference_clip.h"
#include "film/request/selected_reference.h"
#include "film/studio/cloud_studio_model.h"
#include "routes/account_routes.h"
#include "routes/common_routes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace sv {
namespace {

// Every check in submitRequest() ends here: the throw unwinds the coroutine, so nothing after a
// failed condition runs. Because it is marked as not returning, the checks need no else branch.
[[noreturn]] void refuse(const QString& message) {
    throw CloudFailure(message);
}

// A type not named here, image/jpeg among them, gets "jpg". Callers therefore always receive a
// usable ending, and "image/png" gives "png".
QString extensionFor(const QString& mime) {
    return mime == "video/mp4"         ? "mp4"
           : mime == "video/quicktime" ? "mov"
           : mime == "image/png"       ? "png"
           : mime == "image/webp"      ? "webp"
                                       : "jpg";
}

/// Writes decoded Base64 under `name` in the account's folder: a partial file first, renamed once the owner
/// is still the member. Gives the final path.
Task<QString> keepFile(film::FilmArchive owner, QString name, QString data) {
    // Writing under the ".partial" name first means a crash or failed write never leaves a
    // half-written file at the final path, which a stored selection would then point to.
    const QString path = owner.pathFor(name);
    const QString partial = path + ".partial";
    const PartialClaim claim(partial);
    try {
        co_await inBackground(
            [partial, data] { writeAndFlush(partial, QByteArray::fromBase64(data.toLatin1())); });
        // The write may take a while and the account can change meanwhile. The check sits between
        // writing and renaming, so a failure here reaches the catch block, which removes the
        // partial file before the final name exists.
        owner.checkOwner();
        co_await inBackground([partial, path] { moveIntoPlace(partial, path); });
    } catch (...) {
        removeFile(partial);
        throw;
    }
    removeFile(partial);
    co_return path;
}

// Takes the body by value, so the caller's request keeps its material. What is left is small
// enough to store as metadata: the Base64 of the photo or clip goes into files instead.
Json withoutMaterial(Json body) {
    body.erase("source");
    body.erase("reference");
    return body;
}

} // namespace

Task<> CloudStudioModel::submitTask() {
    // Films wait for a cost confirmation that this version does not have; only a held request goes out.
    if (task_ == "video" && !heldRequest_) {
        // Returns before the submitting flag is set, so the only effect is the notice; no check
        // runs and nothing is sent.
        notice_ = sv::tr("제작 비용 확인 중");
        emit changed();
        co_return;
    }
    if (submitting_ || preparingSource_ || busy_.isBusy())
        co_return;
    // Set before the first suspension, so that a second tap during the wait returns at the test
    // above. The film pickers read the same flag and leave the source alone while it is set.
    submitting_ = true;
    emit changed();
    co_await busy_.run([this] { return submitRequest(); });
    // The model may have stopped being current while the request ran, so its state is touched only
    // after asking again.
    if (isCurrent()) {
        submitting_ = false;
        emit changed();
    }
}

Task<> CloudStudioModel::submitRequest() {
    // Only the task, the field and the source's type are needed for this judgement, so it is made
    // before a file is read or the network is used.
    const Json guard{{"task", task_}, {"field", field_}, {"source", {{"mime", sourceMime_}}}};
    if (!trainingAvailable(field_) || excludedTrainingRequest(guard))
        refuse(trainingUnavailableMessage());
    if (!online())
        refuse(translatable("서버 연결을 먼저 확인해 주세요. 새 생성 요청은 보내지 않았습니다."));
    // Remembered before the first wait. The changedUnderUs check compares against it after the
    // later waits, so material chosen by one member is not sent under another's account.
    const QString uid = memberId();
    if (!co_await MemberEnrollment::ensure(this))
        co_return;
    const auto changedUnderUs = [this, uid] { return !isOwner(uid) || !online(); };
    if (changedUnderUs())
        refuse(translatable("계정 또는 연결 상태가 변경되어 새 요청을 보내지 않았습니다."));
    if (conflictingPendingReference())
        refuse(translatable(
            "다른 영상의 이전 요청 상태를 먼저 확인해 주세요. 현재 선택한 영상은 바꾸지 않았습니다."));
    // A held request goes out exactly as it was built. The checks below are not applied to it
    // again, and edits made on the page since then do not change it.
    if (heldRequest_) {
        co_await sendPending();
        co_return;
    }
    const Json& caps = *capabilities_;
    const bool video = task_ == "video", reference = selectedReference(), remake = videoRemake();
    // An id already in the store means an earlier request was not settled. It is reused for the
    // new body, so that the service can match both to one request instead of seeing two.
    const QString keptId = textAt(*store().data(), film::pendingRequestKey);
    // A film from a ready selected reference passes even when the service does not list "video" as
    // enabled; createEnabled() makes the same exception.
    if (!isTrueAt(caps, task_.toStdString()) && !(video && reference && selectedReferenceReady()))
        refuse(translatable("선택한 영상 기능이 서버에서 활성화되지 않았습니다."));
    if (!rightsAccepted_)
        refuse(translatable("자료 처리 동의가 필요합니다."));
    // From here each kind of film has its own condition: a magazine film needs the template
    // version, a selected reference must be ready, and a remake needs both its mode and its
    // engine. A request is refused rather than made with another template.
    if (video && !remake && !reference && textAt(caps, "magazineTemplate") != "magazine-v1")
        refuse(translatable("새 영상 템플릿 서버를 먼저 적용해 주세요. 생성 요청은 보내지 않았습니다."));
    if (video && reference && !selectedReferenceReady())
        refuse(translatable("선택 영상 연결 업데이트가 필요합니다. 다른 템플릿으로 제작하지 않았습니다."));
    if (video && remake &&
        (textAt(caps, "videoRemakeMode") != "video-remake-v1" || textAt(caps, "videoEngine") != "minimax"))
        refuse(translatable("영상 자동 제작 연결을 확인해 주세요. 새 요청은 보내지 않았습니다."));
    if (video && remake &&
        ((sourceMime_ != "video/mp4" && sourceMime_ != "video/quicktime") || reference_.isEmpty()))
        refuse(translatable("원본 영상과 3가지 버전 중 하나를 선택해 주세요."));
    if (video) {
        // Without a figure from the service the longest film is 12 seconds, so 6 to 12 pass and 13
        // is refused. With a figure of 8, a choice of 9 is refused too.
        const auto most = numberAt(caps, "maxVideoSeconds");
        const int max = most ? int(*most) : 12;
        if (seconds_ < 6 || seconds_ > max)
            // Fixed: the film screen shows its notice as written in every language.
            refuse(QString("현재 제작권은 6~%1초입니다. 영상 길이를 선택해 주세요.").arg(max));
        if (isTrueAt(caps, "videoImageOnly") && !sourceMime_.startsWith("image/"))
            refuse(translatable("사진을 선택해 주세요. 선택한 템플릿 영상은 함께 유지됩니다."));
        if (!reference_.isEmpty() && !isTrueAt(caps, "videoReferenceEnabled"))
            refuse(translatable("선택한 템플릿 영상을 전달할 수 있는 서버 업데이트가 필요합니다. 연결을 다시 "
                                "확인해 주세요."));
    }
    // A selected reference may go without keywords; the body then carries the title of the plan as
    // its prompt, or "SELECTED FILM" when the plan has none.
    const QString trimmed = prompt_.trimmed();
    if (!reference && trimmed.isEmpty())
        refuse(translatable("영상에 넣을 자막 키워드를 입력해 주세요."));

    activity_ = remake ? "영상 전송 준비 중" : "사진 전송 준비 중"; // Fixed: the activity view's words
    emit changed();
    Json body{{"requestId", keptId.isEmpty() ? CloudApi::requestId() : keptId},
              {"responseLanguage", languageCode()},
              {"task", task_},
              {"field", field_},
              {"seconds", seconds_},
              {"prompt", reference && trimmed.isEmpty()
                             ? textAt(activePlan_, "lookbookTitle", "SELECTED FILM")
                             : trimmed}};
    if (video) {
        // The order of the test matters: a selected reference wins over a remake, and what is
        // neither becomes a magazine film.
        body["creationMode"] = reference ? "selected-reference-v1"
                               : remake  ? "video-remake-v1"
                                         : "magazine-v1";
        body["filmTemplate"] = textAt(activePlan_, "filmTemplate", "magazine");
        if (!remake)
            body["lookbookScene"] = textAt(activePlan_, "lookbookScene", "cover");
        // Copied only when the plan holds a string, so a missing or null id leaves the key out of
        // the body altogether.
        for (const char* key : {"lookbookId", "recommendationTemplateId"}) {
            if (valueAt(activePlan_, key).is_string())
                body[key] = activePlan_.at(key);
        }
    }
    body["survey"] = survey_;
    body["rightsAccepted"] = true;
    body["consentVersion"] = "member-media-v1";

    // Either flag makes an analysis run on the survey alone. A photo that was chosen is then not
    // read or sent, and the survey must have answers, since there would be nothing else to
    // analyse.
    const bool surveyOnly = isTrueAt(caps, "surveyOnly") || isTrueAt(caps, "analysisSurveyOnly");
    const bool withoutMaterial = task_ == "analyze" && (source_.isEmpty() || surveyOnly);
    if (withoutMaterial && survey_.empty())
        refuse(translatable("먼저 설문에 답하거나 분석할 사진·영상을 선택해 주세요."));
    // Music never carries a source. The other tasks need one unless the analysis goes by survey,
    // and "polish" accepts only a video.
    if (task_ != "music" && !withoutMaterial) {
        if (source_.isEmpty() || (task_ == "polish" && !sourceMime_.startsWith("video/")))
            refuse(translatable("작업에 맞는 사진 또는 영상을 선택해 주세요."));
        // The path is copied so that the background work does not read the model's member from
        // another thread.
        const QString path = source_;
        const QByteArray bytes = co_await inBackground([path] {
            // The size is looked at first, so an oversized file is refused without being loaded.
            // The limit counts raw bytes; the Base64 sent later is about a third longer.
            if (QFileInfo(path).size() > film::largestMaterial)
                throw CloudFailure(translatable("파일은 최대 12MB입니다."));
            return readFile(path, film::largestMaterial);
        });
        // For a photo the type comes from its bytes, not from what the picker said, so a PNG named
        // as a JPEG is declared as PNG. A video keeps the type it was chosen with.
        QString mime = sourceMime_;
        if (mime.startsWith("image/")) {
            const auto type = imageTypeOf(bytes);
            if (!type)
                refuse(translatable("지원하는 사진 파일을 확인해 주세요."));
            mime = mimeOf(*type);
        }
        body["source"] = {{"mime", mime}, {"data", co_await inBackground([bytes] {
                                               return QString::fromLatin1(bytes.toBase64());
                                           })}};
        if (video && !reference_.isEmpty() && (remake || sourceMime_.startsWith("image/"))) {
            const QByteArray clip = co_await film::referenceBytes(context()->services(), reference_);
            // Each file may fit alone while the two together do not: with the 12MB the message
            // names, a 7MB photo and a 6MB clip are refused.
            if (bytes.size() + clip.size() > film::largestMaterial)
                refuse(translatable(
                    "원본과 샘플은 합계 12MB 이하로 선택해 주세요. 더 작은 원본으로 바꿔 주세요."));
            body["reference"] = {{"mime", referenceMime_}, {"data", co_await inBackground([clip] {
                                                                return QString::fromLatin1(clip.toBase64());
                                                            })}};
            // The binding is worked out from the plan and the very bytes being sent, and
            // confirmSelectedReference() later hands it to the route check. A plan that cannot be
            // bound ends as a refusal with the fault's own words.
            if (reference) {
                try {
                    body["referenceBinding"] = film::selectedReferenceBinding(activePlan_, clip);
                } catch (const FormatError& fault) {
                    refuse(fault.message());
                }
            }
        }
    }
    // Stored metadata is applied only when it belongs to the id being reused; that of another
    // request would mix two films. It holds no material, as keepPendingSelection() strips it.
    if (!keptId.isEmpty() && requestMeta_ && textAt(*requestMeta_, "requestId") == keptId)
        assignKeys(body, *requestMeta_);
    if (changedUnderUs())
        refuse(translatable("계정 또는 연결 상태가 변경되어 새 요청을 보내지 않았습니다."));
    // Asked before the selection is kept, so that the consent is stored with the metadata. A body
    // that already has a consent is not asked about twice.
    if (reference && valueAt(body, "referenceRouteConsent").is_null() &&
        !co_await confirmSelectedReference(&body))
        co_return;
    Json selection = nullptr;
    if (video)
        selection = co_await keepPendingSelection(body);
    if (changedUnderUs())
        refuse(translatable("계정 또는 연결 상태가 변경되어 새 요청을 보내지 않았습니다."));
    // Copied because the change to the store runs later, when the plan on the page may already be
    // another one.
    const Json plan = activePlan_;
    // The request is stored before it is held in memory and sent. If storing fails, the exception
    // leaves here and nothing has gone out.
    co_await store().change(
        [body, selection, plan](Json& state) { film::keepRequest(state, body, selection, plan); });
    heldRequest_ = std::move(body);
    emit changed();
    co_await sendPending();
}

Task<> CloudStudioModel::sendPending() {
    if (!online() || !heldRequest_)
        refuse(translatable("계정과 서버 연결을 확인한 뒤 진행해 주세요."));
    const QString uid = memberId();
    // A copy, since the held request can be reset during the wait while the body is still needed
    // for the call and for the bookkeeping after it.
    const Json body = *heldRequest_;
    const QString requestId = textAt(body, "requestId");
    activity_ = "영상 제작 준비 중"; // Fixed: the activity view's words
    emit changed();
    Json answer;
    try {
        // The request id is in the store already; should the answer be lost, the same id goes out again.
        answer = co_await storeThenSend(
            sharedStore(), [requestId](Json& state) { state[film::pendingRequestKey] = requestId; },
            [this, body] { return cloud().call("POST", "/v1/jobs", body); });
    } catch (const CloudFailure& failure) {
        // Only a daily limit lets go of the request. After other failures it stays held, so the
        // next attempt sends the same id. The account is compared first, so one member's failure
        // does not clear what another holds.
        if (film::isDailyLimit(failure) && memberId() == uid && connectedUid_ == uid) {
            // The id is compared because a different request may have become the held one during
            // the wait.
            if (heldRequest_ && textAt(*heldRequest_, "requestId") == requestId)
                heldRequest_.reset();
            launch(store().change([requestId](Json& state) { film::dropRequest(state, requestId); }));
        }
        throw;
    }
    // When the account or connection changed during the call, the answer is applied neither to the
    // job list nor to the store.
    if (!isOwner(uid) || connectedUid_ != uid)
        co_return;
    const QString jobId = textAt(answer, "id");
    if (valueAt(answer, "id").is_string()) {
        // The new job goes to the front and an older entry with its id is dropped: with jobs a and
        // b, an answer for b gives b, a.
        Json list = Json::array({answer});
        for (const Json& job : jobs_) {
            if (textAt(job, "id") != jobId)
                list.push_back(job);
        }
        jobs_ = std::move(list);
        if (task_ == "video")
            matchedJobId_ = jobId;
        emit changed();
    }
    // Taken from the body that was sent, so the store records the job under the task it was
    // requested for.
    const QString task = textAt(body, "task");
    const Json plan = activePlan_;
    co_await store().change(
        [task, jobId, plan](Json& state) { film::acceptRequest(state, task, jobId, plan); });
    heldRequest_.reset();
    emit changed();
    try {
        // The job has been accepted by now, so a failed refresh must not look like a failed
        // request. It becomes a notice instead of an exception.
        co_await refresh();
    } catch (const Failure&) {
        if (isCurrent())
            notice_ = translatable(
                "접수 결과는 아래에 표시했습니다. 목록 갱신은 작업 상태 새로고침으로 확인해 주세요.");
    }
}

// Writes the film's source and reference beside the request, so that the same material goes out again.
Task<Json> CloudStudioModel::keepPendingSelection(Json body) {
    // One archive handle serves the whole method, so both files go to the folder of the account
    // that started it, and the owner is checked before the first write and after the last.
    const film::FilmArchive owner = archive();
    owner.checkOwner();
    const QString requestId = textAt(body, "requestId");
    // The id becomes part of a file name, so it is limited to 1 to 100 letters, digits,
    // underscores and hyphens. "a/b" is refused, as it would point into another folder.
    static const QRegularExpression sound("^[A-Za-z0-9_-]{1,100}$");
    if (!sound.match(requestId).hasMatch())
        refuse(translatable("기존 요청 번호를 확인하지 못했습니다. 작업 상태를 조회해 주세요."));
    Json selection{{"owner", memberId()},
                   {"requestId", requestId},
                   {"plan", activePlan_},
                   {"requestMeta", withoutMaterial(body)}};
    const Json& source = valueAt(body, "source");
    // Material in the body is written out as a file, for example "film-source-abc.png" for id
    // "abc" and type image/png. Without it the path already chosen is recorded.
    selection["source"] =
        source.is_object()
            ? Json(co_await keepFile(owner,
                                     "film-source-" + requestId + "." + extensionFor(textAt(source, "mime")),
                                     textAt(source, "data")))
            : Json(source_);
    // Uses the type in the body, which was read from the photo's bytes, so that it agrees with the
    // ending of the kept file.
    selection["sourceMime"] = source.is_object() ? valueAt(source, "mime") : Json(sourceMime_);
    const Json& clip = valueAt(body, "reference");
    // A reference whose path starts with "assets/" is recorded by that path and not copied;
    // another clip in the body gets its own file beside the source.
    if (clip.is_object() && !reference_.startsWith("assets/"))
        selection["reference"] = co_await keepFile(
            owner,
            "film-reference-" + requestId + "." + (textAt(clip, "mime") == "video/quicktime" ? "mov" : "mp4"),
            textAt(clip, "data"));
    else
        selection["reference"] = reference_;
    selection["referenceMime"] = referenceMime_;
    selection["field"] = field_;
    selection["seconds"] = seconds_;
    selection["prompt"] = prompt_.trimmed();
    owner.checkOwner();
    co_return selection;
}

// The pointer refers to the body in the waiting caller, which stays alive until this returns. The
// consent is added only on the path that gives true; a false leaves the body as it was.
Task<bool> CloudStudioModel::confirmSelectedReference(Json* body) {
    const QString uid = memberId();
    const Json preview = co_await cloud().call("POST", "/v1/video/reference-preview", *body);
    if (!isOwner(uid) || !online())
        co_return false;
    const film::ReferenceRoute route =
        film::ReferenceRoute::from(preview, valueAt(*body, "referenceBinding"));
    const auto yes = co_await open(ConfirmRoute{
        .title = sv::tr("제작에 사용할 원본 확인"),
        .text = route.confirmation(textAt(activePlan_, "lookbookTitle", sv::tr("선택한 영상")), seconds_),
        .cancelLabel = sv::tr("돌아가기"),
        .confirmLabel = sv::tr("이 영상으로 제작")});
    // A dialog closed without an answer counts as a no. Account and connection are checked again
    // because the dialog can stay open for a long time.
    if (!yes.value_or(false) || !isOwner(uid) || !online())
        co_return false;
    (*body)["referenceRouteConsent"] = route.consent();
    co_return true;
}

// Brings back the page's choices from the store after a restart or return. It sets fields and a
// notice but neither holds nor sends a request, and does not emit changed() itself.
void CloudStudioModel::restoreSelection() {
    const Json selection = film::restorableSelection(*store().data(), activePlan_, memberId());
    if (selection.is_null())
        return;
    if (valueAt(selection, "plan").is_object())
        activePlan_ = selection.at("plan");
    if (valueAt(selection, "requestMeta").is_object())
        requestMeta_ = selection.at("requestMeta");
    // Consent is taken from the stored request and not from the page: without metadata that says
    // so, the member has to agree again.
    rightsAccepted_ = requestMeta_ && isTrueAt(*requestMeta_, "rightsAccepted");
    source_ = textAt(selection, "source");
    sourceMime_ = textAt(selection, "sourceMime");
    reference_ = textAt(selection, "reference");
    referenceMime_ = textAt(selection, "referenceMime");
    prompt_ = textAt(selection, "prompt");
    const auto seconds = numberAt(selection, "seconds");
    // A missing length becomes 12, and a stored one is brought into range: 3 becomes 6 and 30
    // becomes 12.
    seconds_ = std::clamp(seconds ? int(*seconds) : 12, 6, 12);
    if (valueAt(selection, "field").is_string())
        field_ = textAt(selection, "field");
    notice_ = videoRemake()
                  ? translatable("이전 원본 영상과 버전을 복원했습니다. 상태를 먼저 확인해 주세요.")
                  : translatable("이전 요청의 사진·템플릿·키워드를 복원했습니다. 상태를 먼저 확인해 주세요.");
}

// Recovers a request whose answer was lost. The stored id is looked for among the service's jobs;
// when it is not there, everything stays as it is and a later refresh can try again.
void CloudStudioModel::settleOnRefresh(const Json& serverJobs) {
    const Json& kept = valueAt(*store().data(), film::pendingRequestKey);
    if (!kept.is_string())
        return;
    const auto found = std::find_if(serverJobs.begin(), serverJobs.end(),
                                    [&](const Json& job) { return valueAt(job, "requestId") == kept; });
    if (found == serverJobs.end())
        return;
    // Asked before the store is changed, since settling alters the pending state this question is
    // about.
    const bool conflict = conflictingPendingReference();
    const QString jobId = textAt(*found, "id");
    launch(store().change([jobId](Json& state) { film::settleRequest(state, jobId); }));
    // In a conflict the job belongs to a film other than the selected one, so it is not marked as
    // the match; only the notice is cleared.
    if (conflict)
        notice_.clear();
    else if (textAt(*found, "task") == "video")
        matchedJobId_ = jobId;
    heldRequest_.reset();
}

Task<> CloudStudioModel::savePreparation() {
    if (!isMember() || source_.isEmpty())
        co_return;
    // Key and draft are both taken before the wait, so they describe the same moment even if the
    // page changes while the store is written.
    const QString key = preparationKey();
    const Json draft{{"ownerUid", memberId()}, {"plan", activePlan_}, {"source", source_},
                     {"mime", sourceMime_},    {"seconds", seconds_}, {"prompt", prompt_}};
    co_await store().change([key, draft](Json& state) {
        // Drafts of other keys are kept. A missing entry, or one that is not an object, is
        // replaced by an empty object before the draft goes in.
        Json& drafts = state["videoPreparationDrafts"];
        if (!drafts.is_object())
            drafts = Json::object();
        drafts[key.toStdString()] = draft;
    });
}

void CloudStudioModel::keepReview(const QString& jobId) {
    launch(busy_.run([this, jobId] { return keepAnalysisOf(jobId); }));
}

// Takes the id by value because the coroutine can outlive the reference that keepReview() was
// given.
Task<> CloudStudioModel::keepAnalysisOf(QString jobId) {
    const Json job = jobById(jobId);
    if (!valueAt(job, "analysis").is_object())
        co_return;
    co_await store().change([job](Json& state) { film::keepAnalysis(state, job); });
    notify({.text = sv::tr("분석 내용을 MY에 보관했습니다."), .duration = 4s});
}

void CloudStudioModel::adoptSuggestion(const QString& jobId) {
    if (busy_.isBusy() || heldRequest_)
        return;
    task_ = "video";
    // A plan with a "director" object gets 12 seconds, another plan 8; both lie within the default
    // range of 6 to 12 that submitRequest() checks.
    seconds_ = valueAt(activePlan_, "director").is_object() ? 12 : 8;
    prompt_ = textAt(objectAt(jobById(jobId), "analysis"), "productionPrompt");
    emit changed();
}

void CloudStudioModel::chooseTask(const QString& task) {
    // A held request locks the task, because the page must keep describing what is going to be
    // sent.
    if (busy_.isBusy() || heldRequest_ || !capabilities_ || !isTrueAt(*capabilities_, task.toStdString()))
        return;
    task_ = task;
    // Choosing a film starts with no keywords and no reference, while the chosen source stays.
    if (task == "video") {
        prompt_.clear();
        reference_.clear();
        referenceMime_.clear();
    }
    // Films and analyses start at 12 seconds. For the other tasks the field decides: "rap" gives
    // 30, another field 60.
    seconds_ = task == "video" || task == "analyze" ? 12 : field_ == "rap" ? 30 : 60;
    emit changed();
}

} // namespace sv
