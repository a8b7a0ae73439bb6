/*
 * Restores the montage draft, applies the member's edits and writes it back. Edits pass through
 * changed_(), which drops the saved take and delays the save by 600 ms, while picking files and
 * saving a take write the draft at once. A preview counts only while its stored fingerprint equals
 * that of the current plan, so no edit has to discard it. After copying or importing, the
 * coroutines check isClosed() before they change a field, since the screen may have closed
 * meanwhile.
 */
#include "quick_studio/montage/photo_studio_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "core/store/corvel_store.h"
#include "platform/media_picker.h"
#include "platform/platform.h"
#include "routes/video_routes.h"
#include "ui/photos/photo_intake.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace sv {
namespace {

// 33,554,432 bytes; copyInput() still takes a file of exactly this size.
constexpr qint64 largestInput = 32 * 1024 * 1024;

std::optional<QString> textOrNone(const Json& value) {
    return value.is_string() ? std::optional(QString::fromStdString(value.get<std::string>())) : std::nullopt;
}

} // namespace

PhotoStudioModel::PhotoStudioModel(ScreenContext context)
    : ScreenModel(std::move(context)),
      busy_(*this, {.begin = [this] { message_.clear(); },
                    .failed =
                        [this](const std::exception& failure) {
                            // A cancellation is not reported: message_ stays empty, as begin left
                            // it.
                            if (dynamic_cast<const Cancelled*>(&failure))
                                return;
                            // These kinds carry a text meant for the member. Other failures, such
                            // as one from the file system, get the general sentence instead of
                            // their technical wording.
                            const bool ownWords =
                                dynamic_cast<const FormatError*>(&failure) || isInputError(failure);
                            message_ =
                                ownWords
                                    ? messageOf(failure)
                                    : translatable(
                                          "자료를 준비하거나 저장하지 못했습니다. 기존 결과는 보존했습니다.");
                        }}) {}

// Without a stored draft the members keep their initial values. A draft's fields are checked one
// by one, so one of the wrong type falls back without losing the rest.
void PhotoStudioModel::start() {
    const Json draft = store().value(draftKey);
    if (!draft.is_object())
        return;
    for (const Json& image : listAt(draft, "images")) {
        if (image.is_string() && images_.size() < 5)
            images_ << QString::fromStdString(image.get<std::string>());
    }
    // The default replaces only a missing or non-text title; a title stored empty stays empty.
    title_ = textOrNone(valueAt(draft, "title")).value_or("MY FIRST TAKE");
    caption_ = textOrNone(valueAt(draft, "caption")).value_or(QString());
    const QString style = textAt(draft, "style");
    // A style outside the three would make validate() refuse the plan, so it becomes "clean".
    style_ = QStringList{"clean", "editorial", "neon"}.contains(style) ? style : "clean";
    audio_ = textOrNone(valueAt(draft, "audio"));
    previewPath_ = textOrNone(valueAt(draft, "previewPath"));
    previewFingerprint_ = textOrNone(valueAt(draft, "previewFingerprint"));
    musicAccepted_ = isTrueAt(draft, "musicAccepted");
    const QString takeId = textAt(draft, "savedTakeId");
    // The draft holds only the take's id. If the store no longer has that take, savedTake_ stays
    // null and the montage counts as unsaved.
    for (const Json& take : store().takes()) {
        if (!takeId.isEmpty() && textAt(take, "id") == takeId) {
            savedTake_ = take;
            break;
        }
    }
}

void PhotoStudioModel::stop() {
    // A typed caption must not be lost to the pause before its save: what still waits is written once.
    if (draftWaiting_) {
        draftWaiting_ = false;
        // self is a parameter because a coroutine copies its parameters into its frame, while
        // captures would vanish with the temporary lambda. A failed save is dropped silently here,
        // unlike in changed_().
        launch([](PhotoStudioModel* self) -> Task<> {
            try {
                co_await self->saveDraft();
            } catch (const std::exception&) {
            }
        }(this));
    }
}

