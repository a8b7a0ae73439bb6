// What the check-in keeps on the device besides its drafts: the photo, the removal of a deleted or expired
// check-in, and the practice that a completed one hands on.
#include "base/async/background.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/http/http_message.h"
#include "base/media/image_type.h"
#include "base/partial_files.h"
#include "cloud/api/cloud_api.h"
#include "cloud/training.h"
#include "coach/checkin/checkin_model.h"
#include "coach/checkin/intake_protocol.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/common_routes.h"
#include "ui/photos/photo_intake.h"

#include <QFileInfo>

namespace sv {

void CoachCheckInModel::choosePhoto() {
    if (isOpenForInput())
        launch(guarded([this] { return pickPhoto(); }));
}

// Picks, checks and stores a photo, then points the draft at it. Each wait may outlast the
// sign-in, hence the repeated `ensureCurrent`: a photo chosen under one account must not land in
// another's draft.
Task<> CoachCheckInModel::pickPhoto() {
    const std::optional<QString> chosen =
        co_await pickImage(platform(), {.maxWidth = 1600, .maxHeight = 1600, .quality = 88});
    if (!chosen)
        co_return;
    ensureCurrent();
    const QString& source = *chosen;
    // Tests the size on disk first, so an oversized file is refused before its bytes are taken.
    if (QFileInfo(source).size() > intake::photoLimit)
        throw CloudFailure(koEn("6MB 이하 사진을 선택해 주세요.", "Choose a photo up to 6 MB."));
    std::optional<TakenPhoto> photo;
    try {
        photo = co_await takeMemberPhoto(source, {.largest = intake::photoLimit});
    } catch (const PhotoRefused&) {
        throw CloudFailure(
            koEn("JPG, PNG 또는 WebP 사진을 선택해 주세요.", "Choose a JPG, PNG or WebP photo."));
    }
    const QByteArray bytes = photo->bytes;
    const QString mime = photo->mime;
    ensureCurrent();

    // Every choice gets a new name, so a photo on disk is never overwritten.
    const QString name = intake::photoPrefix + CloudApi::requestId() + "." + imageExtensionFor(mime);
    const QString path = store().pathFor(name);
    // Stands before the write so that the claim covers the partial file from its first byte to the
    // rename.
    const PartialClaim claim(path + ".partial");
    const QString digest = co_await inBackground([bytes, path] {
        writeAndFlush(path + ".partial", bytes);
        return sha256Hex(bytes);
    });
    // A change of account stops here, before the photo gets its final name and before the draft
    // refers to it.
    ensureCurrent();
    co_await inBackground([path] { moveIntoPlace(path + ".partial", path); });

    // Read before `photo_` is replaced. The old file is dropped only after `save` has succeeded,
    // so the stored draft does not name a photo that this method has already removed.
    const QString previous = textAt(photo_, "file");
    photo_ = {{"file", name}, {"mime", mime}, {"sha256", digest}, {"byteLength", bytes.size()}};
    emit changed();
    co_await save();
    if (previous.startsWith(intake::photoPrefix))
        co_await store().dropReplaced(store().pathFor(previous), path, intake::photoPrefix);
    emit changed();
}

// Finds the owner's expired entries in the store, a guest's under a null owner, and removes
// records before photos: a failure in between leaves a stray file, not a record that names a
// deleted photo.
Task<> CoachCheckInModel::purgeExpiredRecords() {
    if (!isCurrent() || memberId() != owner_)
        co_return;
    const intake::Expired expired =
        intake::expiredEntries(*store().data(), owner_.isEmpty() ? Json() : Json(owner_), clock().now());
    if (expired.ids.isEmpty())
        co_return;
    try {
        ensureCurrent();
        co_await removeSnapshots(expired.ids);
        ensureCurrent();
        for (const QString& photo : expired.photos) {
            const QString path = store().pathFor(photo);
            co_await inBackground([path] { removeFile(path); });
        }
    } catch (const Failure&) {
        // The message belongs to the member whose records were being cleared, so it is dropped if
        // another has signed in meanwhile.
        if (isCurrent() && memberId() == owner_) {
            message_ = koEn("보관 기한이 지난 코칭 기록을 정리하지 못했습니다. 다시 열어 주세요.",
                            "Could not clear an expired check-in. Please reopen coaching.");
            emit changed();
        }
    }
}

// The store keeps its three newest snapshots, so after three writes without the check-in no file holds it.
Task<> CoachCheckInModel::removeSnapshots(QSet<QString> ids) {
    for (int write = 0; write < 3; ++write) {
        co_await store().change([ids](Json& state) {
            for (const QString& id : ids)
                intake::removeLocalData(state, id);
        });
    }
}

void CoachCheckInModel::deleteRecord() {
    if (busy_.isBusy() || !valueAt(record_, "id").is_string() || !isOpenForInput())
        return;
    launch(removeRecord());
}

Task<> CoachCheckInModel::removeRecord() {
    const auto confirmed = co_await open(ConfirmRoute{
        .title = koEn("이 코칭 상담 기록을 삭제할까요?", "Delete this coaching check-in?"),
        .text = koEn("서버의 질문·답변과 이 상담의 기기 기록을 삭제합니다. 기존 영상은 유지됩니다.",
                     "This deletes the server questions, answers and this local check-in. Your recordings "
                     "stay saved."),
        .cancelLabel = koEn("취소", "Cancel"),
        .confirmLabel = koEn("삭제", "Delete")});
    // A dialog closed without an answer counts as no. The question runs outside `guarded`, so it
    // does not make the model busy while it is open.
    if (!confirmed.value_or(false) || !isCurrent())
        co_return;
    co_await guarded([this] { return deleteNow(); });
}

// Deletes on the service first: if that call fails, the local record, photo and answers stay and
// the member can try again. The fields are emptied only once the stored copies are gone.
Task<> CoachCheckInModel::deleteNow() {
    const QString id = textAt(record_, "id");
    const QString file = textAt(photo_, "file");
    co_await service<CloudApi>().call("DELETE", "/v1/coaching/intake/" + pathSegment(id));
    ensureCurrent();
    co_await removeSnapshots({id});
    ensureCurrent();
    if (!file.isEmpty()) {
        const QString path = store().pathFor(file);
        co_await inBackground([path] { removeFile(path); });
    }
    record_ = Json();
    pending_ = Json();
    answers_ = Json::object();
    consent_ = false;
    photo_ = Json();
    goal_.clear();
    updateQuestions();
    embedShownParts();
    emit changed();
}

Task<> CoachCheckInModel::openPractice() {
    if (!trainingAvailable(textAt(record_, "field")))
        throw CloudFailure(trainingUnavailableMessage(), "training_unavailable");
    const Json session = intake::practiceSession(record_, coachName_);
    // Saved before it is handed on, so the page that opens can find the session in the store.
    co_await store().saveSession(session);
    ensureCurrent();
    if (onOpenPractice_)
        onOpenPractice_(session);
}

} // namespace sv
