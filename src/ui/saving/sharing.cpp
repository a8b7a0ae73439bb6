/*
 * Prepares pictures and a caption for sharing. Decoding, scaling and file writing run in the
 * background, while notices and dialogs are left to the calling coroutine. glamSave720 chains the
 * steps: resize, write to a scratch folder, then offer the file.
 */
#include "ui/saving/sharing.h"

#include "base/async/background.h"
#include "base/files.h"
#include "base/media/image_type.h"
#include "base/scratch_folder.h"
#include "platform/file_export.h"
#include "ui/navigation/screen_model.h"

#include <QBuffer>
#include <QImageReader>

namespace sv {
namespace {

constexpr int sharedShortSide = 720;

QByteArray resizedPng(QByteArray bytes) {
    QBuffer source(&bytes);
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Pictures are only ever made smaller: 1080 by 1920 becomes 720 by 1280, while 600 by 900
    // keeps its size. An unknown size is -1 by -1 and skips the scaling too. Rotation does not
    // matter here, as swapping the sides leaves the shorter one the same.
    if (const int shorter = std::min(size.width(), size.height()); shorter > sharedShortSide) {
        const auto scaled = [=](int side) { return qRound(double(side) * sharedShortSide / shorter); };
        reader.setScaledSize({scaled(size.width()), scaled(size.height())});
    }
    QByteArray png;
    QBuffer target(&png);
    // A picture that could not be read arrives as a null image, which cannot be saved, so failed
    // decoding also ends in this error.
    if (!reader.read().save(&target, "png"))
        throw FormatError("encode_failed");
    return png;
}

} // namespace

QString corvelShareCaption() {
    // Fixed: the share caption carries both languages
    return "AI로 만든 영상 · Made with AI\n#스타베일 #Starvale #AI아이돌 #커버댄스 #데뷔화보";
}

void copyCorvelShareCaption(const Platform& platform) {
    platform.clipboard->copy(corvelShareCaption());
}

QString glamSaveImageType(const QByteArray& bytes) {
    // A PNG signature has eight bytes; shorter data is not called a PNG even when its first four
    // match.
    if (bytes.size() >= 8 && bytes.startsWith("\x89PNG"))
        return "png";
    return imageTypeOf(bytes) == ImageType::WebP ? "webp" : "jpg";
}

Task<QByteArray> glamResizeShortSide(QByteArray bytes) {
    // The lambda holds its own copy of the bytes, because the work may still run after this
    // function has returned its task.
    return inBackground([bytes] { return resizedPng(bytes); });
}

Task<> glamSave720(ScreenModel* screen, QByteArray bytes) {
    try {
        const QByteArray png = co_await glamResizeShortSide(bytes);
        // The folder goes, with the picture, once the dialog has taken it.
        const ScratchFolder folder =
            co_await makeScratchFolder(screen->platform().folders.temporary, "starvale-coaching-");
        const QString name =
            QString("starvale-coaching-%1.png").arg(screen->clock().millisecondsSinceEpoch());
        const QString path = folder->filePath(name);
        // Capturing by reference works because the coroutine waits here, which keeps path and png
        // alive until the write ends.
        co_await inBackground([&] { writeFileAtomically(path, png); });
        // The screen may have been left during the work; then no notice or dialog appears.
        if (!screen->isCurrent())
            co_return;
        // The save dialog stands in for the share sheet, so the invitation to choose has to come first.
        screen->notify({koEn("720 크기로 준비했어요 · 저장할 곳을 골라 주세요.",
                             "Ready at 720 · choose where to save.")});
        // Any other outcome of the dialog passes without a notice.
        if (co_await shareFile(screen->platform(), path, name) == ShareOutcome::Saved)
            screen->notify({koEn("저장했어요.", "Saved.")});
    } catch (const std::exception&) {
        screen->notify({koEn("저장할 파일을 만들지 못했어요. 다시 시도해 주세요.",
                             "Could not prepare the file. Please try again.")});
    }
}

} // namespace sv