// Compares with a plan built at this moment, so an edit that alters the fingerprint makes the
// preview stale, and taking the edit back makes it current again.
bool PhotoStudioModel::currentPreview() const {
    return previewPath_ && previewFingerprint_ && *previewFingerprint_ == plan().fingerprint();
}

bool PhotoStudioModel::hasCoaching() const {
    const Json reviews = store().value("aiReviews");
    return reviews.is_object() && !reviews.empty();
}

// The steps are tested from last to first, so the furthest one reached decides the text. A saved
// take without a current preview does not bring the export hint.
QVariantMap PhotoStudioModel::guide() const {
    const auto of = [](const char* key, int speaker, const char* korean, const char* english) {
        return QVariantMap{{"key", key}, {"speaker", speaker}, {"korean", korean}, {"english", english}};
    };
    if (takeSaved() && currentPreview())
        return of(
            "montage-export", 1,
            "MY에 저장됐어요. ‘완성본 보기 · 다운로드’를 열면 영상을 다시 보거나 기기에 내보낼 수 있어요.",
            "Saved to MY. Open the finished video to replay it or export it to your device.");
    if (currentPreview())
        return of("montage-save", 1,
                  "‘완성본 미리보기’로 장면 순서와 자막을 확인하세요. 마음에 들면 ‘MY에 저장’을 눌러주세요.",
                  "Preview the finished clip to check its shots and captions, then save it to MY.");
    if (!images_.isEmpty())
        return of(
            "montage-compose", 1,
            "스타일과 문구를 고른 뒤 ‘15초 미리보기 만들기’를 눌러주세요. 음악은 원할 때만 추가해요.",
            "Choose the style and captions, then create the 15-second preview. Adding music is optional.");
    return of(
        "montage-pick", 0,
        "‘사진 1~5장 선택’을 눌러 영상에 넣을 사진을 고르세요. 여러 장이면 화살표로 순서를 바꿀 수 있어요.",
        "Choose one to five photos for your clip. Use the arrows under the thumbnails to change their "
        "order.");
}

// A saved take holds the clip as it was before the edit, so it is dropped before the signal lets
// the page read takeSaved again.
void PhotoStudioModel::changed_() {
    message_.clear();
    savedTake_ = nullptr;
    emit changed();
    draftWaiting_ = true;
    // Each edit starts the wait anew: edits at 0, 300 and 500 ms lead to one save at 1100 ms.
    debounce_ = after(600ms, [this] {
        // Lowered before the save starts, so that stop() does not write the same draft a second
        // time.
        draftWaiting_ = false;
        launch([](PhotoStudioModel* self) -> Task<> {
            try {
                co_await self->saveDraft();
            } catch (const std::exception&) {
                // The save may fail after the screen has closed, when there is nobody left to
                // tell.
                if (!self->isClosed()) {
                    self->message_ =
                        translatable("초안을 저장하지 못했습니다. 입력한 내용은 현재 화면에 남아 있습니다.");
                    emit self->changed();
                }
            }
        }(this));
    });
}

// The draft is put together before the wait for the store, so an edit made during the write is not
// in it; that edit schedules its own save.
Task<> PhotoStudioModel::saveDraft() {
    Json draft = plan().payload();
    // The plan's payload lacks these four entries. start() reads them back under the same keys, so
    // both places must change together.
    draft["musicAccepted"] = musicAccepted_;
    draft["previewPath"] = previewPath_ ? Json(previewPath_->toStdString()) : Json(nullptr);
    draft["previewFingerprint"] =
        previewFingerprint_ ? Json(previewFingerprint_->toStdString()) : Json(nullptr);
    draft["savedTakeId"] = savedTake_.is_object() ? valueAt(savedTake_, "id") : Json(nullptr);
    co_await store().set(draftKey, std::move(draft));
}

