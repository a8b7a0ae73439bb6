/*
 * Turns the gallery's state into what the page shows: the rows of both lists and the notice and
 * guide lines. Row texts are translated here, while the notice is returned as source text. The
 * guide gives way to any message, so the page doesn't explain and report at the same time.
 */
#include "beauty/gallery/gallery_model.h"

namespace sv {
namespace {

QString hintFor(const SavedEntry& entry) {
    // Comes before the kind, so a video without its original gets this hint too.
    if (entry.sourceMissing)
        return tr("결과는 저장됨 · 원본 파일 확인 필요");
    return entry.record.isVideo() ? tr("영상 재생 / 내보내기") : tr("원본 · 결과 비교 / 내보내기");
}

QString titleOf(const BeautySavedResult& record) {
    // An empty headline counts as none, so a row never lacks a title.
    if (const QString headline = record.headline.value_or(QString()); !headline.isEmpty())
        return tr(headline);
    return record.isVideo() ? tr("저장한 영상") : tr("저장한 이미지");
}

QString stateText(const QString& state) {
    // `pictureOf` lets through three states only, so the last case stands for "rejected".
    return state == "review" ? tr("확인 대기") : state == "accepted" ? tr("선택한 결과") : tr("이전 결과");
}

} // namespace

void BeautyResultGalleryModel::showRows() {
    if (isClosed())
        return;
    QList<QVariantMap> saved;
    QList<QVariantMap> kept;
    // Without the same account both lists stay empty and the calls below clear the rows.
    if (sameAccount()) {
        for (const SavedEntry& entry : local_) {
            const BeautySavedResult& record = entry.record;
            // A video is pictured by its source photo, an image by its result. So only a video
            // loses its thumbnail when the original is missing.
            const QString pictured = record.isVideo() ? record.sourceFile : record.resultFile;
            const bool hasPicture = !record.isVideo() || !entry.sourceMissing;
            saved << QVariantMap{{"key", record.id()},
                                 {"title", titleOf(record)},
                                 {"subtitle", dateText(record.created) + "\n" + hintFor(entry)},
                                 {"thumbnail", hasPicture ? repository_->entryFile(pictured) : QString()},
                                 {"sourceMissing", entry.sourceMissing}};
        }
        for (const CloudPicture& picture : cloud_) {
            // A result that is already saved appears among the local rows alone, not twice.
            if (savedRecord(picture.id()))
                continue;
            kept << QVariantMap{{"key", picture.id()},
                                {"title", sv::tr(picture.headline)},
                                {"subtitle", dateText(picture.created) + " · " + stateText(picture.state)}};
        }
    }
    localRows_.setRows(saved);
    cloudRows_.setRows(kept);
}

bool BeautyResultGalleryModel::isEmpty() const {
    return !loadingLocal_ && !loadingCloud_ && local_.empty() && cloud_.empty();
}

QStringList BeautyResultGalleryModel::notice() const {
    QStringList lines;
    if (!message_.isEmpty())
        lines << message_;
    // Can follow a message: after a failed first load of an empty gallery both lines are shown.
    if (isEmpty())
        lines << translatable(
            "아직 불러온 결과가 없습니다.\n서버 기록을 다시 불러오거나 기존 제작 화면을 열어 주세요.");
    return lines;
}

QStringList BeautyResultGalleryModel::guide() const {
    if (!message_.isEmpty() || (local_.empty() && cloud_.empty()))
        return {};
    // Saved results take precedence, so the text about the service appears only while nothing is
    // saved.
    if (!local_.empty()) {
        return {"‘이 기기에 저장됨’에서 사진이나 영상을 누르세요. 열어 본 뒤 내보내거나 공유할 수 있어요.",
                "Tap a photo or film under Saved on this device. Open it to export or share it."};
    }
    return {
        "‘서버에 남아 있는 결과’에서 원하는 항목을 누르면 기존 결과를 기기에 가져와 열 수 있어요.",
        "Tap an item under the server results to bring the existing result onto this device and open it."};
}

} // namespace sv
