/*
 * Starts a makeover job or picks up an earlier one through a record in the store. `start` looks
 * the record up: without one it uploads the photos and writes it, with one it asks the service how
 * the job stands, and it submits only if a job still has to be sent. Sending and reading both end
 * in `accept`, which checks the answer before it becomes the current job.
 */
#include "creation/generation/selection_generation_controller.h"

#include "base/digest.h"
#include "cloud/api/beauty_api.h"
#include "cloud/api/ids.h"
#include "cloud/jobs/failure_case.h"
#include "cloud/jobs/store_then_send.h"
#include "core/store/corvel_store.h"
#include "ui/navigation/screen_model.h"

namespace sv {
namespace {

// The digests are hashed as an array, so the same identity with and without a style sheet has two
// separate records.
std::string recordKey(const QString& memberId, const GenerationPhotos& photos) {
    Json inputs = Json::array({photos.identity.sha256});
    if (photos.styleSheet)
        inputs.push_back(photos.styleSheet->sha256);
    return ("selectionDirectImage:" + memberId + ":" + sha256Hex(encodeJson(inputs))).toStdString();
}

[[noreturn]] void refuseAnswer() {
    throw StateError(translatable("생성 요청의 결과를 확인하지 못했습니다."));
}

} // namespace

void SelectionGenerationController::check() const {
    if (!page_.isMember() || !page_.isCurrent())
        throw StateError(translatable("현재 계정의 이미지 생성 연결을 확인하지 못했습니다."));
}

Task<> SelectionGenerationController::start(GenerationPhotos photos) {
    check();
    key_ = recordKey(page_.memberId(), photos);
    const Json saved = page_.store().value(key_);
    if (!saved.is_object())
        co_await upload(photos);
    else if (co_await resume(saved))
        co_return;
    co_await submit();
}

Task<> SelectionGenerationController::upload(GenerationPhotos photos) {
    const QString originalId = co_await beauty_.upload(photos.identity.path, photos.identity.mime);
    check();
    QString styleId;
    if (photos.styleSheet)
        styleId = co_await beauty_.upload(photos.styleSheet->path, photos.styleSheet->mime);
    check();
    // The request ID is stored before anything is submitted, so a run that ends after this can
    // resume with the same ID and the same uploads.
    body_ = makeoverRequest(CloudApi::requestId(), originalId, styleId);
    co_await page_.store().set(key_, record("prepared"));
}

Task<bool> SelectionGenerationController::resume(Json saved) {
    // An older record is the body itself.
    body_ = valueAt(saved, "body").is_object() ? saved["body"] : saved;
    // Without an ID the job could be neither read nor matched to its answer.
    if (requestId().isEmpty())
        refuseAnswer();
    try {
        co_await refresh();
    } catch (const Failure& failure) {
        if (classifyFailure(failure) != FailureCase::Unknown)
            throw;
        // A job that never reached the service is sent again. One that it accepted is followed on: a
        // service that has not caught up says "not found" too.
        co_return textAt(saved, "stage") == "accepted";
    }
    if (job_.state != MakeoverJob::State::Attention)
        co_return true;
    // The uploaded photos in the body are kept and only the ID changes. The store learns the new
    // ID from the "submitting" record that `submit` writes.
    body_["requestId"] = CloudApi::requestId();
    job_ = {};
    co_return false;
}

Task<> SelectionGenerationController::submit() {
    check();
    std::optional<Json> answer;
    try {
        answer = co_await storeThenSend(page_.sharedStore(), key_, record("submitting"), [this] {
            check();
            return startMakeover(page_.service<CloudApi>(), body_);
        });
    } catch (const Failure& failure) {
        // The request may have arrived, so `answer` stays empty and the job is read by its ID
        // below instead of being sent twice.
        if (classifyFailure(failure) != FailureCase::MayHaveArrived)
            throw;
    }
    co_await (answer ? accept(*answer) : refresh());
}

Task<> SelectionGenerationController::refresh() {
    check();
    co_await accept(co_await readMakeover(page_.service<CloudApi>(), requestId()));
}

Task<> SelectionGenerationController::accept(Json answer) {
    check();
    const MakeoverJob job = MakeoverJob::from(answer);
    // Refuses an answer for another request, an unknown state, or a completed job without a valid
    // asset ID; `job_` then keeps its former value.
    if (job.id != requestId() || job.state == MakeoverJob::State::Unknown ||
        (job.state == MakeoverJob::State::Completed && !isServiceId(job.assetId)))
        refuseAnswer();
    job_ = job;
    // Each poll comes through here, so the record is written only when it differs.
    if (page_.store().value(key_) != record("accepted"))
        co_await page_.store().set(key_, record("accepted"));
    check();
}

} // namespace sv