// With three photos and "mp3" the name ends in "-3.mp3". An extension that is not 1 to 10 ASCII
// letters or digits becomes "jpg", which keeps separators and other signs of a picked name out of
// the path.
QString PhotoStudioModel::inputName(const QString& extension) const {
    static const QRegularExpression plain("^[a-zA-Z0-9]{1,10}$");
    return store().folder() + "/auto-studio/" +
           QString("%1-%2.%3")
               .arg(clock().microsecondsSinceEpoch())
               .arg(images_.size())
               .arg(plain.match(extension).hasMatch() ? extension : "jpg");
}

Task<QString> PhotoStudioModel::copyInput(QString path, QString extension) {
    // The capture computes the new name before the work moves to the background, so the background
    // code never reads the model's members.
    co_return co_await inBackground([path, copy = inputName(extension)] {
        const QFileInfo source(path);
        if (!source.isFile() || source.size() > largestInput)
            throw InputError(translatable("파일을 확인해 주세요. 파일당 최대 32MB입니다."));
        createFolder(QFileInfo(copy).path());
        copyFileAtomically(path, copy);
        return copy;
    });
}

Task<QString> PhotoStudioModel::copyPhoto(QString path) {
    std::optional<TakenPhoto> photo;
    try {
        photo = co_await takeMemberPhoto(path, {.largest = largestInput});
    } catch (const PhotoRefused&) {
        // Whatever the reason of the refusal, the member reads the same sentence as for a file
        // that copyInput() turns down.
        throw InputError(translatable("파일을 확인해 주세요. 파일당 최대 32MB입니다."));
    }
    // Named by what the bytes are, not by what the picked file's name says.
    co_return co_await inBackground([bytes = photo->bytes, copy = inputName(imageExtensionFor(photo->mime))] {
        createFolder(QFileInfo(copy).path());
        writeFileAtomically(copy, bytes);
        return copy;
    });
}

Task<> PhotoStudioModel::pickPhotos() {
    const QStringList picked = co_await pickImages(platform());
    if (picked.isEmpty())
        co_return;
    // Copies gather in a local list: if one photo fails, the exception leaves images_ as it was.
    // Picks after the fifth are ignored.
    QStringList copies;
    for (const QString& path : picked.mid(0, 5))
        copies << co_await copyPhoto(path);
    if (isClosed())
        co_return;
    images_ = copies;
    savedTake_ = nullptr;
    emit changed();
    co_await saveDraft();
}

Task<> PhotoStudioModel::pickMusic() {
    const QStringList picked = co_await platform().dialogs->chooseFiles({"mp3", "m4a", "wav", "aac"}, false);
    if (picked.isEmpty())
        co_return;
    if (!QFileInfo(picked.first()).isAbsolute())
        throw FormatError(translatable("기기에 저장된 음원을 선택해 주세요."));
    // A name without a dot gets the extension "audio", which inputName() accepts; an empty one
    // would turn the track into a "jpg".
    const QString name = QFileInfo(picked.first()).fileName();
    const QString copy =
        co_await copyInput(picked.first(), name.contains('.') ? name.section(u'.', -1) : "audio");
    if (isClosed())
        co_return;
    audio_ = copy;
    // The acceptance was given for the earlier track, so the new one has to be accepted again.
    musicAccepted_ = false;
    savedTake_ = nullptr;
    emit changed();
    co_await saveDraft();
}

Task<> PhotoStudioModel::produce() {
    // Comes first so that an incomplete plan is told what it lacks before the member learns about
    // the platform.
    plan().validate();
    // The clip is rendered by the device on the mobile app; this desktop has no renderer.
    throw FormatError(translatable("현재 자동 제작은 Android에서 지원합니다."));
    // Never reached, but the keyword makes this function a coroutine, so both exceptions travel in
    // the task and not out of the call itself.
    co_return;
}

Task<> PhotoStudioModel::saveTake() {
    // currentPreview() must be tested first, since it guarantees that previewPath_ holds a value.
    // The file is looked up as well because a restored draft can name one that has since been
    // deleted.
    if (!currentPreview() || !co_await inBackground([path = *previewPath_] { return QFile::exists(path); }))
        throw FormatError(translatable("먼저 미리보기를 만들어 주세요."));
    const PhotoStudioPlan current = plan();
    // Title and caption are trimmed as in the draft's payload. Without a track the loop counts as
    // not accepted, whatever musicAccepted_ says.
    const Json settings{{"kind", "photo_studio"},
                        {"seconds", 15},
                        {"engine", "media3_photo_studio"},
                        {"aiApplied", false},
                        {"source", "user_photos"},
                        {"photoCount", current.images.size()},
                        {"title", current.title.trimmed().toStdString()},
                        {"caption", current.caption.trimmed().toStdString()},
                        {"style", current.style.toStdString()},
                        {"audioIncluded", current.audio.has_value()},
                        {"audioLoopAccepted", current.audio ? musicAccepted_ : false}};
    const Json take = co_await store().importTake(*previewPath_, settings);
    if (isClosed())
        co_return;
    savedTake_ = take;
    emit changed();
    co_await saveDraft();
}

// Refused while busy because a running pick may replace images_. Positions outside the list do
// nothing, so the first photo cannot move further forward.
void PhotoStudioModel::move(int from, int to) {
    if (busy_.isBusy() || from < 0 || to < 0 || from >= images_.size() || to >= images_.size())
        return;
    images_.move(from, to);
    changed_();
}

void PhotoStudioModel::setStyle(const QString& style) {
    style_ = style;
    changed_();
}

// The cut at 80 units, like the one at 180 for the caption, keeps typed text within the limits of
// validate().
void PhotoStudioModel::setTitle(const QString& title) {
    title_ = title.left(80);
    changed_();
}

void PhotoStudioModel::setCaption(const QString& caption) {
    caption_ = caption.left(180);
    changed_();
}

void PhotoStudioModel::fillDefaults() {
    title_ = "MY FIRST TAKE";
    caption_ = "YOUR DREAM. YOUR STAGE.";
    changed_();
}

void PhotoStudioModel::setMusicAccepted(bool accepted) {
    musicAccepted_ = accepted;
    changed_();
}

void PhotoStudioModel::removeMusic() {
    audio_.reset();
    musicAccepted_ = false;
    changed_();
}

// Reviews without an analysis object are left out, so a position in this list is not a position
// among the stored reviews. useCoaching() takes its index from this list.
QVariantList PhotoStudioModel::coachingSummaries() const {
    QVariantList summaries;
    for (const auto& [id, review] : store().value("aiReviews").items()) {
        if (review.is_object() && objectAt(review, "analysis").is_object())
            summaries << textForm(valueAt(objectAt(review, "analysis"), "summary"));
    }
    return summaries;
}

void PhotoStudioModel::useCoaching(int index) {
    // Built again at the choice, so the index is checked against the reviews stored now, which may
    // have changed since the list was shown.
    const QVariantList summaries = coachingSummaries();
    if (index < 0 || index >= summaries.size())
        return;
    caption_ = captionFrom(summaries[index].toString());
    changed_();
}

// The unsaved preview opens without export; only the saved take offers it.
void PhotoStudioModel::watchPreview() {
    if (currentPreview())
        open(VideoPageRoute{.file = *previewPath_, .title = title_, .exportable = false, .finished = false});
}

// The current title fits the saved take, because setting a title clears savedTake_.
void PhotoStudioModel::watchSaved() {
    if (takeSaved())
        open(VideoPageRoute{.file = store().pathFor(textAt(savedTake_, "file")),
                            .title = title_,
                            .exportable = true,
                            .finished = true});
}

} // namespace sv
